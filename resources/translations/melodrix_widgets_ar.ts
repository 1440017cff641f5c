<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CFailedTreeWidget</name>
    <message>
        <source>Check All</source>
        <translation>وضع علامة على الكل</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>إزالة العلامة عن الكل</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>وضع علامة على المحدَّد</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>إزالة العلامة عن المحدَّد</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
</context>
<context>
    <name>CListWidget</name>
    <message>
        <source>Check All</source>
        <translation>وضع علامة على الكل</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>إزالة العلامة عن الكل</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>وضع علامة على المحدَّد</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>إزالة العلامة عن المحدَّد</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
</context>
<context>
    <name>CMessgboxEx</name>
    <message>
        <source>Are you sure you want to remove the duplicates?
</source>
        <translation>هل أنت متأكد من أنك تريد إزالة النسخ المكررة؟
</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Don&apos;t show this again.</source>
        <translation>لا تعرض هذا مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» غير موجود.</translation>
    </message>
</context>
</TS>

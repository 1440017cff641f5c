<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>التعرّف عبر الإنترنت غير مُعدّ. أضف خدمة التعرّف إلى ⁨services.conf⁩ في مجلد بيانات التطبيق.</translation>
    </message>
</context>
</TS>

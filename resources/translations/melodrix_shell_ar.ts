<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>قاعدة بيانات الموسيقى مقدمة من ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>الدعم:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>الصفحة الرئيسية:</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>ابدأ تنظيف iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>فتح ملفات الموسيقى</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>تحميل نتيجة محفوظة</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>تنظيف النسخ المكررة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>فيسبوك</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>تويتر</translation>
    </message>
    <message>
        <source>The saved result could not be loaded.</source>
        <translation>تعذّر تحميل النتيجة المحفوظة.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>اختر ملف XML للمكتبة</translation>
    </message>
</context>
</TS>

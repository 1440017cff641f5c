<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>مرحبًا!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>رتّب مكتبة الموسيقى لديك بسهولة مع ⁨Melodrix⁩!</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>ابدأ تنظيف iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>فتح ملفات الموسيقى</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>تنظيف التكرارات</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>تحميل نتيجة محفوظة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>إيقاف مؤقت   </translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>إصلاح الكل   </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>أعد المحاولة  </translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>فحص   </translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>إزالة   </translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>الرئيسية  </translation>
    </message>
    <message>
        <source>Unrecognized Songs</source>
        <translation>أغانٍ غير معروفة</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>أغانٍ بلا صورة ألبوم</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>أغانٍ بلا فنان</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>أغانٍ بلا ألبوم</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>أغانٍ بلا ملفات أصلية</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>موسيقى المكتبة</translation>
    </message>
</context>
</TS>

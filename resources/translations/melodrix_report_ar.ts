<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>أغانٍ غير معروفة</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>أغانٍ بلا صورة غلاف</translation>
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
        <source>Song title</source>
        <translation>عنوان الأغنية</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>الفنان</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>الألبوم</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>تم إصلاح %1 مشكلة. لا تزال %2 أغنية غير معروفة.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية بلا صورة غلاف.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية بلا صورة غلاف. لا تزال %2 أغنية بلا إصلاح.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية بلا فنان.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية بلا فنان. لا تزال %2 أغنية بلا إصلاح.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية بلا ألبوم.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية بلا ألبوم. لا تزال %2 أغنية بلا إصلاح.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية غير قابلة للكتابة، تحقق من وجودها على جهازك.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>لم يتم إصلاح %1 أغنية غير قابلة للكتابة，يرجى التحقق من وجودها على جهازك.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>تهانينا، مكتبة الموسيقى نظيفة بنسبة 100%!</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية و%2 مشكلة. لا تزال %3 مشكلة بلا إصلاح.</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>تعذرت كتابة %1 أغنية.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1 غير معروف</translation>
    </message>
</context>
</TS>

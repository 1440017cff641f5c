<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>أغانٍ غير مُتعرَّف عليها</translation>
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
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>تهانينا، مكتبة الموسيقى نظيفة بنسبة 100%!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>تعذّرت كتابة %n أغنية.</numerusform>
            <numerusform>تعذّرت كتابة أغنية واحدة.</numerusform>
            <numerusform>تعذّرت كتابة أغنيتين.</numerusform>
            <numerusform>تعذّرت كتابة %n أغانٍ.</numerusform>
            <numerusform>تعذّرت كتابة %n أغنية.</numerusform>
            <numerusform>تعذّرت كتابة %n أغنية.</numerusform>
        </translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>تعذّر التشغيل.</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>الفنان:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>الألبوم:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>السنة:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>الوسوم الجديدة</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>الوسوم الأصلية</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>لا يمكن أن يكون عنوان الأغنية فارغًا.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>عذرًا، الملف الذي سحبته ليس ملف صورة صالحًا.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>اسحب صورة الغلاف إلى هنا</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>تعذّر تحميل صورة الغلاف</translation>
    </message>
</context>
</TS>

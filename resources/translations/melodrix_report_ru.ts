<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Нераспознанные песни</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Песни без обложки альбома</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Песни без исполнителя</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Песни без альбома</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Песни без исходных файлов</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Поздравляем, медиатека очищена на 100%!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>Не удалось записать %n песню.</numerusform>
            <numerusform>Не удалось записать %n песни.</numerusform>
            <numerusform>Не удалось записать %n песен.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1: неизвестно</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Нераспознанные треки</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Треки без обложки</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Треки без исполнителя</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Треки без альбома</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Треки без файла</translation>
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
        <translation>Поздравляем, медиатека приведена в порядок на 100%!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>Не удалось записать изменения в %n трек.</numerusform>
            <numerusform>Не удалось записать изменения в %n трека.</numerusform>
            <numerusform>Не удалось записать изменения в %n треков.</numerusform>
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

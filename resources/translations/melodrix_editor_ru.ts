<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>Не удалось воспроизвести трек.</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Альбом:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Новые теги</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>Исходные теги</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>Название трека не может быть пустым.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>Перетащенный файл не является изображением.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>Перетащите обложку сюда</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>Не удалось загрузить обложку</translation>
    </message>
</context>
</TS>

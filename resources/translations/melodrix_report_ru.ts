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
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>Исправлено проблем: %1. Не распознано песен: %2.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>Просканировано песен: %1, без обложки: %2.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>Исправлено песен без обложки: %1. Не исправлено: %2.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>Просканировано песен: %1, без исполнителя: %2.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>Исправлено песен без исполнителя: %1. Не исправлено: %2.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>Просканировано песен: %1, без альбома: %2.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>Исправлено песен без альбома: %1. Не исправлено: %2.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>Просканировано песен: %1, недоступно для записи: %2, проверьте, есть ли они на компьютере.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>Не исправлено недоступных для записи песен: %1，проверьте, есть ли они на компьютере.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Поздравляем, медиатека очищена на 100%!</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>Исправлено песен: %1, проблем: %2. Не исправлено проблем: %3.</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>Не удалось записать песен: %1.</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix поможет навести порядок в вашей медиатеке!</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Начать очистку iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Очистить дубликаты</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Загрузить результат</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Пауза</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Исправить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Повторить</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Поиск</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Удалить</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Домой</translation>
    </message>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Нераспознанные песни</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Песни без обложки</translation>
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
        <source>Library Music</source>
        <translation>Музыка библиотеки</translation>
    </message>
</context>
</TS>

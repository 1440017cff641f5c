<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Музыкальная база данных ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Поддержка:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Домашняя страница:</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Очистить iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Открыть музыкальные файлы</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Загрузить сохранённый результат</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Очистить дубликаты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>The saved result could not be loaded.</source>
        <translation>Не удалось загрузить сохранённый результат.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Выбрать XML-файл медиатеки</translation>
    </message>
</context>
</TS>

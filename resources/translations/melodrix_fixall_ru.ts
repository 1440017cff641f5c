<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>Онлайн-распознавание не настроено. Добавьте службу распознавания в services.conf в папке данных приложения.</translation>
    </message>
</context>
</TS>

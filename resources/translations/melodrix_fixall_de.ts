<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>Die Online-Erkennung ist nicht eingerichtet. Tragen Sie den Erkennungsdienst in services.conf im Anwendungsdatenordner ein.</translation>
    </message>
</context>
</TS>

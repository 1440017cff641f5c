<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>La identificación en línea no está configurada. Agregue el servicio de reconocimiento a services.conf en la carpeta de datos de la aplicación.</translation>
    </message>
</context>
</TS>

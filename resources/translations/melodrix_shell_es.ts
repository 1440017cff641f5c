<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Base de datos musical de ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Soporte:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Página de inicio:</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Limpiar iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir archivos de música</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Cargar resultado guardado</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Limpiar duplicados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>No se pudo cargar el resultado guardado.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Elegir el archivo XML de la biblioteca</translation>
    </message>
</context>
</TS>

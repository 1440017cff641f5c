<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>¡Ordene su biblioteca de música con Melodrix!</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Limpiar iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir archivos de música</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Limpiar duplicados</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Cargar resultado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pausa</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Corregir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Reintentar</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Escanear</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Eliminar</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Inicio</translation>
    </message>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Canciones no reconocidas</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Canciones sin carátula</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Canciones sin artista</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Canciones sin álbum</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Canciones sin archivo original</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Música de la biblioteca</translation>
    </message>
</context>
</TS>

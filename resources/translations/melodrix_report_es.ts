<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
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
        <source>Song title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>¡Felicidades! Su biblioteca de música está 100 % limpia.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>No se pudo escribir %n canción.</numerusform>
            <numerusform>No se pudieron escribir %n canciones.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1 desconocido</translation>
    </message>
</context>
</TS>

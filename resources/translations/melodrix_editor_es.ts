<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>No se pudo reproducir.</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Álbum:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Etiquetas nuevas</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>Etiquetas originales</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>El título de la canción no puede estar vacío.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>Lo sentimos, el archivo que arrastró no es una imagen válida.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>Arrastre la carátula aquí</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>No se pudo cargar la carátula</translation>
    </message>
</context>
</TS>

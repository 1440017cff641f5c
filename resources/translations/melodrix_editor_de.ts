<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>Wiedergabe fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Neue Tags</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>Ursprüngliche Tags</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>Der Titel des Songs darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>Die hineingezogene Datei ist leider keine gültige Bilddatei.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>Cover hierher ziehen</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>Cover konnte nicht geladen werden</translation>
    </message>
</context>
</TS>

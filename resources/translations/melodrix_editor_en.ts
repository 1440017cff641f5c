<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>Playback failed.</translation>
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
        <translation>Artist:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>New Tag</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>Original Tag</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>The song title cannot be empty.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>Sorry, the file you dragged in is not a valid image file.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>Drag artwork here</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>Failed to load artwork</translation>
    </message>
</context>
</TS>

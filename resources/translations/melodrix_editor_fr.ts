<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>La lecture a échoué.</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste&#xa0;:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album&#xa0;:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année&#xa0;:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre&#xa0;:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nouvelles balises</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>Balises d&apos;origine</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>Le titre du morceau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>Le fichier que vous avez déposé n&apos;est pas une image valide.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>Glissez la pochette ici</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>Impossible de charger la pochette.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failure!</source>
        <translation>Échec de la lecture !</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artiste :</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album :</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre :</translation>
    </message>
    <message>
        <source>Orginal Tag</source>
        <translation>Tags d&apos;origine</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Nouveaux tags</translation>
    </message>
    <message>
        <source>Please, music title cannot be empty.</source>
        <translation>Le titre du morceau ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged-in is not a valid image file.</source>
        <translation>Désolé, le fichier glissé n&apos;est pas une image valide.</translation>
    </message>
</context>
</TS>

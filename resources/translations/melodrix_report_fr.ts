<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Morceaux non reconnus</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Morceaux sans pochette</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Morceaux sans artiste</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Morceaux sans album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Morceaux sans fichier d&apos;origine</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Félicitations, votre bibliothèque musicale est 100&#xa0;% propre&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>Impossible d&apos;enregistrer %n morceau.</numerusform>
            <numerusform>Impossible d&apos;enregistrer %n morceaux.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1 inconnu</translation>
    </message>
</context>
</TS>

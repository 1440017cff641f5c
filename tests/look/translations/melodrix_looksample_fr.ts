<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix vous aide à ranger votre bibliothèque musicale&#xa0;!</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Nettoyer iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Nettoyer les doublons</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Charger un résultat</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Corriger</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Réessayer</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Analyser</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Supprimer</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Accueil</translation>
    </message>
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
        <source>Library Music</source>
        <translation>Musique de la bibliothèque</translation>
    </message>
</context>
</TS>

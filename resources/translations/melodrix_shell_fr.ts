<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Base de données musicale fournie par ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance :</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Page d&apos;accueil :</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Nettoyer iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Ouvrir des fichiers musicaux</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Charger un résultat enregistré</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Nettoyer les doublons</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
        <translation>Le résultat enregistré n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Choisir le fichier XML de la bibliothèque</translation>
    </message>
</context>
</TS>

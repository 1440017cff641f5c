<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Musikdatenbank von ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Homepage:</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>iTunes bereinigen</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Musikdateien öffnen</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Gespeichertes Ergebnis laden</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Duplikate bereinigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Das gespeicherte Ergebnis konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Mediathek-XML-Datei wählen</translation>
    </message>
</context>
</TS>

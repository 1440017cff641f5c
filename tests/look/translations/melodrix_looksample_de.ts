<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Mit Melodrix bringen Sie Ordnung in Ihre Mediathek!</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>iTunes bereinigen</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Musikdateien öffnen</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Duplikate bereinigen</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Ergebnis laden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Reparieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Wiederholen</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Scannen</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Entfernen</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Start</translation>
    </message>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Nicht erkannte Titel</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Titel ohne Albumcover</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Titel ohne Interpret</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Titel ohne Album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Titel ohne Originaldatei</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Bibliotheksmusik</translation>
    </message>
</context>
</TS>

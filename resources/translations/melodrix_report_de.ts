<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Nicht erkannte Songs</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Songs ohne Cover</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Songs ohne Interpret</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Songs ohne Album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Songs ohne Originaldateien</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Glückwunsch, Ihre Mediathek ist zu 100 % aufgeräumt!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>%n Song konnte nicht geschrieben werden.</numerusform>
            <numerusform>%n Songs konnten nicht geschrieben werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1 unbekannt</translation>
    </message>
</context>
</TS>

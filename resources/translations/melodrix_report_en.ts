<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Unrecognized Songs</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Songs Without Album Artwork</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Songs Without Artist</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Songs Without Album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Songs Without Original Files</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Song title</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Congratulations, your music library is 100% cleaned!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>%n track could not be written.</numerusform>
            <numerusform>%n tracks could not be written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>Unknown %1</translation>
    </message>
</context>
</TS>

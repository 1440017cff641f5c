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
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>Fixed %1 problem(s). Still %2 song(s) unrecognized.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>Scanned %1 song(s), %2 song(s) without artwork.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>Scanned %1 song(s), %2 song(s) without artist.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>Scanned %1 song(s), %2 song(s) without album.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 unwritable song(s) not fixed，please check them if exist in your computer.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Congratulations, your music library is 100% cleaned!</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>%1 track(s) could not be written.</translation>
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

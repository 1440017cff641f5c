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
        <translation>Songs ohne Albumcover</translation>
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
        <translation>Songtitel</translation>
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
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 Probleme repariert. Noch %2 Songs nicht erkannt.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 Songs durchsucht, %2 Songs ohne Albumcover.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 Songs ohne Albumcover repariert. Noch %2 Songs nicht repariert.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 Songs durchsucht, %2 Songs ohne Interpret.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 Songs ohne Interpret repariert. Noch %2 Songs nicht repariert.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 Songs durchsucht, %2 Songs ohne Album.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 Songs ohne Album repariert. Noch %2 Songs nicht repariert.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 Songs durchsucht, %2 Songs nicht beschreibbar, prüfen Sie, ob sie auf Ihrem Computer vorhanden sind.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 nicht beschreibbare Songs nicht repariert，bitte prüfen Sie, ob sie auf Ihrem Computer vorhanden sind.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Glückwunsch, Ihre Mediathek ist zu 100 % aufgeräumt!</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 Songs und %2 Probleme repariert. Noch %3 Probleme nicht repariert.</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>%1 Titel konnten nicht geschrieben werden.</translation>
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

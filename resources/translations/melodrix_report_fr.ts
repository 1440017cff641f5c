<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Chansons non reconnues</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Chansons sans pochette</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Chansons sans artiste</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Chansons sans album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Chansons sans fichier d&apos;origine</translation>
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
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 problème(s) réparé(s). Encore %2 chanson(s) non reconnue(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 chanson(s) analysée(s), %2 chanson(s) sans pochette.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 chanson(s) sans pochette réparée(s). Encore %2 chanson(s) non réparée(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 chanson(s) analysée(s), %2 chanson(s) sans artiste.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 chanson(s) sans artiste réparée(s). Encore %2 chanson(s) non réparée(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 chanson(s) analysée(s), %2 chanson(s) sans album.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 chanson(s) sans album réparée(s). Encore %2 chanson(s) non réparée(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 chanson(s) analysée(s), %2 chanson(s) non inscriptible(s), vérifiez qu&apos;elles existent sur votre ordinateur.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 chanson(s) non inscriptible(s) non réparée(s)，vérifiez qu&apos;elles existent sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Félicitations, votre bibliothèque est 100 % propre !</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 chanson(s) et %2 problème(s) réparé(s). Encore %3 problème(s) non réparé(s).</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>%1 morceau(x) n&apos;ont pas pu être écrits.</translation>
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

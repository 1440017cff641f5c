<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    Datei entfernen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Möchten Sie wirklich alle Dateien entfernen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n Duplikat</numerusform>
            <numerusform>%n Duplikate</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Das Entfernen konnte nicht rückgängig gemacht werden. Am Speicherort des Songs liegt inzwischen eine andere Datei; die entfernte Kopie bleibt im Ordner Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Das Entfernen konnte nicht rückgängig gemacht werden. Die entfernte Kopie liegt nicht im Ordner Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. No removal history was found in the Vornik_Trash.</source>
        <translation>Das Entfernen konnte nicht rückgängig gemacht werden. Im Ordner Vornik_Trash wurde kein Verlauf entfernter Duplikate gefunden.</translation>
    </message>
    <message>
        <source>The song could not be restored.</source>
        <translation>Der Song konnte nicht wiederhergestellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n Duplikat konnte nicht in den Papierkorb verschoben werden.</numerusform>
            <numerusform>%n Duplikate konnten nicht in den Papierkorb verschoben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playback failed.</source>
        <translation>Wiedergabe fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>Melodrix will clear the duplicate removal history older than %n day(s).</source>
        <translation>
            <numerusform>Melodrix löscht Einträge im Verlauf entfernter Duplikate, die älter als %n Tag sind.</numerusform>
            <numerusform>Melodrix löscht Einträge im Verlauf entfernter Duplikate, die älter als %n Tage sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This starts in %n second(s).</source>
        <translation>
            <numerusform>Der Vorgang beginnt in %n Sekunde.</numerusform>
            <numerusform>Der Vorgang beginnt in %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Beschädigte Datei: Sie ist kürzer, als sie angibt, oder lässt sich nicht dekodieren. Sie wird nie als die zu behaltende Kopie gewählt.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Quick Scan</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefensuche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>Übereinstimmung: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Please choose a scan mode
to search for duplicates.</source>
        <translation>Bitte wählen Sie eine Suchart,
um nach Duplikaten zu suchen.</translation>
    </message>
    <message>
        <source>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</source>
        <translation>Die Suche nach Duplikaten
anhand des akustischen Fingerabdrucks
kann etwas dauern. Bitte haben Sie Geduld.</translation>
    </message>
    <message>
        <source>   Show Removal History</source>
        <translation>   Verlauf anzeigen</translation>
    </message>
</context>
<context>
    <name>CDuptOptWidget</name>
    <message>
        <source>    Name</source>
        <translation>    Name</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>Mediathek durchsuchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Automatically clear the duplicate removal history older than %1 day(s).</source>
        <translation>
            <numerusform>Einträge im Verlauf entfernter Duplikate automatisch löschen, wenn älter als %1 Tag.</numerusform>
            <numerusform>Einträge im Verlauf entfernter Duplikate automatisch löschen, wenn älter als %1 Tage.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWarnMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

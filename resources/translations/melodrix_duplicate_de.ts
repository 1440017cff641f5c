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
        <source> duplicates</source>
        <translation> Duplikate</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Möchten Sie wirklich alle Dateien entfernen?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Rückgängig fehlgeschlagen. Am Ort des Titels liegt inzwischen eine Datei; die entfernte Kopie bleibt im Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Rückgängig fehlgeschlagen. Die entfernte Kopie liegt nicht im Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. No remove history found in the Vornik_Trash.</source>
        <translation>Rückgängig fehlgeschlagen. Kein Entfernungsverlauf im Vornik_Trash gefunden.</translation>
    </message>
    <message>
        <source>Restore music failed</source>
        <translation>Wiederherstellen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 Duplikat(e) entfernt. Wenn Sie unsicher sind, können Sie das Entfernen rückgängig machen.</translation>
    </message>
    <message>
        <source>%1 duplicate(s) could not be moved to the trash.</source>
        <translation>%1 Duplikat(e) konnten nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Playback failure!</source>
        <translation>Wiedergabe fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</source>
        <translation>Melodrix löscht den Entfernungsverlauf
der Duplikate, der älter als %1 Tag(e) ist, in %2 Sekunden.</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Beschädigte Datei: Sie ist kürzer, als sie angibt, oder lässt sich nicht dekodieren. Sie wird nie als die zu behaltende Kopie gewählt.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Please choose one scanning
mode to search duplicates.</source>
        <translation>Bitte wählen Sie eine Suchart,
um Duplikate zu finden.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefensuche</translation>
    </message>
    <message>
        <source>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</source>
        <translation>Die Suche nach Duplikaten per
akustischem Fingerabdruck kann
eine Weile dauern. Bitte haben Sie Geduld.</translation>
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
        <source>   Show Remove History</source>
        <translation>   Entfernungsverlauf zeigen</translation>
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
        <translation>iTunes durchsuchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Automatically clear the duplicates removal history that exists over</source>
        <translation>Den Entfernungsverlauf automatisch löschen, wenn er älter ist als</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>Tag(e).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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

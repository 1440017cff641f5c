<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    Remove File</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Are you sure you want to remove all files?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n duplicate</numerusform>
            <numerusform>%n duplicates</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. No removal history was found in the Vornik_Trash.</source>
        <translation>The removal could not be undone. No removal history was found in the Vornik_Trash.</translation>
    </message>
    <message>
        <source>The song could not be restored.</source>
        <translation>The song could not be restored.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n duplicate could not be moved to the trash.</numerusform>
            <numerusform>%n duplicates could not be moved to the trash.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playback failed.</source>
        <translation>Playback failed.</translation>
    </message>
    <message numerus="yes">
        <source>Melodrix will clear the duplicate removal history older than %n day(s).</source>
        <translation>
            <numerusform>Melodrix will clear the duplicate removal history older than %n day.</numerusform>
            <numerusform>Melodrix will clear the duplicate removal history older than %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This starts in %n second(s).</source>
        <translation>
            <numerusform>This starts in %n second.</numerusform>
            <numerusform>This starts in %n seconds.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Quick Scan</source>
        <translation>Quick Scan</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Deep Scan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>Match Degree: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Please choose a scan mode
to search for duplicates.</source>
        <translation>Please choose a scan mode
to search for duplicates.</translation>
    </message>
    <message>
        <source>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</source>
        <translation>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</translation>
    </message>
    <message>
        <source>   Show Removal History</source>
        <translation>   Show Removal History</translation>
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
        <translation>Path</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>Scan iTunes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Automatically clear the duplicate removal history older than %1 day(s).</source>
        <translation>
            <numerusform>Automatically clear the duplicate removal history older than %1 day.</numerusform>
            <numerusform>Automatically clear the duplicate removal history older than %1 days.</numerusform>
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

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
        <source> duplicates</source>
        <translation> duplicates</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Are you sure you want to remove all files?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. No remove history found in the Vornik_Trash.</source>
        <translation>Undo remove failed. No remove history found in the Vornik_Trash.</translation>
    </message>
    <message>
        <source>Restore music failed</source>
        <translation>Restore music failed</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</translation>
    </message>
    <message>
        <source>%1 duplicate(s) could not be moved to the trash.</source>
        <translation>%1 duplicate(s) could not be moved to the trash.</translation>
    </message>
    <message>
        <source>Playback failure!</source>
        <translation>Playback failure!</translation>
    </message>
    <message>
        <source>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</source>
        <translation>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sure</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Please choose one scanning
mode to search duplicates.</source>
        <translation>Please choose one scanning
mode to search duplicates.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Quick Scan</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Deep Scan</translation>
    </message>
    <message>
        <source>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</source>
        <translation>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</translation>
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
        <source>   Show Remove History</source>
        <translation>   Show Remove History</translation>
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
        <source>Automatically clear the duplicates removal history that exists over</source>
        <translation>Automatically clear the duplicates removal history that exists over</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>day(s).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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

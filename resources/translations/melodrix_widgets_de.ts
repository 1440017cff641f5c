<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CFailedTreeWidget</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Keine markieren</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Auswahl markieren</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Markierung der Auswahl aufheben</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>CListWidget</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Keine markieren</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Auswahl markieren</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Markierung der Auswahl aufheben</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
</context>
<context>
    <name>CMessgboxEx</name>
    <message>
        <source>Are you sure you want to remove the duplicates?
</source>
        <translation>Möchten Sie die Duplikate wirklich entfernen?
</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Don&apos;t show this again.</source>
        <translation>Nicht mehr anzeigen.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>„%1“ ist nicht vorhanden.</translation>
    </message>
</context>
</TS>

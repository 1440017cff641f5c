<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CFailedTreeWidget</name>
    <message>
        <source>Check All</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Uncheck All</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Check selected</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Uncheck selected</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Show in Folder</translation>
    </message>
</context>
<context>
    <name>CListWidget</name>
    <message>
        <source>Check All</source>
        <translation>Check All</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Uncheck All</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Check selected</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Uncheck selected</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Show in Folder</translation>
    </message>
</context>
<context>
    <name>CMessgboxEx</name>
    <message>
        <source>Are you sure you want to remove the duplicates?
</source>
        <translation>Are you sure you want to remove the duplicates?
</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Don&apos;t show this again.</source>
        <translation>Don&apos;t show this again.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; does not exist.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix helps you tidy your music library.</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Start to Clean iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Open Music Files</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Clean-up Duplicates</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Load Saved Result</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Fix All</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Try Again</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Scan</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Remove</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Home</translation>
    </message>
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
        <source>Library Music</source>
        <translation>Library Music</translation>
    </message>
</context>
</TS>

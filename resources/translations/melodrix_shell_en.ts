<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Music database powered by ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Home Page:</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Start to Clean iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Open Music Files</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Load Saved Result</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Clean-up Duplicates</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>The saved result could not be loaded.</source>
        <translation>The saved result could not be loaded.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Select Library XML File</translation>
    </message>
</context>
</TS>

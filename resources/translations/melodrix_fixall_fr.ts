<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CFixAllPass</name>
    <message>
        <source>Online identification is not configured. Add the recognition service to services.conf in the application data folder.</source>
        <translation>L&apos;identification en ligne n&apos;est pas configurée. Ajoutez le service de reconnaissance au fichier services.conf du dossier de données de l&apos;application.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>Beschreiben Sie das Problem hier.</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>Ungültige E-Mail-Adresse. Bitte geben Sie eine gültige ein.</translation>
    </message>
</context>
<context>
    <name>CGeneralWidget</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>Reparieren:</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Songs ohne Cover</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Songs ohne Interpret</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Songs ohne Album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Songs ohne Originaldateien</translation>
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
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags</source>
        <translation>Vorhandene Tags der Songs ersetzen</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>Ersetzt die vorhandenen Tags der Songs durch die Angaben des Erkennungsdienstes. Das korrigiert falsche Tags, überschreibt aber auch Tags, die Sie selbst bearbeitet haben.</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Der Mailserver war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Der Mailserver hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Der Mailserver hat die Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>Der Mailserver hat den Bericht abgelehnt.</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Der Bericht konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>Ein Fehlerbericht wird noch gesendet. Bitte warten Sie, bis er fertig ist.</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>Fehlerberichte können nicht gesendet werden: In services.conf ist kein Mailkonto eingerichtet.</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>Ihr Fehlerbericht wurde gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen. Bitte prüfen Sie die Netzwerkverbindung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>Der Fehlerbericht konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>Der Fehlerbericht konnte nicht gesendet werden. Möchten Sie ihn selbst per E-Mail senden?</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>Eine neue Version von %1 ist verfügbar.
Aktuelle Version: %2
Neue Version: %3

Möchten Sie aktualisieren?</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>Nach Updates kann nicht gesucht werden: In services.conf ist kein Update-Dienst eingerichtet.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Proxy-Typ:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>Proxy-Host:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Proxy-Port:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Proxy-Benutzer:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>Proxy-Passwort:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>Täglich suchen</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>Wöchentlich suchen</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>Monatlich suchen</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>Automatisch nach Updates suchen.</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>Tage zwischen zwei Update-Suchen (mindestens 1)</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
</TS>

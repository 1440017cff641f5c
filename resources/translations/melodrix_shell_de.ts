<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Musikdatenbank von ACRcloud</translation>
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
        <translation>Homepage:</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>Vornik Melodrix</source>
        <translation>Vornik Melodrix</translation>
    </message>
    <message>
        <source>Music List Score: </source>
        <translation>Punktzahl der Musikliste: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Mediathek wird durchsucht: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Erneut reparieren</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Alle reparieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Erneut versuchen</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Suchen</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Entfernen</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Start</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix ist das einzige Werkzeug, das Sie zum Aufräumen Ihrer Musiksammlung brauchen!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Mediathek-Musik</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>Mediathek wird analysiert: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Fehlerbericht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Translate Melodrix Mac for us</source>
        <translation>Melodrix Mac für uns übersetzen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>Sie können </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Ergebnis übernehmen</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> jetzt, oder </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation>, um später weiterzumachen.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>Oh, eine chaotische Mediathek. Ihre Musik muss dringend aufgeräumt werden. Legen wir los.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>Oje, wie unordentlich Ihre Mediathek ist. Darf ich beim Aufräumen helfen?</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>Hoppla, die Mediathek ist im Chaos! Räumen Sie sie jetzt auf.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>Sieht gut aus, aber die Mediathek ist unvollständig. Warum nicht alles reparieren und sie perfekt machen?</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>Sieht gut aus, aber Sie sollten Ihre Mediathek bald aufräumen. Darf ich Ihnen helfen?</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Nehmen Sie sich Zeit für Ihre schönen Songs. Sie brauchen Ihre Aufmerksamkeit.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>Schöne Mediathek. Mit etwas Zeit wird sie noch reizvoller. Auf zu „Alle reparieren“.</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>Wie aufmerksam von Ihnen. Ich kann es kaum erwarten, sie zu hören.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>Unglaublich!  So ein gutes Ergebnis. Wollen Sie den Rekord brechen?</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>Fast perfekt. Ein Klick bringt alles in Ordnung. Los geht&apos;s!</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>Sie werden es kaum glauben: Nur wenige Songs sind unvollständig. Ein Klick stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>Aha, ausgezeichnet. Aber ich kann es noch besser machen. Wollen Sie es erleben?</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 Song(s) durchsucht, %2 Song(s) ohne Cover.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 nicht beschreibbare(r) Song(s) nicht repariert, bitte prüfen Sie, ob sie auf Ihrem Computer vorhanden sind.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 Song(s) durchsucht, %2 Song(s) nicht beschreibbar, prüfen Sie, ob sie auf Ihrem Computer vorhanden sind.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 Song(s) ohne Album repariert. Noch %2 Song(s) nicht repariert.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 Song(s) durchsucht, %2 Song(s) ohne Album.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 Song(s) ohne Interpret repariert. Noch %2 Song(s) nicht repariert.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 Song(s) durchsucht, %2 Song(s) ohne Interpret.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 Song(s) ohne Cover repariert. Noch %2 Song(s) nicht repariert.</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 Problem(e) behoben. Noch %2 Song(s) nicht erkannt.</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>Glückwunsch! Ihre Mediathek sieht jetzt großartig aus. Sie können alle Ergebnisse jetzt übernehmen.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>Entspannen Sie sich. Lassen Sie uns ein großes Musikfest beginnen.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>Ergebnisse übernommen.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>Ergebnisse übernommen. Sie können erneut reparieren.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 Song(s), %2 Problem(e) behoben. Noch %3 Problem(e) offen.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Glückwunsch, Ihre Mediathek ist zu 100 % aufgeräumt!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>Ha, keine Duplikate auf Ihrem PC. Zufrieden?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>Oh! Ich habe heute frei – keine Duplikate gefunden.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>Wir haben alles doppelt geprüft. Alles in Ordnung.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>Sie werden es nicht glauben, aber es gibt keine Duplikate auf Ihrem PC.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>Wow. Es sieht so aus, als hätte jemand gewusst, dass ich alle Dateien durchsuche, und vorher aufgeräumt.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Unglaublich! Keine unerkannten Songs oder Duplikate gefunden!</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ha, nichts gefunden. Sie spielen wohl „Verstecken“ mit mir.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Keine Musikdateien gefunden. Bitte gehen Sie zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>Keine gültige iTunes-Mediathek-XML-Datei gefunden. Bitte gehen Sie zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Ungültige Projektdatei. Bitte gehen Sie zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>Lassen Sie Melodrix doppelte Songs in Ihrer Mediathek aufräumen!</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>Ziehen Sie Musikdateien oder Ordner hierher oder fügen Sie sie hinzu, um Duplikate zu finden.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplikate gefunden. Ich helfe Ihnen, sie zu entfernen und die Mediathek sauber zu halten.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>Soll ich Ihnen helfen, die Duplikate sofort aufzuräumen?</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>Duplikate entdeckt. Wollen Sie aufräumen und Ihre Mediathek sauber machen?</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplikate gefunden. Klicken Sie auf „Entfernen“, um sie einfach aufzuräumen.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>%1 Song(s) durchsucht, %2 Duplikate gefunden.</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 Duplikat(e) entfernt. Wenn Sie unsicher sind, können Sie das Entfernen rückgängig machen.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>Glückwunsch! Die Duplikate wurden erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Wird geladen, bitte warten...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>Angehalten. Weitermachen und die Welt der Musik entdecken?</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>Reparatur wird fortgesetzt, bitte einen Moment warten.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Songs ohne Albumcover werden repariert: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Songs ohne Album werden repariert: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Songs ohne Interpret werden repariert: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Nicht erkannter Song wird repariert: %1</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>Angehalten. Weitermachen und eine neue Mediathek erleben?</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>Übernahme der Ergebnisse wird fortgesetzt, bitte einen Moment warten.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Ergebnisse werden übernommen, bitte einen Moment warten.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>Doppelte Musik wird entfernt, bitte warten...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Fortsetzen</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>Hoppla! Beim Laden der iTunes-Mediathek
ist ein Fehler aufgetreten. Bitte in iTunes einstellen: Einstellungen&gt;
Erweitert&gt;iTunes-Mediathek-XML für andere
Programme freigeben, und dann auf Erneut versuchen klicken.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>Unglaublich, keine Musikdateien gefunden! Nochmal versuchen?</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ha, nichts gefunden. Du spielst wohl „Verstecken“ mit mir.</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Bericht wird vorbereitet, bitte einen Moment warten...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Musik wird durchsucht, bitte einen Moment warten...</translation>
    </message>
    <message>
        <source>Processing failed songs list, please wait...</source>
        <translation>Liste der fehlgeschlagenen Titel wird bearbeitet, bitte warten...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>Möchtest du die Metadaten der Titel wirklich ersetzen und das Ergebnis übernehmen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>Melodrix räumt doppelte Titel auf.</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>Die Mediathek wird weiter durchsucht, bitte einen Moment warten.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>Möchtest du wirklich zur Startseite zurück?</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>Möchtest du wirklich zur Startseite zurück? Dann werden die Suchergebnisse nicht gespeichert.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Neue Ergebnisse übernehmen?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>Möchtest du die neuen Ergebnisse übernehmen?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>Das Projekt konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>Die Online-Erkennung ist nicht eingerichtet, daher wurde kein Titel geändert.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>Der Erkennungsdienst war nicht erreichbar, daher wurde kein Titel geändert. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>Kein Titel konnte online erkannt werden. Sie können die Titel im Tag-Editor von Hand korrigieren.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n Titel hat neue Werte erhalten. Sie können die Ergebnisse jetzt anwenden.</numerusform>
            <numerusform>%n Titel haben neue Werte erhalten. Sie können die Ergebnisse jetzt anwenden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>Der vorherige Durchlauf wurde unterbrochen, bevor er abgeschlossen war, und kann nicht fortgesetzt werden. Bitte gehen Sie zurück und starten Sie einen neuen.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Wird beendet, bitte warten Sie...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>Das Projekt konnte nicht gespeichert werden: Die Ergebnisse wurden gerade geschrieben. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>Andere Benutzer dieses Computers können die Datei %1 lesen, die Ihre Passwörter für die Dienste enthält. Machen Sie sie nur für sich selbst lesbar, zum Beispiel mit: chmod 600 %1</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>iTunes bereinigen</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Musikdateien öffnen</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Gespeichertes Ergebnis laden</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Duplikate bereinigen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
        <translation>Das gespeicherte Ergebnis konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Mediathek-XML-Datei wählen</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Über Melodrix</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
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
        <translation>Website:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>Musikdatenbank von ACRCloud</translation>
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
        <translation>Punktzahl der Mediathek: </translation>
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
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Mit Melodrix bringen Sie Ordnung in Ihre Mediathek!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Mediathek</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Melodrix</translation>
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
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Ergebnis übernehmen</translation>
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
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Unglaublich! Alle Songs erkannt, keine Duplikate gefunden!</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Keine Musikdateien gefunden. Bitte gehen Sie zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Ungültige Projektdatei. Bitte gehen Sie zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplikate gefunden. Ich helfe Ihnen, sie zu entfernen und die Mediathek sauber zu halten.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplikate gefunden. Klicken Sie auf „Entfernen“, um sie einfach aufzuräumen.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Wird geladen, bitte warten...</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Songs ohne Cover werden repariert: %1</translation>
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
        <source>Applying the results, please wait a moment.</source>
        <translation>Ergebnisse werden übernommen, bitte warten Sie einen Moment.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Fortsetzen</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Bericht wird vorbereitet, bitte warten Sie einen Moment...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Musik wird durchsucht, bitte warten Sie einen Moment...</translation>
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
        <translation>Melodrix räumt Duplikate auf.</translation>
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
        <translation>Möchten Sie die neuen Ergebnisse übernehmen?</translation>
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
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Wird analysiert: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Wird durchsucht: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Beim Übersetzen von Melodrix helfen</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>Sie können jetzt %1 oder %2, um später weiterzumachen.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>Ergebnisse übernommen.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>Ergebnisse übernommen. Sie können erneut reparieren.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>Keine gültige Mediathek-Datei (XML) gefunden. Bitte gehen Sie zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>Lassen Sie sich von Melodrix beim Aufräumen von Duplikaten in Ihrer Mediathek helfen!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>Ziehen Sie Musikdateien oder Ordner hierher oder fügen Sie sie hinzu, um Duplikate zu finden.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>Glückwunsch! Die Duplikate wurden entfernt.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>Angehalten. Möchten Sie weitermachen und die Welt der Musik entdecken?</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>Die Reparatur wird fortgesetzt, bitte warten Sie einen Moment.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>Angehalten. Möchten Sie weitermachen und eine neue Mediathek erleben?</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>Die Übernahme der Ergebnisse wird fortgesetzt, bitte warten Sie einen Moment.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>Duplikate werden entfernt, bitte warten...</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>Oje, was für eine unordentliche Mediathek. Ihre Musik muss dringend aufgeräumt werden. Legen wir los.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>Oje, Ihre Mediathek ist ein einziges Durcheinander. Darf ich Ihnen beim Aufräumen helfen?</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>Hoppla, in Ihrer Mediathek herrscht Chaos! Räumen Sie sie jetzt auf.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>Sieht ordentlich aus, aber die Mediathek scheint unvollständig. Wie wäre es mit „Alle reparieren“, um sie zu vervollständigen?</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>Sieht ordentlich aus, aber Sie sollten Ihre Mediathek bald aufräumen. Darf ich Ihnen helfen?</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Oje, nehmen Sie sich Zeit für Ihre schönen Songs. Sie brauchen Ihre Aufmerksamkeit.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>Schöne Mediathek. Mit etwas Zeit wird sie noch reizvoller. Auf zu „Alle reparieren“.</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>Wie aufmerksam von Ihnen. Ich kann es kaum erwarten, Ihre Songs zu hören.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>Unglaublich! So ein gutes Ergebnis. Möchten Sie es noch verbessern?</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>Fast perfekt. Ein Klick bringt alles in Ordnung. Los geht’s!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>Ob Sie es glauben oder nicht: Nur wenige Songs sind unvollständig. Ein Klick vervollständigt sie.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>Aha, ausgezeichnet. Aber ich kann es mit etwas Magie noch besser machen. Möchten Sie es versuchen?</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>Soll ich Ihnen helfen, die Duplikate sofort aufzuräumen?</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>Duplikate gefunden. Möchten Sie aufräumen und Ihre Mediathek sauber halten?</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>Ha, keine Duplikate gefunden. Zufrieden?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>Oh! Ich habe heute frei – keine Duplikate gefunden.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>Alles durchsucht – alles in Ordnung.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>Ob Sie es glauben oder nicht: Es wurden keine Duplikate gefunden.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>Wow. Es sieht so aus, als hätte jemand gewusst, dass ich alle Dateien durchsuche, und vorher aufgeräumt.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>Ha, nichts gefunden. Sie spielen wohl Verstecken mit mir.</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>Hoppla! Beim Laden der Mediathek ist ein Fehler aufgetreten.
Bitte prüfen Sie, ob die Mediathek-Datei vorhanden und lesbar ist,
und klicken Sie dann auf „Erneut versuchen“.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>Unglaublich, keine Musikdateien gefunden! Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>Die Liste der fehlgeschlagenen Songs wird verarbeitet, bitte warten...</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>Glückwunsch! Ihre Mediathek sieht jetzt großartig aus. Sie können alle Ergebnisse übernehmen.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>Lehnen Sie sich zurück und genießen Sie Ihre Musik.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>Möchten Sie die Tags der Songs wirklich ersetzen und die Ergebnisse übernehmen?</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>Die Mediathek wird weiter durchsucht, bitte warten Sie einen Moment.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>Möchten Sie wirklich zur Startseite zurückkehren?</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>Möchten Sie wirklich zur Startseite zurückkehren? Dann werden die Suchergebnisse nicht gespeichert.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Das Projekt konnte nicht gespeichert werden: Die Ergebnisse wurden gerade geschrieben. Sie bleiben erhalten, bis Sie einen neuen Durchlauf starten, und Melodrix bietet beim nächsten Start an, sie fortzusetzen.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Das Projekt konnte nicht gespeichert werden. Die Ergebnisse bleiben erhalten, bis Sie einen neuen Durchlauf starten, und Melodrix bietet beim nächsten Start an, sie fortzusetzen.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>Musikdateien öffnen</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Projekt laden</translation>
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
        <translation>Das gespeicherte Projekt konnte nicht geladen werden.</translation>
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
        <translation>Mediathek-Datei (XML) auswählen</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>Mediathek bereinigen</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Duplikate bereinigen</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>%n Song durchsucht.</numerusform>
            <numerusform>%n Songs durchsucht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>%n Song noch nicht repariert.</numerusform>
            <numerusform>%n Songs noch nicht repariert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n Song ohne Cover.</numerusform>
            <numerusform>%n Songs ohne Cover.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n Song konnte nicht geschrieben werden und wurde nicht repariert. Bitte prüfen Sie, ob er auf Ihrem Computer vorhanden ist.</numerusform>
            <numerusform>%n Songs konnten nicht geschrieben werden und wurden nicht repariert. Bitte prüfen Sie, ob sie auf Ihrem Computer vorhanden sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n Song kann nicht geschrieben werden. Bitte prüfen Sie, ob er auf Ihrem Computer vorhanden ist.</numerusform>
            <numerusform>%n Songs können nicht geschrieben werden. Bitte prüfen Sie, ob sie auf Ihrem Computer vorhanden sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>%n Song ohne Album repariert.</numerusform>
            <numerusform>%n Songs ohne Album repariert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n Song ohne Album.</numerusform>
            <numerusform>%n Songs ohne Album.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>%n Song ohne Interpret repariert.</numerusform>
            <numerusform>%n Songs ohne Interpret repariert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n Song ohne Interpret.</numerusform>
            <numerusform>%n Songs ohne Interpret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>%n Song ohne Cover repariert.</numerusform>
            <numerusform>%n Songs ohne Cover repariert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>%n Problem behoben.</numerusform>
            <numerusform>%n Probleme behoben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>%n Song noch nicht erkannt.</numerusform>
            <numerusform>%n Songs noch nicht erkannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>%n Song repariert.</numerusform>
            <numerusform>%n Songs repariert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>%n Problem noch offen.</numerusform>
            <numerusform>%n Probleme noch offen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>%n Duplikat gefunden.</numerusform>
            <numerusform>%n Duplikate gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>%n Duplikat entfernt. Wenn Sie unsicher sind, können Sie das Entfernen rückgängig machen.</numerusform>
            <numerusform>%n Duplikate entfernt. Wenn Sie unsicher sind, können Sie das Entfernen rückgängig machen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>%n entfernter Song ist wieder an seinem Platz.</numerusform>
            <numerusform>%n entfernte Songs sind wieder an ihrem Platz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>%n Duplikat bleibt.</numerusform>
            <numerusform>%n Duplikate bleiben.</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance&#xa0;:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Page d&apos;accueil&#xa0;:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>Base de données musicale fournie par ACRCloud</translation>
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
        <translation>Score de la bibliothèque&#xa0;: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Analyse de la bibliothèque&#xa0;: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Corriger à nouveau</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Tout corriger</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Réessayer</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Analyser</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Supprimer</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Accueil</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix vous aide à ranger votre bibliothèque musicale&#xa0;!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Bibliothèque musicale</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Signaler un bug</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Appliquer les résultats</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Félicitations, votre bibliothèque musicale est 100&#xa0;% propre&#xa0;!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Incroyable&#xa0;! Aucun morceau non reconnu ni aucun doublon&#xa0;!</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Aucun fichier musical trouvé. Revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Fichier de projet non valide. Revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Doublons trouvés. Laissez-moi vous aider à les supprimer pour garder votre bibliothèque propre.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Doublons trouvés. Cliquez sur «&#xa0;Supprimer&#xa0;» pour les éliminer facilement.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Chargement, veuillez patienter…</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Correction des morceaux sans pochette&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Correction des morceaux sans album&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Correction des morceaux sans artiste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Correction du morceau non reconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Application des résultats, veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continuer</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Préparation du rapport, veuillez patienter un instant…</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Analyse des morceaux, veuillez patienter un instant…</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>Melodrix supprime les doublons.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Appliquer les nouveaux résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>Voulez-vous appliquer les nouveaux résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>Le projet n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>L’identification en ligne n’est pas configurée : aucun morceau n’a été modifié.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>Le service de reconnaissance n’a pas pu être joint : aucun morceau n’a été modifié. Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>Aucun morceau n’a pu être identifié en ligne. Vous pouvez corriger les morceaux à la main dans l’éditeur de tags.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n morceau a reçu de nouvelles valeurs. Vous pouvez maintenant appliquer les résultats.</numerusform>
            <numerusform>%n morceaux ont reçu de nouvelles valeurs. Vous pouvez maintenant appliquer les résultats.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>L&apos;exécution précédente a été interrompue avant d&apos;être terminée et ne peut pas être poursuivie. Veuillez revenir en arrière et en lancer une nouvelle.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Arrêt en cours, veuillez patienter...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>Le projet n&apos;a pas pu être enregistré : les résultats étaient en cours d&apos;écriture. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>D&apos;autres utilisateurs de cet ordinateur peuvent lire le fichier %1, qui contient vos mots de passe des services. Rendez-le lisible par vous seul, par exemple avec : chmod 600 %1</translation>
    </message>
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Examen en cours&#xa0;: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Analyse en cours&#xa0;: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Aider à traduire Melodrix</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>Cliquez sur %1 maintenant, ou sur %2 pour reprendre plus tard.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>Résultats appliqués.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>Résultats appliqués. Vous pouvez corriger à nouveau.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>Aucun fichier XML de bibliothèque valide trouvé. Veuillez revenir en arrière et réessayer.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>Laissez Melodrix vous aider à supprimer les doublons de votre bibliothèque musicale&#xa0;!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>Glissez-déposez ou ajoutez des fichiers ou dossiers musicaux pour trouver les doublons.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>Félicitations&#xa0;! Les doublons ont été supprimés.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>En pause. Voulez-vous continuer et explorer le monde de la musique&#xa0;?</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>Reprise de la correction, veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>En pause. Voulez-vous continuer et découvrir une nouvelle bibliothèque&#xa0;?</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>Reprise de l&apos;application des résultats, veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>Suppression des doublons, veuillez patienter…</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>Aïe, quelle bibliothèque en désordre&#xa0;! Votre musique a besoin d&apos;un rangement urgent. Commençons.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>Oh là là, votre bibliothèque est en désordre. Puis-je vous aider à la ranger&#xa0;?</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>Oups, votre bibliothèque musicale est en pagaille&#xa0;! Rangez-la dès maintenant.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>Ça semble correct, mais la bibliothèque paraît incomplète. Pourquoi ne pas utiliser «&#xa0;Tout corriger&#xa0;» pour la parfaire&#xa0;?</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>Ça va, mais vous devriez bientôt ranger votre bibliothèque. Et si je vous aidais&#xa0;?</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Oh là là, prenez le temps de vous occuper de vos morceaux. Ils ont besoin de vous.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>Belle bibliothèque. Un peu de temps la rendra encore plus agréable. Cliquez sur «&#xa0;Tout corriger&#xa0;».</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>Quelle attention de votre part&#xa0;! J&apos;ai hâte d&apos;écouter vos morceaux.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>Incroyable&#xa0;! Quel bon résultat. Envie de faire encore mieux&#xa0;?</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>Presque parfait. Un clic suffit pour tout remettre en ordre. Allez-y&#xa0;!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>Croyez-le ou non, seuls quelques morceaux sont incomplets. Un clic suffit pour les compléter.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>Ah, excellent. Mais je peux faire encore mieux. Envie d&apos;essayer&#xa0;?</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>Et si je vous aidais à supprimer les doublons tout de suite&#xa0;?</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>Doublons trouvés. Voulez-vous les supprimer pour garder votre bibliothèque propre&#xa0;?</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>Ha, aucun doublon sur votre ordinateur. Ça vous plaît&#xa0;?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>Tiens&#xa0;! Jour de repos pour moi&#xa0;: aucun doublon trouvé aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>Tout a été vérifié. Tout est en ordre.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>Croyez-le ou non, il n&apos;y a aucun doublon sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>Waouh. On dirait que quelqu&apos;un savait que j&apos;allais analyser tous les fichiers et a fait le ménage à l&apos;avance.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>Ha, rien trouvé. Vous jouez à cache-cache avec moi&#xa0;?</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>Oups&#xa0;! Une erreur s&apos;est produite lors du chargement de la bibliothèque.
Vérifiez que le fichier de la bibliothèque existe et peut être lu,
puis cliquez sur «&#xa0;Réessayer&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>Incroyable, aucun fichier musical trouvé&#xa0;! Voulez-vous réessayer&#xa0;?</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>Traitement de la liste des morceaux en échec, veuillez patienter…</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>Félicitations&#xa0;! Votre bibliothèque est superbe. Vous pouvez appliquer tous les résultats.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>Détendez-vous et profitez d&apos;une grande fête musicale.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>Voulez-vous vraiment remplacer les balises des morceaux et appliquer les résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>Reprise de l&apos;analyse de la bibliothèque, veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>Voulez-vous vraiment revenir à l&apos;accueil&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>Voulez-vous vraiment revenir à l&apos;accueil&#xa0;? Les résultats de l&apos;analyse ne seront alors pas enregistrés.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Le projet n&apos;a pas pu être enregistré : les résultats étaient en cours d&apos;écriture. Ils sont conservés jusqu&apos;à ce que vous lanciez une nouvelle exécution, et Melodrix vous proposera de les reprendre à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Le projet n&apos;a pas pu être enregistré. Les résultats sont conservés jusqu&apos;à ce que vous lanciez une nouvelle exécution, et Melodrix vous proposera de les reprendre à son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>Ouvrir des fichiers musicaux</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Préférences</translation>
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
        <translation>Impossible d&apos;ouvrir le projet.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Choisir le fichier XML de la bibliothèque</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>Nettoyer la bibliothèque</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Supprimer les doublons</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>%n morceau analysé.</numerusform>
            <numerusform>%n morceaux analysés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>%n morceau pas encore corrigé.</numerusform>
            <numerusform>%n morceaux pas encore corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n morceau sans pochette.</numerusform>
            <numerusform>%n morceaux sans pochette.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n morceau n&apos;a pas pu être enregistré et n&apos;a pas été corrigé. Vérifiez qu&apos;il existe sur votre ordinateur.</numerusform>
            <numerusform>%n morceaux n&apos;ont pas pu être enregistrés et n&apos;ont pas été corrigés. Vérifiez qu&apos;ils existent sur votre ordinateur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n morceau ne peut pas être enregistré. Vérifiez qu&apos;il existe sur votre ordinateur.</numerusform>
            <numerusform>%n morceaux ne peuvent pas être enregistrés. Vérifiez qu&apos;ils existent sur votre ordinateur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>%n morceau sans album corrigé.</numerusform>
            <numerusform>%n morceaux sans album corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n morceau sans album.</numerusform>
            <numerusform>%n morceaux sans album.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>%n morceau sans artiste corrigé.</numerusform>
            <numerusform>%n morceaux sans artiste corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n morceau sans artiste.</numerusform>
            <numerusform>%n morceaux sans artiste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>%n morceau sans pochette corrigé.</numerusform>
            <numerusform>%n morceaux sans pochette corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>%n problème corrigé.</numerusform>
            <numerusform>%n problèmes corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>%n morceau toujours non reconnu.</numerusform>
            <numerusform>%n morceaux toujours non reconnus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>%n morceau corrigé.</numerusform>
            <numerusform>%n morceaux corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>%n problème pas encore corrigé.</numerusform>
            <numerusform>%n problèmes pas encore corrigés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>%n doublon trouvé.</numerusform>
            <numerusform>%n doublons trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>%n doublon supprimé. En cas de doute, vous pouvez annuler la suppression.</numerusform>
            <numerusform>%n doublons supprimés. En cas de doute, vous pouvez annuler la suppression.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>%n morceau supprimé a été remis à sa place.</numerusform>
            <numerusform>%n morceaux supprimés ont été remis à leur place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>Il reste %n doublon.</numerusform>
            <numerusform>Il reste %n doublons.</numerusform>
        </translation>
    </message>
</context>
</TS>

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
        <source>Music database powered by ACRcloud</source>
        <translation>Base de données musicale fournie par ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance :</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Page d&apos;accueil :</translation>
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
        <translation>Score de la liste musicale : </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Analyse de la bibliothèque : </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Réparer à nouveau</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pause</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Tout réparer</translation>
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
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix est le seul outil dont vous avez besoin pour ranger votre bibliothèque musicale !</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Musique de la bibliothèque</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>Analyse en cours : </translation>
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
        <source>Translate Melodrix Mac for us</source>
        <translation>Traduire Melodrix Mac pour nous</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>Vous pouvez </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Appliquer le résultat</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> maintenant, ou </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation> pour continuer la prochaine fois.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>Oh, quel désordre. Il est urgent de ranger votre musique. Commençons.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>Quel désordre dans votre bibliothèque ! Puis-je vous aider à la ranger ?</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>Oups, bibliothèque en pagaille ! Rangez-la maintenant.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>Ça semble correct, mais la bibliothèque est incomplète. Pourquoi ne pas tout réparer pour la parfaire ?</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>Ça va, mais vous devriez bientôt ranger votre bibliothèque. Je peux vous aider ?</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Prenez le temps de vous occuper de vos belles chansons. Elles ont besoin de vous.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>Belle bibliothèque. Un peu de temps la rendra encore plus charmante. Allez à Tout réparer.</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>Comme vous êtes attentionné. J&apos;ai hâte de les écouter.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>Incroyable !  Quel bon résultat. Envie de battre le record ?</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>Presque parfait. Un seul clic suffit pour tout ranger. Allez-y !</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>Vous n&apos;allez pas me croire : peu de chansons sont incomplètes. Un clic suffit pour les réparer.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>Excellent ! Mais j&apos;ai le pouvoir magique de faire encore mieux. Envie d&apos;essayer ?</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 chanson(s) analysée(s), %2 sans pochette.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 chanson(s) non modifiable(s) non réparée(s), vérifiez qu&apos;elles existent sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 chanson(s) analysée(s), %2 non modifiable(s), vérifiez qu&apos;elles existent sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 chanson(s) sans album réparée(s). Encore %2 non réparée(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 chanson(s) analysée(s), %2 sans album.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 chanson(s) sans artiste réparée(s). Encore %2 non réparée(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 chanson(s) analysée(s), %2 sans artiste.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 chanson(s) sans pochette réparée(s). Encore %2 non réparée(s).</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 problème(s) réparé(s). Encore %2 chanson(s) non reconnue(s).</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>Bravo ! Votre bibliothèque est superbe. Vous pouvez maintenant appliquer tous les résultats.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>Détendez-vous. Place à une grande fête musicale.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>Résultats appliqués.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>Résultats appliqués. Vous pouvez réessayer de réparer.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 chanson(s), %2 problème(s) réparé(s). Encore %3 problème(s) non réparé(s).</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Félicitations, votre bibliothèque est 100 % propre !</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>Ha, aucun doublon sur votre PC. Satisfait ?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>Tiens ! Jour de repos pour moi : aucun doublon trouvé.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>Nous avons tout vérifié deux fois. Tout est en ordre.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>Vous n&apos;allez pas me croire, mais il n&apos;y a aucun doublon sur votre PC.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>Waouh. On dirait que quelqu&apos;un savait que j&apos;allais tout analyser et a rangé à l&apos;avance.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Incroyable ! Aucune chanson non reconnue ni aucun doublon !</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ha, rien trouvé. Vous jouez à cache-cache avec moi ?</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Aucun fichier musical trouvé. Revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>Aucun fichier XML de bibliothèque iTunes valide. Revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Fichier de projet non valide. Revenez en arrière et réessayez.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>Laissez Melodrix supprimer les chansons en double de votre bibliothèque !</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>Glissez-déposez ou ajoutez des fichiers ou dossiers musicaux pour trouver les doublons.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Doublons trouvés. Je vous aide à les supprimer pour garder une bibliothèque propre.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>Et si je vous aidais à supprimer les doublons tout de suite ?</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>Des doublons sont apparus. Envie de les ranger pour une bibliothèque propre ?</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Doublons trouvés. Cliquez sur Supprimer pour les éliminer facilement.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>%1 chanson(s) analysée(s), %2 doublon(s) trouvé(s).</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 doublon(s) supprimé(s). En cas de doute, vous pouvez annuler la suppression.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>Félicitations ! Les doublons ont été supprimés.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Chargement, veuillez patienter...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>En pause. Continuer et explorer le monde de la musique ?</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>Reprise de la réparation, veuillez patienter.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Réparation des chansons sans pochette : %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Réparation des chansons sans album : %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Réparation des chansons sans artiste : %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Réparation de la chanson non reconnue : %1</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>En pause. Continuer et découvrir une nouvelle bibliothèque ?</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>Reprise de l&apos;application des résultats, veuillez patienter.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Application des résultats, veuillez patienter.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>Suppression des doublons, veuillez patienter...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continuer</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>Oups ! Une erreur s&apos;est produite lors du chargement
de la bibliothèque iTunes. Dans iTunes, réglez : Préférences&gt;
Avancé&gt;Partager le fichier XML de la bibliothèque iTunes avec d&apos;autres
applications, puis cliquez sur Réessayer.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>Incroyable, aucun fichier musical trouvé ! On réessaie ?</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ha, rien trouvé. Vous jouez à « cache-cache » avec moi ?</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Préparation du rapport, veuillez patienter un instant...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Analyse de la musique, veuillez patienter un instant...</translation>
    </message>
    <message>
        <source>Processing failed songs list, please wait...</source>
        <translation>Traitement de la liste des morceaux en échec, veuillez patienter...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>Voulez-vous vraiment remplacer les métadonnées des morceaux et appliquer le résultat ?</translation>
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
        <translation>Melodrix nettoie les morceaux en double.</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>Reprise de l&apos;analyse de la bibliothèque, veuillez patienter un instant.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>Voulez-vous vraiment revenir à l&apos;accueil ?</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>Voulez-vous vraiment revenir à l&apos;accueil ? Les résultats de l&apos;analyse ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Appliquer les nouveaux résultats ?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>Voulez-vous appliquer les nouveaux résultats ?</translation>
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
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Nettoyer iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Ouvrir des fichiers musicaux</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Charger un résultat enregistré</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Nettoyer les doublons</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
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
        <translation>Le résultat enregistré n&apos;a pas pu être chargé.</translation>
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
</context>
</TS>

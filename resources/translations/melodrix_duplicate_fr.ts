<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    Supprimer le fichier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Voulez-vous vraiment supprimer tous les fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n doublon</numerusform>
            <numerusform>%n doublons</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Impossible d&apos;annuler la suppression. Un fichier existe désormais à l&apos;emplacement du morceau&#xa0;; la copie supprimée reste dans la corbeille Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Impossible d&apos;annuler la suppression. La copie supprimée ne se trouve pas dans la corbeille Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. No removal history was found in the Vornik_Trash.</source>
        <translation>Impossible d&apos;annuler la suppression. Aucun historique des suppressions n&apos;a été trouvé dans la corbeille Vornik_Trash.</translation>
    </message>
    <message>
        <source>The song could not be restored.</source>
        <translation>Impossible de restaurer le morceau.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>%n doublon n&apos;a pas pu être déplacé vers la corbeille.</numerusform>
            <numerusform>%n doublons n&apos;ont pas pu être déplacés vers la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playback failed.</source>
        <translation>La lecture a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>Melodrix will clear the duplicate removal history older than %n day(s).</source>
        <translation>
            <numerusform>Melodrix va effacer l&apos;historique des suppressions de plus de %n jour.</numerusform>
            <numerusform>Melodrix va effacer l&apos;historique des suppressions de plus de %n jours.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This starts in %n second(s).</source>
        <translation>
            <numerusform>Démarrage dans %n seconde.</numerusform>
            <numerusform>Démarrage dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1&#xa0;kbit/s</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Fichier endommagé : sa durée réelle est plus courte que celle annoncée, ou il ne peut pas être décodé. Il n’est jamais la copie conservée.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Quick Scan</source>
        <translation>Analyse rapide</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>Degré de correspondance&#xa0;: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Please choose a scan mode
to search for duplicates.</source>
        <translation>Veuillez choisir un mode d&apos;analyse
pour rechercher les doublons.</translation>
    </message>
    <message>
        <source>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</source>
        <translation>La recherche des doublons par leur
empreinte acoustique peut prendre
du temps. Merci de patienter.</translation>
    </message>
    <message>
        <source>   Show Removal History</source>
        <translation>   Historique des suppressions</translation>
    </message>
</context>
<context>
    <name>CDuptOptWidget</name>
    <message>
        <source>    Name</source>
        <translation>    Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>Analyser la bibliothèque</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>Automatically clear the duplicate removal history older than %1 day(s).</source>
        <translation>
            <numerusform>Effacer automatiquement l&apos;historique des suppressions de plus de %1 jour.</numerusform>
            <numerusform>Effacer automatiquement l&apos;historique des suppressions de plus de %1 jours.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWarnMessage</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>

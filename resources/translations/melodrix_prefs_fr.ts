<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Rapport de bug</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>Décrivez le problème ici.</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>Adresse e-mail non valide. Veuillez saisir une adresse correcte.</translation>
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
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>Corriger&#xa0;:</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Morceaux sans pochette</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Morceaux sans artiste</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Morceaux sans album</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Morceaux sans fichier d&apos;origine</translation>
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
        <source>Year</source>
        <translation>Année</translation>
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
        <translation>Remplacer les balises existantes des morceaux</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>Remplace les balises existantes des morceaux par les informations du service de reconnaissance. Cela corrige les balises erronées, mais écrase aussi celles que vous avez modifiées vous-même.</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Le serveur de messagerie est injoignable.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Le serveur de messagerie n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Le serveur de messagerie a refusé la connexion.</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>Le serveur de messagerie a refusé le rapport.</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Le rapport n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>Un rapport de bug est en cours d&apos;envoi. Veuillez patienter jusqu&apos;à la fin de l&apos;envoi.</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>Impossible d&apos;envoyer des rapports de bug&#xa0;: aucun compte de messagerie n&apos;est configuré dans services.conf.</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>Votre rapport de bug a été envoyé. Merci&#xa0;!</translation>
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
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>Impossible de rechercher les mises à jour. Vérifiez la connexion réseau et réessayez plus tard.</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>Vous utilisez la version la plus récente.</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>Le rapport de bug n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>Le rapport de bug n&apos;a pas pu être envoyé. Voulez-vous l&apos;envoyer vous-même par e-mail&#xa0;?</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>Une nouvelle version de %1 est disponible.
Version actuelle&#xa0;: %2
Nouvelle version&#xa0;: %3

Voulez-vous effectuer la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>Impossible de rechercher des mises à jour : aucun service de mise à jour n&apos;est configuré dans services.conf.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Type de proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>Hôte du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Port du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Utilisateur du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>Mot de passe du proxy&#xa0;:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>Rechercher les mises à jour automatiquement.</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>Jours entre deux recherches de mises à jour (au moins 1)</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
</TS>

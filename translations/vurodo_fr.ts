<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackgroundSaves</name>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 n&apos;a pas été enregistré</translation>
    </message>
</context>
<context>
    <name>BoutWindow</name>
    <message>
        <source>Bout</source>
        <translation>Rencontre</translation>
    </message>
    <message>
        <source>On the mat</source>
        <translation>Sur le tapis</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>club ou code pays (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Aka name</source>
        <translation>Nom Aka</translation>
    </message>
    <message>
        <source>Aka club/country</source>
        <translation>Club/pays Aka</translation>
    </message>
    <message>
        <source>Ao name</source>
        <translation>Nom Ao</translation>
    </message>
    <message>
        <source>Ao club/country</source>
        <translation>Club/pays Ao</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show the names on both windows and load the category&apos;s time into the match time entries</source>
        <translation>Afficher les noms dans les deux fenêtres et reprendre la durée de la catégorie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Tirage</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Import draw...</source>
        <translation>Importer le tirage...</translation>
    </message>
    <message>
        <source>Load selected bout</source>
        <translation>Charger la rencontre choisie</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Rencontre suivante</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Temps de combat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The category whose time the program loads when it starts</source>
        <translation>La catégorie dont la durée est chargée au démarrage</translation>
    </message>
    <message>
        <source>At start-up:</source>
        <translation>Au démarrage :</translation>
    </message>
    <message>
        <source>Import draw</source>
        <translation>Importer le tirage</translation>
    </message>
    <message>
        <source>Draw (*.csv *.txt)</source>
        <translation>Tirage (*.csv *.txt)</translation>
    </message>
    <message>
        <source>none (1:30)</source>
        <translation>aucune (1:30)</translation>
    </message>
    <message>
        <source>The draw was not loaded:
</source>
        <translation>Le tirage n&apos;a pas été chargé :
</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Catégorie %1</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>ligne %1 : texte après un guillemet fermant</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>ligne %1 : un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>line %1: not UTF-8 text (save the file as UTF-8)</source>
        <translation>ligne %1 : texte non UTF-8 (enregistrez le fichier en UTF-8)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club</source>
        <translation>ligne 1 : la ligne d&apos;en-tête doit avoir six colonnes : rencontre, catégorie, nom aka, club aka, nom ao, club ao</translation>
    </message>
    <message>
        <source>%1 columns, six are needed</source>
        <translation>%1 colonnes, il en faut six</translation>
    </message>
    <message>
        <source>%1 columns, six are needed (a name with a comma needs double quotes)</source>
        <translation>%1 colonnes, il en faut six (un nom avec une virgule se met entre guillemets doubles)</translation>
    </message>
    <message>
        <source>no Aka name</source>
        <translation>pas de nom pour Aka</translation>
    </message>
    <message>
        <source>no Ao name</source>
        <translation>pas de nom pour Ao</translation>
    </message>
    <message>
        <source>and %1 more rows with errors</source>
        <translation>et %1 autres lignes avec des erreurs</translation>
    </message>
    <message>
        <source>the file holds no bouts below its header row</source>
        <translation>le fichier ne contient aucune rencontre sous sa ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>line %1: a draw holds at most %2 bouts</source>
        <translation>ligne %1 : un tirage contient au plus %2 combats</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; a draw is far smaller</source>
        <translation>le fichier dépasse %1 Mo ; un tirage est bien plus petit</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>un champ de plus de %1 caractères</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 columns, %2 at most (a name with a comma needs double quotes)</source>
        <translation>%1 colonnes, %2 au plus (un nom avec une virgule doit être entre guillemets doubles)</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>Not saved at last close</source>
        <translation>Non enregistré à la dernière fermeture</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Réglages non enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>HallBoard</name>
    <message>
        <source>Tavor Vurodo Scoreboard</source>
        <translation>Tableau Tavor Vurodo</translation>
    </message>
    <message>
        <source>8-point lead</source>
        <translation>8 points d’écart</translation>
    </message>
    <message>
        <source>On points</source>
        <translation>Aux points</translation>
    </message>
    <message>
        <source>More Ippon</source>
        <translation>Plus d’Ippon</translation>
    </message>
    <message>
        <source>More Waza-ari</source>
        <translation>Plus de Waza-ari</translation>
    </message>
    <message>
        <source>Video review %1</source>
        <translation>Vidéo %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Repos %1</translation>
    </message>
    <message>
        <source>Next: %1 – %2</source>
        <translation>Ensuite : %1 – %2</translation>
    </message>
    <message>
        <source>Medical %1</source>
        <translation>Médical %1</translation>
    </message>
    <message>
        <source>Count %1</source>
        <translation>Compte %1</translation>
    </message>
    <message>
        <source>Bout %1/%2</source>
        <translation>Rencontre %1/%2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Match decided</source>
        <translation>Combat décidé</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Suppl.</translation>
    </message>
</context>
<context>
    <name>HallMat</name>
    <message>
        <source>Hall (MQTT)...</source>
        <translation>Salle (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: offline</source>
        <translation>Salle : hors ligne</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 is not reached; the match goes on, and everything is sent once it is.</source>
        <translation>Le broker de la salle %1:%2 est injoignable ; le combat continue et tout sera envoyé dès qu&apos;il le sera.</translation>
    </message>
    <message>
        <source>Hall: queue not saved</source>
        <translation>Salle : file non enregistrée</translation>
    </message>
    <message>
        <source>The hall&apos;s records cannot be written to disk (%1); each is kept until it is written or the hall has it.</source>
        <translation>Les enregistrements pour la salle ne peuvent pas être écrits sur le disque (%1) ; chacun est gardé jusqu&apos;à ce qu&apos;il soit écrit ou que la salle l&apos;ait reçu.</translation>
    </message>
    <message>
        <source>Hall: refused (password)</source>
        <translation>Salle : refusé (mot de passe)</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the user name or password; set them under Match &gt; Hall (MQTT)...</source>
        <translation>Le broker de la salle %1:%2 a refusé le nom d&apos;utilisateur ou le mot de passe ; réglez-les dans Combat &gt; Salle (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused (mat %1)</source>
        <translation>Salle : refusé (aire %1)</translation>
    </message>
    <message>
        <source>The hall broker does not let user &quot;%1&quot; publish as mat %2: check the field number, or the user under Match &gt; Hall (MQTT)...</source>
        <translation>Le broker de la salle ne laisse pas l&apos;utilisateur &quot;%1&quot; publier comme tapis %2 : vérifiez le numéro du tapis, ou l&apos;utilisateur dans Combat &gt; Salle (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused</source>
        <translation>Salle : refusé</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the connection: %3</source>
        <translation>Le broker de la salle %1:%2 a refusé la connexion : %3</translation>
    </message>
    <message>
        <source>Hall: no field number</source>
        <translation>Salle : pas de numéro d&apos;aire</translation>
    </message>
    <message>
        <source>The mat appears in the hall once its field number is Set (or the scoreboard opens).</source>
        <translation>L&apos;aire apparaît dans la salle dès que son numéro est fixé (ou que le tableau s&apos;ouvre).</translation>
    </message>
</context>
<context>
    <name>HallQueue</name>
    <message numerus="yes">
        <source>Hall: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Salle : %n enregistrement non écrit dans %1</numerusform>
            <numerusform>Salle : %n enregistrements non écrits dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HallSettingsDialog</name>
    <message>
        <source>Hall (MQTT)</source>
        <translation>Salle (MQTT)</translation>
    </message>
    <message>
        <source>empty: not published</source>
        <translation>vide : pas de publication</translation>
    </message>
    <message>
        <source>empty: the system&apos;s authorities</source>
        <translation>vide : les autorités du système</translation>
    </message>
    <message>
        <source>Every mat of an event publishes its state to one MQTT broker; the hall page shows them all.</source>
        <translation>Chaque tapis d&apos;un événement publie son état sur un broker MQTT ; la page de la salle les montre tous.</translation>
    </message>
    <message>
        <source>Broker host</source>
        <translation>Hôte du broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Fichier CA</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Journal: the results export was not finished</source>
        <translation>Journal : l&apos;export des résultats n&apos;a pas été terminé</translation>
    </message>
    <message numerus="yes">
        <source>Journal: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Journal : %n enregistrement non écrit dans %1</numerusform>
            <numerusform>Journal : %n enregistrements non écrits dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Results written to %1 and %2 (matches: %3)</source>
        <translation>Résultats écrits dans %1 et %2 (combats : %3)</translation>
    </message>
    <message>
        <source>a second of the clock of a match not under way</source>
        <translation>une seconde du chrono d&apos;un combat qui n&apos;est pas en cours</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>enregistrement %1 : %2</translation>
    </message>
</context>
<context>
    <name>JournalControls</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Match log...</source>
        <translation>Journal du combat...</translation>
    </message>
    <message>
        <source>Export results...</source>
        <translation>Exporter les résultats...</translation>
    </message>
    <message>
        <source>Restore interrupted match</source>
        <translation>Reprendre le combat interrompu</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Journal off: %1</source>
        <translation>Journal arrêté : %1</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Match (journal off)</source>
        <translation>Combat (journal arrêté)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The match was restored without the journal records that are damaged: %1 left out (the first: %2).</source>
        <translation>Le combat a été restauré sans les enregistrements abîmés du journal : %1 laissés de côté (le premier : %2).</translation>
    </message>
    <message>
        <source>Restore last match</source>
        <translation>Restaurer le dernier combat</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live view in a browser</source>
        <translation>Vue en direct dans un navigateur</translation>
    </message>
</context>
<context>
    <name>MatchAction</name>
    <message>
        <source>%1 penalty cleared</source>
        <translation>%1 pénalité retirée</translation>
    </message>
    <message>
        <source>%1 penalty</source>
        <translation>%1 pénalité</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3 cleared</source>
        <translation>%1 pénalité %2, catégorie %3 retirée</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 pénalité %2, catégorie %3</translation>
    </message>
    <message>
        <source>%1 Senshu cleared</source>
        <translation>%1 Senshu retiré</translation>
    </message>
    <message>
        <source>Clock started</source>
        <translation>Chrono démarré</translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation>Chrono arrêté</translation>
    </message>
    <message>
        <source>Clock +1 s</source>
        <translation>Chrono +1 s</translation>
    </message>
    <message>
        <source>Clock -1 s</source>
        <translation>Chrono -1 s</translation>
    </message>
    <message>
        <source>Clock at 0:15</source>
        <translation>Chrono à 0:15</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Remettre le temps</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Nouveau combat</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Prolongation</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>KO timer started</source>
        <translation>Chrono KO démarré</translation>
    </message>
    <message>
        <source>KO timer stopped</source>
        <translation>Chrono KO arrêté</translation>
    </message>
    <message>
        <source>KO time out</source>
        <translation>Temps KO écoulé</translation>
    </message>
    <message>
        <source>Scoreboard opened</source>
        <translation>Tableau ouvert</translation>
    </message>
    <message>
        <source>Scoreboard closed</source>
        <translation>Tableau fermé</translation>
    </message>
    <message>
        <source>Field number set</source>
        <translation>Numéro d&apos;aire fixé</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Réglages enregistrés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>End signal</source>
        <translation>Signal de fin</translation>
    </message>
    <message>
        <source>Warning signal</source>
        <translation>Signal d&apos;alerte</translation>
    </message>
    <message>
        <source>Names set</source>
        <translation>Noms saisis</translation>
    </message>
    <message>
        <source>Bout %1 of the draw</source>
        <translation>Rencontre %1 du tirage</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Rencontre suivante</translation>
    </message>
    <message>
        <source>Team match started</source>
        <translation>Combat par équipes commencé</translation>
    </message>
    <message>
        <source>%1 substitute in bout %2</source>
        <translation>%1 remplaçant dans la rencontre %2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Team match closed</source>
        <translation>Combat par équipes fermé</translation>
    </message>
    <message>
        <source>WKF rules</source>
        <translation>Règles WKF</translation>
    </message>
    <message>
        <source>Design rules</source>
        <translation>Règles d&apos;origine</translation>
    </message>
    <message>
        <source>%1 penalty back to %2</source>
        <translation>%1 pénalité ramenée à %2</translation>
    </message>
    <message>
        <source>%1 Shikkaku cleared</source>
        <translation>%1 Shikkaku annulé</translation>
    </message>
    <message>
        <source>%1 Kiken cleared</source>
        <translation>%1 Kiken annulé</translation>
    </message>
    <message>
        <source>%1 Senshu withdrawn (Torimasen)</source>
        <translation>%1 Senshu retiré (Torimasen)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 arbitrage vidéo</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 arbitrage vidéo : carton conservé</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 arbitrage vidéo : carton perdu</translation>
    </message>
    <message>
        <source>%1 medical time started</source>
        <translation>%1 temps médical démarré</translation>
    </message>
    <message>
        <source>%1 medical time stopped</source>
        <translation>%1 temps médical arrêté</translation>
    </message>
    <message>
        <source>%1 medical time extended</source>
        <translation>%1 temps médical prolongé</translation>
    </message>
    <message>
        <source>%1 medical time ended</source>
        <translation>%1 temps médical terminé</translation>
    </message>
    <message>
        <source>%1 medical time up</source>
        <translation>%1 temps médical écoulé</translation>
    </message>
    <message>
        <source>%1 ten-second count</source>
        <translation>%1 compte de dix secondes</translation>
    </message>
    <message>
        <source>%1 ten-second count stopped</source>
        <translation>%1 compte de dix secondes arrêté</translation>
    </message>
    <message>
        <source>%1 ten-second count ran out</source>
        <translation>%1 compte de dix secondes écoulé</translation>
    </message>
    <message>
        <source>Rest %1 started</source>
        <translation>Repos %1 démarré</translation>
    </message>
    <message>
        <source>Rest stopped</source>
        <translation>Repos arrêté</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Repos terminé</translation>
    </message>
</context>
<context>
    <name>MatchLogWindow</name>
    <message>
        <source>Interrupted match restored</source>
        <translation>Combat interrompu repris</translation>
    </message>
    <message>
        <source>Match log</source>
        <translation>Journal du combat</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Temps de combat</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>Overfrm</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Programmed by :</source>
        <translation>Programmé par :</translation>
    </message>
    <message>
        <source>The Tavor Vurodo developers</source>
        <translation>Les développeurs de Tavor Vurodo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tavor Vurodo is provided as is, without warranty of any kind, express or implied. The makers accept no liability for any loss or damage arising from its use. The table official remains responsible for the score and the time of every match.</source>
        <translation>Tavor Vurodo est fourni tel quel, sans garantie d&apos;aucune sorte, expresse ou implicite. Les auteurs déclinent toute responsabilité pour toute perte ou tout dommage résultant de son utilisation. L&apos;officiel de table reste responsable du score et du temps de chaque combat.</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Logiciel libre sous GNU GPL, version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>the settings cannot be written in %1</source>
        <translation>les réglages ne peuvent pas être écrits dans %1</translation>
    </message>
    <message>
        <source>the settings would be larger than %1 and could not be read back</source>
        <translation>les réglages dépasseraient %1 et ne pourraient pas être relus</translation>
    </message>
    <message>
        <source>%1 does not answer: the settings in it are not used, and changes are not saved</source>
        <translation>%1 ne répond pas : ses réglages ne sont pas utilisés et les changements ne sont pas enregistrés</translation>
    </message>
    <message>
        <source>%1: the settings in it are not used, and changes are not saved over it</source>
        <translation>%1 : ses réglages ne sont pas utilisés et les changements ne sont pas enregistrés par-dessus</translation>
    </message>
    <message>
        <source>Settings: the last changes were not saved to %1</source>
        <translation>Réglages : les derniers changements n&apos;ont pas été enregistrés dans %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ShortcutEditor</name>
    <message>
        <source>Change keyboard shortcuts</source>
        <translation>Modifier les raccourcis clavier</translation>
    </message>
    <message>
        <source>Actions and their keys</source>
        <translation>Actions et leurs touches</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Click a key field and press the new key. S always starts and stops the clock. A key taken from another action leaves it without one.</source>
        <translation>Cliquez sur un champ de touche et appuyez sur la nouvelle touche. S démarre et arrête toujours le chrono. Une touche prise à une autre action la laisse sans touche.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Key for %1</source>
        <translation>Touche pour %1</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; still has no key.</source>
        <translation>%1 démarre et arrête toujours le chronomètre et ne peut pas être attribuée à une autre action. « %2 » reste sans touche.</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; keeps its key %3.</source>
        <translation>%1 démarre et arrête toujours le chronomètre et ne peut pas être attribuée à une autre action. « %2 » garde sa touche %3.</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>%1: keyboard shortcuts</source>
        <translation>%1 : raccourcis clavier</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys and their actions</source>
        <translation>Touches et leurs actions</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Change keys...</source>
        <translation>Modifier les touches...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save keyboard shortcuts</source>
        <translation>Enregistrer les raccourcis clavier</translation>
    </message>
    <message>
        <source>the sheet cannot be drawn</source>
        <translation>la feuille ne peut pas être dessinée</translation>
    </message>
    <message>
        <source>The keyboard shortcuts were not saved.</source>
        <translation>Les raccourcis clavier n&apos;ont pas été enregistrés.</translation>
    </message>
</context>
<context>
    <name>StateLimits</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 %2 holds a control character</source>
        <translation>%1 %2 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>the clock %1 is not one the clock can show</source>
        <translation>le chrono %1 n&apos;est pas affichable</translation>
    </message>
    <message>
        <source>%1&apos;s score %2 is not within %3-%4</source>
        <translation>le score %2 de %1 n&apos;est pas entre %3 et %4</translation>
    </message>
    <message>
        <source>Aka&apos;s name</source>
        <translation>le nom d&apos;Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s name</source>
        <translation>le nom d&apos;Ao</translation>
    </message>
    <message>
        <source>Aka&apos;s club</source>
        <translation>le club d&apos;Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s club</source>
        <translation>le club d&apos;Ao</translation>
    </message>
    <message>
        <source>the KO count %1 is not within 00-%2</source>
        <translation>le compte KO %1 n&apos;est pas entre 00 et %2</translation>
    </message>
    <message>
        <source>the field number %1 is not up to %2 digits</source>
        <translation>le numéro de aire %1 dépasse %2 chiffres</translation>
    </message>
    <message>
        <source>the match time %1 is not one the entries hold</source>
        <translation>la durée %1 ne tient pas dans les champs</translation>
    </message>
    <message>
        <source>the bout number</source>
        <translation>le numéro du combat</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>la catégorie</translation>
    </message>
    <message>
        <source>the decision %1 is unknown</source>
        <translation>la décision %1 est inconnue</translation>
    </message>
    <message>
        <source>the team match</source>
        <translation>le combat par équipes</translation>
    </message>
    <message>
        <source>%1 has bouts or members beyond its limits</source>
        <translation>%1 a des rencontres ou des membres hors limites</translation>
    </message>
    <message>
        <source>%1 has an unknown stage or winner</source>
        <translation>%1 a une étape ou un vainqueur inconnu</translation>
    </message>
    <message>
        <source>%1 has a bout result beyond its limits</source>
        <translation>%1 a un résultat de rencontre hors limites</translation>
    </message>
    <message>
        <source>a name in the team match</source>
        <translation>un nom du combat par équipes</translation>
    </message>
    <message>
        <source>%1 %2 is not within %3-%4</source>
        <translation>%1 %2 n&apos;est pas entre %3 et %4</translation>
    </message>
    <message>
        <source>%1&apos;s video review cards</source>
        <translation>cartons d&apos;arbitrage vidéo de %1</translation>
    </message>
    <message>
        <source>%1&apos;s medical time</source>
        <translation>temps médical de %1</translation>
    </message>
    <message>
        <source>%1&apos;s ten-second count</source>
        <translation>compte de dix secondes de %1</translation>
    </message>
    <message>
        <source>%1&apos;s video review outcome %2 is unknown</source>
        <translation>le résultat %2 de l&apos;arbitrage vidéo de %1 est inconnu</translation>
    </message>
    <message>
        <source>the video review&apos;s seconds</source>
        <translation>les secondes de l&apos;arbitrage vidéo</translation>
    </message>
    <message>
        <source>the rest&apos;s seconds</source>
        <translation>les secondes du repos</translation>
    </message>
    <message>
        <source>the round</source>
        <translation>le tour</translation>
    </message>
    <message>
        <source>Aka on deck</source>
        <translation>Aka ensuite</translation>
    </message>
    <message>
        <source>Ao on deck</source>
        <translation>Ao ensuite</translation>
    </message>
</context>
<context>
    <name>TeamControls</name>
    <message>
        <source>Team match...</source>
        <translation>Combat par équipes...</translation>
    </message>
    <message>
        <source>Two teams bout after bout: the fighting orders and the team score</source>
        <translation>Deux équipes rencontre après rencontre : les ordres de passage et le score par équipes</translation>
    </message>
</context>
<context>
    <name>TeamMatch</name>
    <message>
        <source>A team match has 1 to %1 bouts.</source>
        <translation>Un combat par équipes a de 1 à %1 rencontres.</translation>
    </message>
    <message>
        <source>The category or the match number is too long.</source>
        <translation>La catégorie ou le numéro du combat est trop long.</translation>
    </message>
    <message>
        <source>The %1 team has no name.</source>
        <translation>L’équipe %1 n’a pas de nom.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s name or club is too long.</source>
        <translation>Le nom ou le club de l’équipe %1 est trop long.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s order has %2 fighters for %3 bouts.</source>
        <translation>L’ordre de l’équipe %1 a %2 combattants pour %3 rencontres.</translation>
    </message>
    <message>
        <source>The %1 team has more than %2 reserves.</source>
        <translation>L’équipe %1 a plus de %2 réserves.</translation>
    </message>
    <message>
        <source>The %1 team has no fighter for bout %2.</source>
        <translation>L’équipe %1 n’a pas de combattant pour la rencontre %2.</translation>
    </message>
    <message>
        <source>The %1 team has a name that is too long.</source>
        <translation>L’équipe %1 a un nom trop long.</translation>
    </message>
    <message>
        <source>The %1 team names %2 twice.</source>
        <translation>L’équipe %1 nomme %2 deux fois.</translation>
    </message>
</context>
<context>
    <name>TeamWindow</name>
    <message>
        <source>Team match</source>
        <translation>Combat par équipes</translation>
    </message>
    <message>
        <source>Team match from the draw</source>
        <translation>Combat par équipes du tirage</translation>
    </message>
    <message>
        <source>Take from the draw</source>
        <translation>Prendre du tirage</translation>
    </message>
    <message>
        <source>A draw with a team column, imported in the Bout window, offers its team matches here.</source>
        <translation>Un tirage avec une colonne d’équipe, importé dans la fenêtre Rencontre, propose ici ses combats par équipes.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>Kind of team</source>
        <translation>Type d’équipe</translation>
    </message>
    <message>
        <source>Men: 5 bouts</source>
        <translation>Hommes : 5 rencontres</translation>
    </message>
    <message>
        <source>Women: 3 bouts</source>
        <translation>Femmes : 3 rencontres</translation>
    </message>
    <message>
        <source>Mixed: 4 bouts</source>
        <translation>Mixte : 4 rencontres</translation>
    </message>
    <message>
        <source>Mixed: 6 bouts</source>
        <translation>Mixte : 6 rencontres</translation>
    </message>
    <message>
        <source>Number of bouts</source>
        <translation>Nombre de rencontres</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Round robin: every bout is fought</source>
        <translation>Poule : chaque rencontre est disputée</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bouts</source>
        <translation>Rencontres</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Aka team name</source>
        <translation>Nom de l’équipe Aka</translation>
    </message>
    <message>
        <source>Aka team club or country</source>
        <translation>Club ou pays de l’équipe Aka</translation>
    </message>
    <message>
        <source>Ao team name</source>
        <translation>Nom de l’équipe Ao</translation>
    </message>
    <message>
        <source>Ao team club or country</source>
        <translation>Club ou pays de l’équipe Ao</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>club, ou code de pays (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Fighting order</source>
        <translation>Ordre de passage</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Remplaçant</translation>
    </message>
    <message>
        <source>Substitute in the selected bout</source>
        <translation>Remplacer dans la rencontre choisie</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Aka fighter of the extra bout</source>
        <translation>Combattant Aka de la rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Ao fighter of the extra bout</source>
        <translation>Combattant Ao de la rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Commencer la rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Commencer le combat par équipes</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Rencontre suivante</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Fermer le combat par équipes</translation>
    </message>
    <message>
        <source>Back to single bouts; the team match stays in the journal</source>
        <translation>Retour aux rencontres individuelles ; le combat par équipes reste dans le journal</translation>
    </message>
    <message>
        <source>(the match time as set)</source>
        <translation>(le temps de combat réglé)</translation>
    </message>
    <message>
        <source>Bout %1</source>
        <translation>Rencontre %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Réserve %1</translation>
    </message>
    <message>
        <source>on the mat</source>
        <translation>sur le tatami</translation>
    </message>
    <message>
        <source>victories %1:%2, points %3:%4</source>
        <translation>victoires %1:%2, points %3:%4</translation>
    </message>
    <message>
        <source>Extra bout; %1</source>
        <translation>Rencontre supplémentaire ; %1</translation>
    </message>
    <message>
        <source>Bout %1/%2; %3</source>
        <translation>Rencontre %1/%2 ; %3</translation>
    </message>
    <message>
        <source>Match decided: %1 wins; the bouts left are not fought.</source>
        <translation>Combat décidé : %1 gagne ; les rencontres restantes ne sont pas disputées.</translation>
    </message>
    <message>
        <source>Match over: %1 wins.</source>
        <translation>Combat terminé : %1 gagne.</translation>
    </message>
    <message>
        <source>Match over: level.</source>
        <translation>Combat terminé : égalité.</translation>
    </message>
    <message>
        <source>Level on victories and points: each team chooses a fighter for the extra bout.</source>
        <translation>Égalité en victoires et en points : chaque équipe choisit un combattant pour la rencontre supplémentaire.</translation>
    </message>
    <message>
        <source>%1: %2 - %3, %4 bouts</source>
        <translation>%1 : %2 - %3, %4 rencontres</translation>
    </message>
</context>
<context>
    <name>Vurodo</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Counts from the next start</source>
        <translation>Prend effet au prochain démarrage</translation>
    </message>
    <message>
        <source>Ini-file saved</source>
        <translation>Fichier ini enregistré</translation>
    </message>
    <message>
        <source>Error saving</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Close setup</source>
        <translation>Fermer réglages</translation>
    </message>
    <message>
        <source>Find soundfile</source>
        <translation>Chercher un fichier son</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Fichiers son (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Catég. 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Catég. 2</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Départ </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>KO Timer</source>
        <translation>Chrono KO</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Remettre le temps</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Prolongation</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>Field number</source>
        <translation>Numéro d&apos;aire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Nouveau combat</translation>
    </message>
    <message>
        <source>External scorebord</source>
        <translation>Tableau externe</translation>
    </message>
    <message>
        <source>Start Scoreboard</source>
        <translation>Ouvrir le tableau</translation>
    </message>
    <message>
        <source>Close Scoreboard</source>
        <translation>Fermer le tableau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>End of match</source>
        <translation>Fin combat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Winner kumite by </source>
        <translation>Victoire à </translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Mirror board</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>interne</translation>
    </message>
    <message>
        <source>external</source>
        <translation>externe</translation>
    </message>
    <message>
        <source>Scoreboard correction</source>
        <translation>Correction tableau</translation>
    </message>
    <message>
        <source>Horiz. scale</source>
        <translation>Échelle H</translation>
    </message>
    <message>
        <source>Vert.scale</source>
        <translation>Échelle V</translation>
    </message>
    <message>
        <source>Font scale</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Start external scoreboard</source>
        <translation>Ouvrir le tableau externe</translation>
    </message>
    <message>
        <source>Close external scoreboard</source>
        <translation>Fermer le tableau externe</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combat</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Pas de son</translation>
    </message>
    <message>
        <source>No sound device or server: the signals are silent.</source>
        <translation>Ni périphérique ni serveur de son : les signaux sont muets.</translation>
    </message>
    <message>
        <source>End signal: tone</source>
        <translation>Signal de fin : bip</translation>
    </message>
    <message>
        <source>The end-of-match sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Le fichier son de fin de combat est inutilisable ; le bip intégré retentit à la place.</translation>
    </message>
    <message>
        <source>Warning signal: tone</source>
        <translation>Signal d&apos;alerte : bip</translation>
    </message>
    <message>
        <source>The warning sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Le fichier son d&apos;alerte est inutilisable ; le bip intégré retentit à la place.</translation>
    </message>
    <message>
        <source>S key off</source>
        <translation>Touche S inactive</translation>
    </message>
    <message>
        <source>The S key does not start or stop the clock while the setup row is open.</source>
        <translation>La touche S ne démarre ni n&apos;arrête le chrono tant que la ligne des réglages est ouverte.</translation>
    </message>
    <message>
        <source> only full numbers allowed !</source>
        <translation> seuls les nombres entiers sont permis !</translation>
    </message>
    <message>
        <source>Bout...</source>
        <translation>Rencontre...</translation>
    </message>
    <message>
        <source>Names, categories and the draw</source>
        <translation>Noms, catégories et tirage</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Rencontre suivante</translation>
    </message>
    <message>
        <source>Load the next bout of the draw and reset the match</source>
        <translation>Charger la rencontre suivante du tirage et remettre le combat à zéro</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Hantei: Aka wins</source>
        <translation>Hantei : Aka gagne</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Aka</source>
        <translation>Égalité à la fin du temps : les juges donnent la rencontre à Aka</translation>
    </message>
    <message>
        <source>Hantei: Ao wins</source>
        <translation>Hantei : Ao gagne</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Ao</source>
        <translation>Égalité à la fin du temps : les juges donnent la rencontre à Ao</translation>
    </message>
    <message>
        <source>Hikiwake (draw)</source>
        <translation>Hikiwake (match nul)</translation>
    </message>
    <message>
        <source>Level at time-up: the bout is a draw</source>
        <translation>Égalité à la fin du temps : match nul</translation>
    </message>
    <message>
        <source>Ippon, 3 points</source>
        <translation>Ippon, 3 points</translation>
    </message>
    <message>
        <source>Waza-ari, 2 points</source>
        <translation>Waza-ari, 2 points</translation>
    </message>
    <message>
        <source>Yuko, 1 point</source>
        <translation>Yuko, 1 point</translation>
    </message>
    <message>
        <source>minus 1 point</source>
        <translation>moins 1 point</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 pénalité %2, catégorie %3</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Start or stop the clock</source>
        <translation>Démarrer ou arrêter le chrono</translation>
    </message>
    <message>
        <source>Start the clock</source>
        <translation>Démarrer le chrono</translation>
    </message>
    <message>
        <source>Stop the clock</source>
        <translation>Arrêter le chrono</translation>
    </message>
    <message>
        <source>Clock one second up</source>
        <translation>Chrono plus une seconde</translation>
    </message>
    <message>
        <source>Clock one second down</source>
        <translation>Chrono moins une seconde</translation>
    </message>
    <message>
        <source>Start the KO timer</source>
        <translation>Démarrer le chrono KO</translation>
    </message>
    <message>
        <source>Stop the KO timer</source>
        <translation>Arrêter le chrono KO</translation>
    </message>
    <message>
        <source>Start scoreboard</source>
        <translation>Ouvrir le tableau</translation>
    </message>
    <message>
        <source>Close scoreboard</source>
        <translation>Fermer le tableau</translation>
    </message>
    <message>
        <source>Set the field number</source>
        <translation>Régler le numéro d&apos;aire</translation>
    </message>
    <message>
        <source>Open or close setup</source>
        <translation>Ouvrir ou fermer les réglages</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Redo (second key)</source>
        <translation>Rétablir (deuxième touche)</translation>
    </message>
    <message>
        <source>Bout window</source>
        <translation>Fenêtre des rencontres</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Larger view</source>
        <translation>Affichage plus grand</translation>
    </message>
    <message>
        <source>Smaller view</source>
        <translation>Affichage plus petit</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Play the end of match sound</source>
        <translation>Jouer le son de fin de combat</translation>
    </message>
    <message>
        <source>Play the warning sound</source>
        <translation>Jouer le son d&apos;avertissement</translation>
    </message>
    <message>
        <source>Choose the end of match sound file</source>
        <translation>Choisir le son de fin de combat</translation>
    </message>
    <message>
        <source>Choose the warning sound file</source>
        <translation>Choisir le son d&apos;avertissement</translation>
    </message>
    <message>
        <source>Save the setup</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Mirror the control window</source>
        <translation>Inverser la fenêtre de commande</translation>
    </message>
    <message>
        <source>Mirror the scoreboard</source>
        <translation>Inverser le tableau</translation>
    </message>
    <message>
        <source>Match time, minutes</source>
        <translation>Temps de combat, minutes</translation>
    </message>
    <message>
        <source>Match time, seconds</source>
        <translation>Temps de combat, secondes</translation>
    </message>
    <message>
        <source>End of match sound file</source>
        <translation>Son de fin de combat</translation>
    </message>
    <message>
        <source>Warning sound file</source>
        <translation>Son d&apos;avertissement</translation>
    </message>
    <message>
        <source>Winning point gap</source>
        <translation>Écart de points gagnant</translation>
    </message>
    <message>
        <source>Scoreboard horizontal scale</source>
        <translation>Échelle horizontale du tableau</translation>
    </message>
    <message>
        <source>Scoreboard vertical scale</source>
        <translation>Échelle verticale du tableau</translation>
    </message>
    <message>
        <source>Scoreboard font scale</source>
        <translation>Échelle du texte du tableau</translation>
    </message>
    <message>
        <source>Opened scoreboard width</source>
        <translation>Largeur du tableau ouvert</translation>
    </message>
    <message>
        <source>Opened scoreboard height</source>
        <translation>Hauteur du tableau ouvert</translation>
    </message>
    <message>
        <source>Ao score</source>
        <translation>Score Ao</translation>
    </message>
    <message>
        <source>Aka score</source>
        <translation>Score Aka</translation>
    </message>
    <message>
        <source>Clock minutes</source>
        <translation>Chrono minutes</translation>
    </message>
    <message>
        <source>Clock tens of seconds</source>
        <translation>Chrono dizaines de secondes</translation>
    </message>
    <message>
        <source>Clock seconds</source>
        <translation>Chrono secondes</translation>
    </message>
    <message>
        <source>KO timer count</source>
        <translation>Compte du chrono KO</translation>
    </message>
    <message>
        <source>Change keyboard shortcuts...</source>
        <translation>Modifier les raccourcis clavier...</translation>
    </message>
    <message>
        <source>View size</source>
        <translation>Taille d&apos;affichage</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>%1 or S</source>
        <translation>%1 ou S</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, touche %2</translation>
    </message>
    <message>
        <source>Decision: Aka / Ao / Hikiwake</source>
        <translation>Décision : Aka / Ao / Hikiwake</translation>
    </message>
    <message>
        <source>Time is up with level scores and no Senshu: Match menu, Decision (%1, %2, %3).</source>
        <translation>Temps écoulé à égalité et sans Senshu : menu Combat, Décision (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Team match window</source>
        <translation>Fenêtre du combat par équipes</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Commencer le combat par équipes</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Commencer la rencontre supplémentaire</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Fermer le combat par équipes</translation>
    </message>
    <message>
        <source>The referees&apos; decision: %1.</source>
        <translation>La décision des arbitres : %1.</translation>
    </message>
</context>
<context>
    <name>WkfControls</name>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Design rules (two penalty categories)</source>
        <translation>Règles d&apos;origine (deux catégories de pénalités)</translation>
    </message>
    <message>
        <source>WKF 2026</source>
        <translation>WKF 2026</translation>
    </message>
    <message>
        <source>%1 penalty, one step (WKF)</source>
        <translation>%1 pénalité, un degré (WKF)</translation>
    </message>
    <message>
        <source>%1 penalty, one step back (WKF)</source>
        <translation>%1 pénalité, un degré en arrière (WKF)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 arbitrage vidéo</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 arbitrage vidéo : carton conservé</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 arbitrage vidéo : carton perdu</translation>
    </message>
    <message>
        <source>%1 medical time: start or stop</source>
        <translation>%1 temps médical : démarrer ou arrêter</translation>
    </message>
    <message>
        <source>%1 medical time: one minute more</source>
        <translation>%1 temps médical : une minute de plus</translation>
    </message>
    <message>
        <source>%1 medical time: end</source>
        <translation>%1 temps médical : terminer</translation>
    </message>
    <message>
        <source>%1 ten-second count: start or stop</source>
        <translation>%1 compte de dix secondes : démarrer ou arrêter</translation>
    </message>
    <message>
        <source>Senshu withdrawn (Torimasen)</source>
        <translation>Senshu retiré (Torimasen)</translation>
    </message>
    <message>
        <source>Rest as long as the bout</source>
        <translation>Repos de la durée du combat</translation>
    </message>
    <message>
        <source>Rest 5:00</source>
        <translation>Repos 5:00</translation>
    </message>
    <message>
        <source>End the rest</source>
        <translation>Terminer le repos</translation>
    </message>
    <message>
        <source>Senshu: none after Torimasen</source>
        <translation>Senshu : aucun après Torimasen</translation>
    </message>
    <message>
        <source>Senshu was withdrawn with less than 15 s left: nobody can be given it until the bout ends.</source>
        <translation>Senshu a été retiré à moins de 15 s de la fin : personne ne peut plus l&apos;obtenir avant la fin du combat.</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Repos %1</translation>
    </message>
    <message>
        <source>End the rest (%1)</source>
        <translation>Terminer le repos (%1)</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservé</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Médical</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>10 s</source>
        <translation>10 s</translation>
    </message>
</context>
<context>
    <name>kubord</name>
    <message>
        <source>CATEGORY 1</source>
        <translation>CATÉGORIE 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>CATÉGORIE 2</translation>
    </message>
</context>
<context>
    <name>plainfile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 dépasse %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
</context>
</TS>

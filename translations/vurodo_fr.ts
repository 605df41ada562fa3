<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Tavor Vurodo est fourni tel quel, sans garantie d'aucune sorte, expresse ou implicite. Les auteurs déclinent toute responsabilité pour toute perte ou tout dommage résultant de son utilisation. L'officiel de table reste responsable du score et du temps de chaque combat.</translation>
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
        <translation>Erreur d'enregistrement</translation>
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
        <translation>Numéro d'aire</translation>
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
        <translation>Signal d'alerte : bip</translation>
    </message>
    <message>
        <source>The warning sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Le fichier son d'alerte est inutilisable ; le bip intégré retentit à la place.</translation>
    </message>
    <message>
        <source>S key off</source>
        <translation>Touche S inactive</translation>
    </message>
    <message>
        <source>The S key does not start or stop the clock while the setup row is open.</source>
        <translation>La touche S ne démarre ni n'arrête le chrono tant que la ligne des réglages est ouverte.</translation>
    </message>
    <message>
        <source> only full numbers allowed !</source>
        <translation> seuls les nombres entiers sont permis !</translation>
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
</TS>

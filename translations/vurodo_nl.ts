<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Overfrm</name>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Programmed by :</source>
        <translation>Geprogrammeerd door :</translation>
    </message>
    <message>
        <source>The Tavor Vurodo developers</source>
        <translation>De ontwikkelaars van Tavor Vurodo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Tavor Vurodo is provided as is, without warranty of any kind, express or implied. The makers accept no liability for any loss or damage arising from its use. The table official remains responsible for the score and the time of every match.</source>
        <translation>Tavor Vurodo wordt geleverd zoals het is, zonder enige garantie, uitdrukkelijk of stilzwijgend. De makers aanvaarden geen aansprakelijkheid voor verlies of schade door het gebruik ervan. De tafelofficial blijft verantwoordelijk voor de score en de tijd van elke wedstrijd.</translation>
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
        <translation>Taal</translation>
    </message>
    <message>
        <source>Counts from the next start</source>
        <translation>Geldt vanaf de volgende start</translation>
    </message>
    <message>
        <source>Ini-file saved</source>
        <translation>Ini-bestand opgeslagen</translation>
    </message>
    <message>
        <source>Error saving</source>
        <translation>Fout bij opslaan</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Close setup</source>
        <translation>Sluit instellingen</translation>
    </message>
    <message>
        <source>Find soundfile</source>
        <translation>Geluidsbestand zoeken</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Geluidsbestanden (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Categ. 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Categ. 2</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>KO Timer</source>
        <translation>KO-klok</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Tijd resetten</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Extra tijd</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 seconden</translation>
    </message>
    <message>
        <source>Field number</source>
        <translation>Matnummer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Zet</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Nieuwe wedstrijd</translation>
    </message>
    <message>
        <source>External scorebord</source>
        <translation>Extern scorebord</translation>
    </message>
    <message>
        <source>Start Scoreboard</source>
        <translation>Scorebord starten</translation>
    </message>
    <message>
        <source>Close Scoreboard</source>
        <translation>Scorebord sluiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>End of match</source>
        <translation>Eindsignaal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Winner kumite by </source>
        <translation>Winst bij </translation>
    </message>
    <message>
        <source>points</source>
        <translation>pnt.</translation>
    </message>
    <message>
        <source>Mirror board</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>intern</translation>
    </message>
    <message>
        <source>external</source>
        <translation>extern</translation>
    </message>
    <message>
        <source>Scoreboard correction</source>
        <translation>Correctie scorebord</translation>
    </message>
    <message>
        <source>Horiz. scale</source>
        <translation>H-schaal</translation>
    </message>
    <message>
        <source>Vert.scale</source>
        <translation>V-schaal</translation>
    </message>
    <message>
        <source>Font scale</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Start external scoreboard</source>
        <translation>Extern scorebord starten</translation>
    </message>
    <message>
        <source>Close external scoreboard</source>
        <translation>Extern scorebord sluiten</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 seconden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Wedstrijd</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Geen geluid</translation>
    </message>
    <message>
        <source>No sound device or server: the signals are silent.</source>
        <translation>Geen geluidsapparaat of -server: de signalen klinken niet.</translation>
    </message>
    <message>
        <source>End signal: tone</source>
        <translation>Eindsignaal: toon</translation>
    </message>
    <message>
        <source>The end-of-match sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Het geluidsbestand voor het einde van de wedstrijd is onbruikbaar; de ingebouwde toon klinkt in plaats daarvan.</translation>
    </message>
    <message>
        <source>Warning signal: tone</source>
        <translation>Waarschuwing: toon</translation>
    </message>
    <message>
        <source>The warning sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Het geluidsbestand voor de waarschuwing is onbruikbaar; de ingebouwde toon klinkt in plaats daarvan.</translation>
    </message>
    <message>
        <source>S key off</source>
        <translation>S-toets uit</translation>
    </message>
    <message>
        <source>The S key does not start or stop the clock while the setup row is open.</source>
        <translation>De S-toets start of stopt de klok niet zolang de instellingenrij open is.</translation>
    </message>
    <message>
        <source> only full numbers allowed !</source>
        <translation> alleen hele getallen toegestaan !</translation>
    </message>
</context>
<context>
    <name>kubord</name>
    <message>
        <source>CATEGORY 1</source>
        <translation>CATEGORIE 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>CATEGORIE 2</translation>
    </message>
</context>
</TS>

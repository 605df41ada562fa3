<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Overfrm</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Programmed by :</source>
        <translation>Programmiert von:</translation>
    </message>
    <message>
        <source>The Tavor Vurodo developers</source>
        <translation>Die Entwickler von Tavor Vurodo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tavor Vurodo is provided as is, without warranty of any kind, express or implied. The makers accept no liability for any loss or damage arising from its use. The table official remains responsible for the score and the time of every match.</source>
        <translation>Tavor Vurodo wird ohne Gewähr bereitgestellt, ohne ausdrückliche oder stillschweigende Garantie jeglicher Art. Die Hersteller haften nicht für Verluste oder Schäden aus seiner Nutzung. Der Kampfrichter am Tisch bleibt für den Punktestand und die Zeit jedes Kampfes verantwortlich.</translation>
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
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Counts from the next start</source>
        <translation>Gilt ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Ini-file saved</source>
        <translation>Ini-Datei gespeichert</translation>
    </message>
    <message>
        <source>Error saving</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Close setup</source>
        <translation>Einst. schließen</translation>
    </message>
    <message>
        <source>Find soundfile</source>
        <translation>Tondatei suchen</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Tondateien (*.wav *.WAV)</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Kateg. 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Kateg. 2</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Start </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>KO Timer</source>
        <translation>KO-Uhr</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Zeit zurücksetzen</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Kampfzeit</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>Field number</source>
        <translation>Mattennummer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Neuer Kampf</translation>
    </message>
    <message>
        <source>External scorebord</source>
        <translation>Externe Anzeige</translation>
    </message>
    <message>
        <source>Start Scoreboard</source>
        <translation>Anzeige starten</translation>
    </message>
    <message>
        <source>Close Scoreboard</source>
        <translation>Anzeige schließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>End of match</source>
        <translation>Kampfende</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Winner kumite by </source>
        <translation>Sieg bei </translation>
    </message>
    <message>
        <source>points</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Mirror board</source>
        <translation>Spiegeln</translation>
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
        <translation>Anzeigekorrektur</translation>
    </message>
    <message>
        <source>Horiz. scale</source>
        <translation>Horiz. Skala</translation>
    </message>
    <message>
        <source>Vert.scale</source>
        <translation>Vert. Skala</translation>
    </message>
    <message>
        <source>Font scale</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Start external scoreboard</source>
        <translation>Externe Anzeige starten</translation>
    </message>
    <message>
        <source>Close external scoreboard</source>
        <translation>Externe Anzeige schließen</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <source>No sound device or server: the signals are silent.</source>
        <translation>Kein Tongerät und kein Tonserver: die Signale bleiben stumm.</translation>
    </message>
    <message>
        <source>End signal: tone</source>
        <translation>Endsignal: Ton</translation>
    </message>
    <message>
        <source>The end-of-match sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Die Tondatei für das Kampfende ist nicht nutzbar; stattdessen erklingt der eingebaute Ton.</translation>
    </message>
    <message>
        <source>Warning signal: tone</source>
        <translation>Warnsignal: Ton</translation>
    </message>
    <message>
        <source>The warning sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>Die Tondatei für die Warnung ist nicht nutzbar; stattdessen erklingt der eingebaute Ton.</translation>
    </message>
    <message>
        <source>S key off</source>
        <translation>S-Taste aus</translation>
    </message>
    <message>
        <source>The S key does not start or stop the clock while the setup row is open.</source>
        <translation>Die S-Taste startet und stoppt die Uhr nicht, solange die Einstellungszeile offen ist.</translation>
    </message>
    <message>
        <source> only full numbers allowed !</source>
        <translation> nur ganze Zahlen erlaubt !</translation>
    </message>
</context>
<context>
    <name>kubord</name>
    <message>
        <source>CATEGORY 1</source>
        <translation>KATEGORIE 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>KATEGORIE 2</translation>
    </message>
</context>
</TS>

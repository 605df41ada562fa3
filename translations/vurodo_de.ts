<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackgroundSaves</name>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>BoutWindow</name>
    <message>
        <source>Bout</source>
        <translation>Begegnung</translation>
    </message>
    <message>
        <source>On the mat</source>
        <translation>Auf der Matte</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>Verein oder Ländercode (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Aka name</source>
        <translation>Name Aka</translation>
    </message>
    <message>
        <source>Aka club/country</source>
        <translation>Verein/Land Aka</translation>
    </message>
    <message>
        <source>Ao name</source>
        <translation>Name Ao</translation>
    </message>
    <message>
        <source>Ao club/country</source>
        <translation>Verein/Land Ao</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show the names on both windows and load the category&apos;s time into the match time entries</source>
        <translation>Namen in beiden Fenstern zeigen und die Zeit der Kategorie als Kampfzeit übernehmen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Auslosung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Import draw...</source>
        <translation>Auslosung importieren...</translation>
    </message>
    <message>
        <source>Load selected bout</source>
        <translation>Gewählte Begegnung laden</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Nächste Begegnung</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Kampfzeit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The category whose time the program loads when it starts</source>
        <translation>Die Kategorie, deren Zeit beim Start geladen wird</translation>
    </message>
    <message>
        <source>At start-up:</source>
        <translation>Beim Start:</translation>
    </message>
    <message>
        <source>Import draw</source>
        <translation>Auslosung importieren</translation>
    </message>
    <message>
        <source>Draw (*.csv *.txt)</source>
        <translation>Auslosung (*.csv *.txt)</translation>
    </message>
    <message>
        <source>none (1:30)</source>
        <translation>keine (1:30)</translation>
    </message>
    <message>
        <source>The draw was not loaded:
</source>
        <translation>Die Auslosung wurde nicht geladen:
</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategorie %1</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>Zeile %1: Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>Zeile %1: ein Feld in Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>line %1: not UTF-8 text (save the file as UTF-8)</source>
        <translation>Zeile %1: kein UTF-8-Text (die Datei als UTF-8 speichern)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club</source>
        <translation>Zeile 1: die Kopfzeile braucht sechs Spalten: Begegnung, Kategorie, Name aka, Verein aka, Name ao, Verein ao</translation>
    </message>
    <message>
        <source>%1 columns, six are needed</source>
        <translation>%1 Spalten, sechs sind nötig</translation>
    </message>
    <message>
        <source>%1 columns, six are needed (a name with a comma needs double quotes)</source>
        <translation>%1 Spalten, sechs sind nötig (ein Name mit Komma braucht doppelte Anführungszeichen)</translation>
    </message>
    <message>
        <source>no Aka name</source>
        <translation>kein Name für Aka</translation>
    </message>
    <message>
        <source>no Ao name</source>
        <translation>kein Name für Ao</translation>
    </message>
    <message>
        <source>and %1 more rows with errors</source>
        <translation>und %1 weitere Zeilen mit Fehlern</translation>
    </message>
    <message>
        <source>the file holds no bouts below its header row</source>
        <translation>die Datei enthält unter der Kopfzeile keine Begegnungen</translation>
    </message>
    <message>
        <source>line %1: a draw holds at most %2 bouts</source>
        <translation>Zeile %1: eine Auslosung enthält höchstens %2 Begegnungen</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; a draw is far smaller</source>
        <translation>die Datei ist größer als %1 MB; eine Auslosung ist weit kleiner</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>ein Feld länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 columns, %2 at most (a name with a comma needs double quotes)</source>
        <translation>%1 Spalten, höchstens %2 (ein Name mit Komma braucht doppelte Anführungszeichen)</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>Not saved at last close</source>
        <translation>Beim letzten Beenden nicht gespeichert</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Einstellungen nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>HallBoard</name>
    <message>
        <source>Tavor Vurodo Scoreboard</source>
        <translation>Tavor Vurodo Anzeigetafel</translation>
    </message>
    <message>
        <source>8-point lead</source>
        <translation>8 Punkte Vorsprung</translation>
    </message>
    <message>
        <source>On points</source>
        <translation>Nach Punkten</translation>
    </message>
    <message>
        <source>More Ippon</source>
        <translation>Mehr Ippon</translation>
    </message>
    <message>
        <source>More Waza-ari</source>
        <translation>Mehr Waza-ari</translation>
    </message>
    <message>
        <source>Video review %1</source>
        <translation>Videobeweis %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>Next: %1 – %2</source>
        <translation>Als Nächstes: %1 – %2</translation>
    </message>
    <message>
        <source>Medical %1</source>
        <translation>Medizinisch %1</translation>
    </message>
    <message>
        <source>Count %1</source>
        <translation>Zählen %1</translation>
    </message>
    <message>
        <source>Bout %1/%2</source>
        <translation>Begegnung %1/%2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Zusatzbegegnung</translation>
    </message>
    <message>
        <source>Match decided</source>
        <translation>Kampf entschieden</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 Pkt.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Zusatz</translation>
    </message>
</context>
<context>
    <name>HallMat</name>
    <message>
        <source>Hall (MQTT)...</source>
        <translation>Halle (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: offline</source>
        <translation>Halle: offline</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 is not reached; the match goes on, and everything is sent once it is.</source>
        <translation>Der Broker der Halle %1:%2 ist nicht erreichbar; der Kampf geht weiter, alles wird gesendet, sobald er es ist.</translation>
    </message>
    <message>
        <source>Hall: queue not saved</source>
        <translation>Halle: Warteschlange nicht gespeichert</translation>
    </message>
    <message>
        <source>The hall&apos;s records cannot be written to disk (%1); each is kept until it is written or the hall has it.</source>
        <translation>Die Einträge für die Halle können nicht auf die Festplatte geschrieben werden (%1); jeder bleibt erhalten, bis er geschrieben ist oder die Halle ihn hat.</translation>
    </message>
    <message>
        <source>Hall: refused (password)</source>
        <translation>Halle: abgewiesen (Passwort)</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the user name or password; set them under Match &gt; Hall (MQTT)...</source>
        <translation>Der Broker der Halle %1:%2 hat Benutzername oder Passwort abgewiesen; sie werden unter Kampf &gt; Halle (MQTT)... gesetzt</translation>
    </message>
    <message>
        <source>Hall: refused (mat %1)</source>
        <translation>Halle: abgewiesen (Matte %1)</translation>
    </message>
    <message>
        <source>The hall broker does not let user &quot;%1&quot; publish as mat %2: check the field number, or the user under Match &gt; Hall (MQTT)...</source>
        <translation>Der Broker der Halle lässt Benutzer &quot;%1&quot; nicht als Matte %2 veröffentlichen: Mattennummer prüfen, oder den Benutzer unter Kampf &gt; Halle (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused</source>
        <translation>Halle: abgewiesen</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the connection: %3</source>
        <translation>Der Broker der Halle %1:%2 hat die Verbindung abgewiesen: %3</translation>
    </message>
    <message>
        <source>Hall: no field number</source>
        <translation>Halle: keine Mattennummer</translation>
    </message>
    <message>
        <source>The mat appears in the hall once its field number is Set (or the scoreboard opens).</source>
        <translation>Die Matte erscheint in der Halle, sobald ihre Nummer gesetzt ist (oder die Anzeige öffnet).</translation>
    </message>
</context>
<context>
    <name>HallQueue</name>
    <message numerus="yes">
        <source>Hall: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Halle: %n Eintrag nicht nach %1 geschrieben</numerusform>
            <numerusform>Halle: %n Einträge nicht nach %1 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HallSettingsDialog</name>
    <message>
        <source>Hall (MQTT)</source>
        <translation>Halle (MQTT)</translation>
    </message>
    <message>
        <source>empty: not published</source>
        <translation>leer: nicht veröffentlichen</translation>
    </message>
    <message>
        <source>empty: the system&apos;s authorities</source>
        <translation>leer: die Zertifikate des Systems</translation>
    </message>
    <message>
        <source>Every mat of an event publishes its state to one MQTT broker; the hall page shows them all.</source>
        <translation>Jede Matte einer Veranstaltung sendet ihren Stand an einen MQTT-Broker; die Hallenseite zeigt alle.</translation>
    </message>
    <message>
        <source>Broker host</source>
        <translation>Broker-Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA-Datei</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Veranstaltung</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Journal: the results export was not finished</source>
        <translation>Protokoll: der Export der Ergebnisse wurde nicht beendet</translation>
    </message>
    <message numerus="yes">
        <source>Journal: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Protokoll: %n Eintrag nicht nach %1 geschrieben</numerusform>
            <numerusform>Protokoll: %n Einträge nicht nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Results written to %1 and %2 (matches: %3)</source>
        <translation>Ergebnisse in %1 und %2 geschrieben (Kämpfe: %3)</translation>
    </message>
    <message>
        <source>a second of the clock of a match not under way</source>
        <translation>eine Sekunde der Uhr eines Kampfes, der nicht läuft</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>Eintrag %1: %2</translation>
    </message>
</context>
<context>
    <name>JournalControls</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Match log...</source>
        <translation>Kampfprotokoll...</translation>
    </message>
    <message>
        <source>Export results...</source>
        <translation>Ergebnisse exportieren...</translation>
    </message>
    <message>
        <source>Restore interrupted match</source>
        <translation>Unterbrochenen Kampf wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Journal off: %1</source>
        <translation>Protokoll aus: %1</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Match (journal off)</source>
        <translation>Kampf (Protokoll aus)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The match was restored without the journal records that are damaged: %1 left out (the first: %2).</source>
        <translation>Der Kampf wurde ohne die beschädigten Einträge des Protokolls wiederhergestellt: %1 ausgelassen (der erste: %2).</translation>
    </message>
    <message>
        <source>Restore last match</source>
        <translation>Letzten Kampf wiederherstellen</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live view in a browser</source>
        <translation>Live-Ansicht im Browser</translation>
    </message>
</context>
<context>
    <name>MatchAction</name>
    <message>
        <source>%1 penalty cleared</source>
        <translation>%1 Strafe entfernt</translation>
    </message>
    <message>
        <source>%1 penalty</source>
        <translation>%1 Strafe</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3 cleared</source>
        <translation>%1 Strafe %2, Kategorie %3 entfernt</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 Strafe %2, Kategorie %3</translation>
    </message>
    <message>
        <source>%1 Senshu cleared</source>
        <translation>%1 Senshu entzogen</translation>
    </message>
    <message>
        <source>Clock started</source>
        <translation>Uhr gestartet</translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation>Uhr gestoppt</translation>
    </message>
    <message>
        <source>Clock +1 s</source>
        <translation>Uhr +1 s</translation>
    </message>
    <message>
        <source>Clock -1 s</source>
        <translation>Uhr -1 s</translation>
    </message>
    <message>
        <source>Clock at 0:15</source>
        <translation>Uhr bei 0:15</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Zeit zurücksetzen</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Neuer Kampf</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>KO timer started</source>
        <translation>KO-Uhr gestartet</translation>
    </message>
    <message>
        <source>KO timer stopped</source>
        <translation>KO-Uhr gestoppt</translation>
    </message>
    <message>
        <source>KO time out</source>
        <translation>KO-Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Scoreboard opened</source>
        <translation>Anzeige geöffnet</translation>
    </message>
    <message>
        <source>Scoreboard closed</source>
        <translation>Anzeige geschlossen</translation>
    </message>
    <message>
        <source>Field number set</source>
        <translation>Mattennummer gesetzt</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Einstellungen gesichert</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>End signal</source>
        <translation>Endsignal</translation>
    </message>
    <message>
        <source>Warning signal</source>
        <translation>Warnsignal</translation>
    </message>
    <message>
        <source>Names set</source>
        <translation>Namen gesetzt</translation>
    </message>
    <message>
        <source>Bout %1 of the draw</source>
        <translation>Begegnung %1 der Auslosung</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Nächste Begegnung</translation>
    </message>
    <message>
        <source>Team match started</source>
        <translation>Mannschaftskampf begonnen</translation>
    </message>
    <message>
        <source>%1 substitute in bout %2</source>
        <translation>%1 Ersatz in Begegnung %2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Zusatzbegegnung</translation>
    </message>
    <message>
        <source>Team match closed</source>
        <translation>Mannschaftskampf geschlossen</translation>
    </message>
    <message>
        <source>WKF rules</source>
        <translation>WKF-Regeln</translation>
    </message>
    <message>
        <source>Design rules</source>
        <translation>Ursprüngliche Regeln</translation>
    </message>
    <message>
        <source>%1 penalty back to %2</source>
        <translation>%1 Strafe zurück auf %2</translation>
    </message>
    <message>
        <source>%1 Shikkaku cleared</source>
        <translation>%1 Shikkaku aufgehoben</translation>
    </message>
    <message>
        <source>%1 Kiken cleared</source>
        <translation>%1 Kiken aufgehoben</translation>
    </message>
    <message>
        <source>%1 Senshu withdrawn (Torimasen)</source>
        <translation>%1 Senshu entzogen (Torimasen)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 Videobeweis</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 Videobeweis: Karte behalten</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 Videobeweis: Karte verloren</translation>
    </message>
    <message>
        <source>%1 medical time started</source>
        <translation>%1 Behandlungszeit gestartet</translation>
    </message>
    <message>
        <source>%1 medical time stopped</source>
        <translation>%1 Behandlungszeit angehalten</translation>
    </message>
    <message>
        <source>%1 medical time extended</source>
        <translation>%1 Behandlungszeit verlängert</translation>
    </message>
    <message>
        <source>%1 medical time ended</source>
        <translation>%1 Behandlungszeit beendet</translation>
    </message>
    <message>
        <source>%1 medical time up</source>
        <translation>%1 Behandlungszeit abgelaufen</translation>
    </message>
    <message>
        <source>%1 ten-second count</source>
        <translation>%1 Zehn-Sekunden-Zählung</translation>
    </message>
    <message>
        <source>%1 ten-second count stopped</source>
        <translation>%1 Zehn-Sekunden-Zählung angehalten</translation>
    </message>
    <message>
        <source>%1 ten-second count ran out</source>
        <translation>%1 Zehn-Sekunden-Zählung abgelaufen</translation>
    </message>
    <message>
        <source>Rest %1 started</source>
        <translation>Pause %1 gestartet</translation>
    </message>
    <message>
        <source>Rest stopped</source>
        <translation>Pause beendet</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Pause vorbei</translation>
    </message>
</context>
<context>
    <name>MatchLogWindow</name>
    <message>
        <source>Interrupted match restored</source>
        <translation>Unterbrochener Kampf wiederhergestellt</translation>
    </message>
    <message>
        <source>Match log</source>
        <translation>Kampfprotokoll</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Kampfzeit</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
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
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>the settings cannot be written in %1</source>
        <translation>die Einstellungen können nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>the settings would be larger than %1 and could not be read back</source>
        <translation>die Einstellungen wären größer als %1 und könnten nicht wieder gelesen werden</translation>
    </message>
    <message>
        <source>%1 does not answer: the settings in it are not used, and changes are not saved</source>
        <translation>%1 antwortet nicht: die Einstellungen darin werden nicht verwendet und Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: the settings in it are not used, and changes are not saved over it</source>
        <translation>%1: die Einstellungen darin werden nicht verwendet und Änderungen nicht darüber gespeichert</translation>
    </message>
    <message>
        <source>Settings: the last changes were not saved to %1</source>
        <translation>Einstellungen: die letzten Änderungen wurden nicht in %1 gespeichert</translation>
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
        <translation>Tastenkürzel ändern</translation>
    </message>
    <message>
        <source>Actions and their keys</source>
        <translation>Aktionen und ihre Tasten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Click a key field and press the new key. S always starts and stops the clock. A key taken from another action leaves it without one.</source>
        <translation>Ein Tastenfeld anklicken und die neue Taste drücken. S startet und stoppt immer die Uhr. Eine Taste, die einer anderen Aktion genommen wird, lässt diese ohne Taste.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Key for %1</source>
        <translation>Taste für %1</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; still has no key.</source>
        <translation>%1 startet und stoppt immer die Uhr und kann keiner anderen Aktion zugewiesen werden. &quot;%2&quot; hat weiterhin keine Taste.</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; keeps its key %3.</source>
        <translation>%1 startet und stoppt immer die Uhr und kann keiner anderen Aktion zugewiesen werden. &quot;%2&quot; behält seine Taste %3.</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>%1: keyboard shortcuts</source>
        <translation>%1: Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys and their actions</source>
        <translation>Tasten und ihre Aktionen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Change keys...</source>
        <translation>Tasten ändern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save keyboard shortcuts</source>
        <translation>Tastenkürzel speichern</translation>
    </message>
    <message>
        <source>the sheet cannot be drawn</source>
        <translation>die Übersicht kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The keyboard shortcuts were not saved.</source>
        <translation>Die Tastenkürzel wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>StateLimits</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 %2 holds a control character</source>
        <translation>%1 %2 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the clock %1 is not one the clock can show</source>
        <translation>die Uhr %1 kann die Uhr nicht zeigen</translation>
    </message>
    <message>
        <source>%1&apos;s score %2 is not within %3-%4</source>
        <translation>der Punktestand %2 von %1 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>Aka&apos;s name</source>
        <translation>der Name von Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s name</source>
        <translation>der Name von Ao</translation>
    </message>
    <message>
        <source>Aka&apos;s club</source>
        <translation>der Verein von Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s club</source>
        <translation>der Verein von Ao</translation>
    </message>
    <message>
        <source>the KO count %1 is not within 00-%2</source>
        <translation>die KO-Zählung %1 liegt nicht zwischen 00 und %2</translation>
    </message>
    <message>
        <source>the field number %1 is not up to %2 digits</source>
        <translation>die Mattennummer %1 hat mehr als %2 Ziffern</translation>
    </message>
    <message>
        <source>the match time %1 is not one the entries hold</source>
        <translation>die Kampfzeit %1 passt nicht in die Eingabefelder</translation>
    </message>
    <message>
        <source>the bout number</source>
        <translation>die Begegnungsnummer</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>die Kategorie</translation>
    </message>
    <message>
        <source>the decision %1 is unknown</source>
        <translation>die Entscheidung %1 ist unbekannt</translation>
    </message>
    <message>
        <source>the team match</source>
        <translation>der Mannschaftskampf</translation>
    </message>
    <message>
        <source>%1 has bouts or members beyond its limits</source>
        <translation>%1 hat Begegnungen oder Mitglieder jenseits der Grenzen</translation>
    </message>
    <message>
        <source>%1 has an unknown stage or winner</source>
        <translation>%1 hat einen unbekannten Stand oder Sieger</translation>
    </message>
    <message>
        <source>%1 has a bout result beyond its limits</source>
        <translation>%1 hat ein Begegnungsergebnis jenseits der Grenzen</translation>
    </message>
    <message>
        <source>a name in the team match</source>
        <translation>ein Name im Mannschaftskampf</translation>
    </message>
    <message>
        <source>%1 %2 is not within %3-%4</source>
        <translation>%1 %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>%1&apos;s video review cards</source>
        <translation>Videobeweis-Karten von %1</translation>
    </message>
    <message>
        <source>%1&apos;s medical time</source>
        <translation>Behandlungszeit von %1</translation>
    </message>
    <message>
        <source>%1&apos;s ten-second count</source>
        <translation>Zehn-Sekunden-Zählung von %1</translation>
    </message>
    <message>
        <source>%1&apos;s video review outcome %2 is unknown</source>
        <translation>Ergebnis %2 des Videobeweises von %1 ist unbekannt</translation>
    </message>
    <message>
        <source>the video review&apos;s seconds</source>
        <translation>die Sekunden des Videobeweises</translation>
    </message>
    <message>
        <source>the rest&apos;s seconds</source>
        <translation>die Sekunden der Pause</translation>
    </message>
    <message>
        <source>the round</source>
        <translation>die Runde</translation>
    </message>
    <message>
        <source>Aka on deck</source>
        <translation>Aka als Nächstes</translation>
    </message>
    <message>
        <source>Ao on deck</source>
        <translation>Ao als Nächstes</translation>
    </message>
</context>
<context>
    <name>TeamControls</name>
    <message>
        <source>Team match...</source>
        <translation>Mannschaftskampf...</translation>
    </message>
    <message>
        <source>Two teams bout after bout: the fighting orders and the team score</source>
        <translation>Zwei Mannschaften Begegnung um Begegnung: die Kampfreihenfolgen und der Mannschaftsstand</translation>
    </message>
</context>
<context>
    <name>TeamMatch</name>
    <message>
        <source>A team match has 1 to %1 bouts.</source>
        <translation>Ein Mannschaftskampf hat 1 bis %1 Begegnungen.</translation>
    </message>
    <message>
        <source>The category or the match number is too long.</source>
        <translation>Die Kategorie oder die Kampfnummer ist zu lang.</translation>
    </message>
    <message>
        <source>The %1 team has no name.</source>
        <translation>Die %1-Mannschaft hat keinen Namen.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s name or club is too long.</source>
        <translation>Name oder Verein der %1-Mannschaft ist zu lang.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s order has %2 fighters for %3 bouts.</source>
        <translation>Die Reihenfolge der %1-Mannschaft hat %2 Kämpfer für %3 Begegnungen.</translation>
    </message>
    <message>
        <source>The %1 team has more than %2 reserves.</source>
        <translation>Die %1-Mannschaft hat mehr als %2 Reserven.</translation>
    </message>
    <message>
        <source>The %1 team has no fighter for bout %2.</source>
        <translation>Die %1-Mannschaft hat keinen Kämpfer für Begegnung %2.</translation>
    </message>
    <message>
        <source>The %1 team has a name that is too long.</source>
        <translation>Die %1-Mannschaft hat einen zu langen Namen.</translation>
    </message>
    <message>
        <source>The %1 team names %2 twice.</source>
        <translation>Die %1-Mannschaft nennt %2 zweimal.</translation>
    </message>
</context>
<context>
    <name>TeamWindow</name>
    <message>
        <source>Team match</source>
        <translation>Mannschaftskampf</translation>
    </message>
    <message>
        <source>Team match from the draw</source>
        <translation>Mannschaftskampf aus der Auslosung</translation>
    </message>
    <message>
        <source>Take from the draw</source>
        <translation>Aus der Auslosung übernehmen</translation>
    </message>
    <message>
        <source>A draw with a team column, imported in the Bout window, offers its team matches here.</source>
        <translation>Eine Auslosung mit Mannschaftsspalte, im Fenster Begegnung importiert, bietet hier ihre Mannschaftskämpfe an.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Kind of team</source>
        <translation>Art der Mannschaft</translation>
    </message>
    <message>
        <source>Men: 5 bouts</source>
        <translation>Herren: 5 Begegnungen</translation>
    </message>
    <message>
        <source>Women: 3 bouts</source>
        <translation>Damen: 3 Begegnungen</translation>
    </message>
    <message>
        <source>Mixed: 4 bouts</source>
        <translation>Gemischt: 4 Begegnungen</translation>
    </message>
    <message>
        <source>Mixed: 6 bouts</source>
        <translation>Gemischt: 6 Begegnungen</translation>
    </message>
    <message>
        <source>Number of bouts</source>
        <translation>Anzahl der Begegnungen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Round robin: every bout is fought</source>
        <translation>Jeder gegen jeden: jede Begegnung wird gekämpft</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Bouts</source>
        <translation>Begegnungen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Mannschaften</translation>
    </message>
    <message>
        <source>Aka team name</source>
        <translation>Name der Aka-Mannschaft</translation>
    </message>
    <message>
        <source>Aka team club or country</source>
        <translation>Verein oder Land der Aka-Mannschaft</translation>
    </message>
    <message>
        <source>Ao team name</source>
        <translation>Name der Ao-Mannschaft</translation>
    </message>
    <message>
        <source>Ao team club or country</source>
        <translation>Verein oder Land der Ao-Mannschaft</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>Verein oder Ländercode (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Fighting order</source>
        <translation>Kampfreihenfolge</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Ersatz</translation>
    </message>
    <message>
        <source>Substitute in the selected bout</source>
        <translation>Ersatz in der gewählten Begegnung</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Zusatzbegegnung</translation>
    </message>
    <message>
        <source>Aka fighter of the extra bout</source>
        <translation>Aka-Kämpfer der Zusatzbegegnung</translation>
    </message>
    <message>
        <source>Ao fighter of the extra bout</source>
        <translation>Ao-Kämpfer der Zusatzbegegnung</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Zusatzbegegnung beginnen</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Mannschaftskampf beginnen</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Nächste Begegnung</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Mannschaftskampf schließen</translation>
    </message>
    <message>
        <source>Back to single bouts; the team match stays in the journal</source>
        <translation>Zurück zu einzelnen Begegnungen; der Mannschaftskampf bleibt im Protokoll</translation>
    </message>
    <message>
        <source>(the match time as set)</source>
        <translation>(die eingestellte Kampfzeit)</translation>
    </message>
    <message>
        <source>Bout %1</source>
        <translation>Begegnung %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserve %1</translation>
    </message>
    <message>
        <source>on the mat</source>
        <translation>auf der Matte</translation>
    </message>
    <message>
        <source>victories %1:%2, points %3:%4</source>
        <translation>Siege %1:%2, Punkte %3:%4</translation>
    </message>
    <message>
        <source>Extra bout; %1</source>
        <translation>Zusatzbegegnung; %1</translation>
    </message>
    <message>
        <source>Bout %1/%2; %3</source>
        <translation>Begegnung %1/%2; %3</translation>
    </message>
    <message>
        <source>Match decided: %1 wins; the bouts left are not fought.</source>
        <translation>Kampf entschieden: %1 gewinnt; die übrigen Begegnungen entfallen.</translation>
    </message>
    <message>
        <source>Match over: %1 wins.</source>
        <translation>Kampf vorbei: %1 gewinnt.</translation>
    </message>
    <message>
        <source>Match over: level.</source>
        <translation>Kampf vorbei: unentschieden.</translation>
    </message>
    <message>
        <source>Level on victories and points: each team chooses a fighter for the extra bout.</source>
        <translation>Gleich bei Siegen und Punkten: jede Mannschaft wählt einen Kämpfer für die Zusatzbegegnung.</translation>
    </message>
    <message>
        <source>%1: %2 - %3, %4 bouts</source>
        <translation>%1: %2 - %3, %4 Begegnungen</translation>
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
    <message>
        <source>Bout...</source>
        <translation>Begegnung...</translation>
    </message>
    <message>
        <source>Names, categories and the draw</source>
        <translation>Namen, Kategorien und Auslosung</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Nächste Begegnung</translation>
    </message>
    <message>
        <source>Load the next bout of the draw and reset the match</source>
        <translation>Nächste Begegnung der Auslosung laden und den Kampf zurücksetzen</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Hantei: Aka wins</source>
        <translation>Hantei: Aka gewinnt</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Aka</source>
        <translation>Gleichstand bei Zeitende: die Kampfrichter geben die Begegnung Aka</translation>
    </message>
    <message>
        <source>Hantei: Ao wins</source>
        <translation>Hantei: Ao gewinnt</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Ao</source>
        <translation>Gleichstand bei Zeitende: die Kampfrichter geben die Begegnung Ao</translation>
    </message>
    <message>
        <source>Hikiwake (draw)</source>
        <translation>Hikiwake (unentschieden)</translation>
    </message>
    <message>
        <source>Level at time-up: the bout is a draw</source>
        <translation>Gleichstand bei Zeitende: die Begegnung ist unentschieden</translation>
    </message>
    <message>
        <source>Ippon, 3 points</source>
        <translation>Ippon, 3 Punkte</translation>
    </message>
    <message>
        <source>Waza-ari, 2 points</source>
        <translation>Waza-ari, 2 Punkte</translation>
    </message>
    <message>
        <source>Yuko, 1 point</source>
        <translation>Yuko, 1 Punkt</translation>
    </message>
    <message>
        <source>minus 1 point</source>
        <translation>minus 1 Punkt</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 Strafe %2, Kategorie %3</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Start or stop the clock</source>
        <translation>Uhr starten oder stoppen</translation>
    </message>
    <message>
        <source>Start the clock</source>
        <translation>Uhr starten</translation>
    </message>
    <message>
        <source>Stop the clock</source>
        <translation>Uhr stoppen</translation>
    </message>
    <message>
        <source>Clock one second up</source>
        <translation>Uhr eine Sekunde vor</translation>
    </message>
    <message>
        <source>Clock one second down</source>
        <translation>Uhr eine Sekunde zurück</translation>
    </message>
    <message>
        <source>Start the KO timer</source>
        <translation>KO-Uhr starten</translation>
    </message>
    <message>
        <source>Stop the KO timer</source>
        <translation>KO-Uhr stoppen</translation>
    </message>
    <message>
        <source>Start scoreboard</source>
        <translation>Anzeigetafel starten</translation>
    </message>
    <message>
        <source>Close scoreboard</source>
        <translation>Anzeigetafel schließen</translation>
    </message>
    <message>
        <source>Set the field number</source>
        <translation>Feldnummer setzen</translation>
    </message>
    <message>
        <source>Open or close setup</source>
        <translation>Einstellungen öffnen oder schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo (second key)</source>
        <translation>Wiederholen (zweite Taste)</translation>
    </message>
    <message>
        <source>Bout window</source>
        <translation>Begegnungsfenster</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Larger view</source>
        <translation>Größere Ansicht</translation>
    </message>
    <message>
        <source>Smaller view</source>
        <translation>Kleinere Ansicht</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Play the end of match sound</source>
        <translation>Endsignal abspielen</translation>
    </message>
    <message>
        <source>Play the warning sound</source>
        <translation>Warnsignal abspielen</translation>
    </message>
    <message>
        <source>Choose the end of match sound file</source>
        <translation>Tondatei für das Ende wählen</translation>
    </message>
    <message>
        <source>Choose the warning sound file</source>
        <translation>Tondatei für die Warnung wählen</translation>
    </message>
    <message>
        <source>Save the setup</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Mirror the control window</source>
        <translation>Steuerfenster spiegeln</translation>
    </message>
    <message>
        <source>Mirror the scoreboard</source>
        <translation>Anzeigetafel spiegeln</translation>
    </message>
    <message>
        <source>Match time, minutes</source>
        <translation>Kampfzeit, Minuten</translation>
    </message>
    <message>
        <source>Match time, seconds</source>
        <translation>Kampfzeit, Sekunden</translation>
    </message>
    <message>
        <source>End of match sound file</source>
        <translation>Tondatei Ende</translation>
    </message>
    <message>
        <source>Warning sound file</source>
        <translation>Tondatei Warnung</translation>
    </message>
    <message>
        <source>Winning point gap</source>
        <translation>Siegabstand in Punkten</translation>
    </message>
    <message>
        <source>Scoreboard horizontal scale</source>
        <translation>Anzeigetafel, waagerechte Skala</translation>
    </message>
    <message>
        <source>Scoreboard vertical scale</source>
        <translation>Anzeigetafel, senkrechte Skala</translation>
    </message>
    <message>
        <source>Scoreboard font scale</source>
        <translation>Anzeigetafel, Schriftgröße</translation>
    </message>
    <message>
        <source>Opened scoreboard width</source>
        <translation>Breite der geöffneten Anzeigetafel</translation>
    </message>
    <message>
        <source>Opened scoreboard height</source>
        <translation>Höhe der geöffneten Anzeigetafel</translation>
    </message>
    <message>
        <source>Ao score</source>
        <translation>Punkte Ao</translation>
    </message>
    <message>
        <source>Aka score</source>
        <translation>Punkte Aka</translation>
    </message>
    <message>
        <source>Clock minutes</source>
        <translation>Uhr Minuten</translation>
    </message>
    <message>
        <source>Clock tens of seconds</source>
        <translation>Uhr Zehnersekunden</translation>
    </message>
    <message>
        <source>Clock seconds</source>
        <translation>Uhr Sekunden</translation>
    </message>
    <message>
        <source>KO timer count</source>
        <translation>KO-Uhr Zählung</translation>
    </message>
    <message>
        <source>Change keyboard shortcuts...</source>
        <translation>Tastenkürzel ändern...</translation>
    </message>
    <message>
        <source>View size</source>
        <translation>Ansichtsgröße</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>%1 or S</source>
        <translation>%1 oder S</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, Taste %2</translation>
    </message>
    <message>
        <source>Decision: Aka / Ao / Hikiwake</source>
        <translation>Entscheidung: Aka / Ao / Hikiwake</translation>
    </message>
    <message>
        <source>Time is up with level scores and no Senshu: Match menu, Decision (%1, %2, %3).</source>
        <translation>Zeit abgelaufen bei Gleichstand und ohne Senshu: Menü Kampf, Entscheidung (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Team match window</source>
        <translation>Fenster Mannschaftskampf</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Mannschaftskampf beginnen</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Zusatzbegegnung beginnen</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Mannschaftskampf schließen</translation>
    </message>
    <message>
        <source>The referees&apos; decision: %1.</source>
        <translation>Die Entscheidung der Kampfrichter: %1.</translation>
    </message>
</context>
<context>
    <name>WkfControls</name>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Design rules (two penalty categories)</source>
        <translation>Ursprüngliche Regeln (zwei Strafkategorien)</translation>
    </message>
    <message>
        <source>WKF 2026</source>
        <translation>WKF 2026</translation>
    </message>
    <message>
        <source>%1 penalty, one step (WKF)</source>
        <translation>%1 Strafe, eine Stufe (WKF)</translation>
    </message>
    <message>
        <source>%1 penalty, one step back (WKF)</source>
        <translation>%1 Strafe, eine Stufe zurück (WKF)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 Videobeweis</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 Videobeweis: Karte behalten</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 Videobeweis: Karte verloren</translation>
    </message>
    <message>
        <source>%1 medical time: start or stop</source>
        <translation>%1 Behandlungszeit: starten oder anhalten</translation>
    </message>
    <message>
        <source>%1 medical time: one minute more</source>
        <translation>%1 Behandlungszeit: eine Minute mehr</translation>
    </message>
    <message>
        <source>%1 medical time: end</source>
        <translation>%1 Behandlungszeit: beenden</translation>
    </message>
    <message>
        <source>%1 ten-second count: start or stop</source>
        <translation>%1 Zehn-Sekunden-Zählung: starten oder anhalten</translation>
    </message>
    <message>
        <source>Senshu withdrawn (Torimasen)</source>
        <translation>Senshu entzogen (Torimasen)</translation>
    </message>
    <message>
        <source>Rest as long as the bout</source>
        <translation>Pause so lang wie der Kampf</translation>
    </message>
    <message>
        <source>Rest 5:00</source>
        <translation>Pause 5:00</translation>
    </message>
    <message>
        <source>End the rest</source>
        <translation>Pause beenden</translation>
    </message>
    <message>
        <source>Senshu: none after Torimasen</source>
        <translation>Senshu: keins nach Torimasen</translation>
    </message>
    <message>
        <source>Senshu was withdrawn with less than 15 s left: nobody can be given it until the bout ends.</source>
        <translation>Senshu wurde mit weniger als 15 s Restzeit entzogen: bis zum Ende des Kampfes kann es niemand mehr erhalten.</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <source>End the rest (%1)</source>
        <translation>Pause beenden (%1)</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Ärztlich</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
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
        <translation>KATEGORIE 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>KATEGORIE 2</translation>
    </message>
</context>
<context>
    <name>plainfile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 ist größer als %2</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BackgroundSaves</name>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 is niet opgeslagen</translation>
    </message>
</context>
<context>
    <name>BoutWindow</name>
    <message>
        <source>Bout</source>
        <translation>Partij</translation>
    </message>
    <message>
        <source>On the mat</source>
        <translation>Op de mat</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>club of landcode (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Aka name</source>
        <translation>Naam Aka</translation>
    </message>
    <message>
        <source>Aka club/country</source>
        <translation>Club/land Aka</translation>
    </message>
    <message>
        <source>Ao name</source>
        <translation>Naam Ao</translation>
    </message>
    <message>
        <source>Ao club/country</source>
        <translation>Club/land Ao</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Show the names on both windows and load the category&apos;s time into the match time entries</source>
        <translation>Toon de namen in beide vensters en zet de tijd van de categorie in de wedstrijdtijd</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Loting</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Import draw...</source>
        <translation>Loting importeren...</translation>
    </message>
    <message>
        <source>Load selected bout</source>
        <translation>Gekozen partij laden</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Volgende partij</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Wedstrijdtijd</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The category whose time the program loads when it starts</source>
        <translation>De categorie waarvan de tijd bij het starten wordt geladen</translation>
    </message>
    <message>
        <source>At start-up:</source>
        <translation>Bij het starten:</translation>
    </message>
    <message>
        <source>Import draw</source>
        <translation>Loting importeren</translation>
    </message>
    <message>
        <source>Draw (*.csv *.txt)</source>
        <translation>Loting (*.csv *.txt)</translation>
    </message>
    <message>
        <source>none (1:30)</source>
        <translation>geen (1:30)</translation>
    </message>
    <message>
        <source>The draw was not loaded:
</source>
        <translation>De loting is niet geladen:
</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categorie %1</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>regel %1: tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>regel %1: een veld tussen aanhalingstekens wordt niet gesloten</translation>
    </message>
    <message>
        <source>line %1: not UTF-8 text (save the file as UTF-8)</source>
        <translation>regel %1: geen UTF-8-tekst (sla het bestand op als UTF-8)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club</source>
        <translation>regel 1: de kopregel heeft zes kolommen nodig: partij, categorie, naam aka, club aka, naam ao, club ao</translation>
    </message>
    <message>
        <source>%1 columns, six are needed</source>
        <translation>%1 kolommen, er zijn er zes nodig</translation>
    </message>
    <message>
        <source>%1 columns, six are needed (a name with a comma needs double quotes)</source>
        <translation>%1 kolommen, er zijn er zes nodig (een naam met een komma moet tussen dubbele aanhalingstekens)</translation>
    </message>
    <message>
        <source>no Aka name</source>
        <translation>geen naam voor Aka</translation>
    </message>
    <message>
        <source>no Ao name</source>
        <translation>geen naam voor Ao</translation>
    </message>
    <message>
        <source>and %1 more rows with errors</source>
        <translation>en nog %1 regels met fouten</translation>
    </message>
    <message>
        <source>the file holds no bouts below its header row</source>
        <translation>het bestand bevat geen partijen onder de kopregel</translation>
    </message>
    <message>
        <source>line %1: a draw holds at most %2 bouts</source>
        <translation>regel %1: een loting bevat hoogstens %2 partijen</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; a draw is far smaller</source>
        <translation>het bestand is groter dan %1 MB; een loting is veel kleiner</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>een veld langer dan %1 tekens</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kan niet gelezen worden: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 columns, %2 at most (a name with a comma needs double quotes)</source>
        <translation>%1 kolommen, hoogstens %2 (een naam met een komma moet tussen dubbele aanhalingstekens)</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>Not saved at last close</source>
        <translation>Niet opgeslagen bij laatste afsluiten</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Instellingen niet opgeslagen</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Instellingen niet opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>HallBoard</name>
    <message>
        <source>Tavor Vurodo Scoreboard</source>
        <translation>Tavor Vurodo scorebord</translation>
    </message>
    <message>
        <source>8-point lead</source>
        <translation>8 punten voorsprong</translation>
    </message>
    <message>
        <source>On points</source>
        <translation>Op punten</translation>
    </message>
    <message>
        <source>More Ippon</source>
        <translation>Meer Ippon</translation>
    </message>
    <message>
        <source>More Waza-ari</source>
        <translation>Meer Waza-ari</translation>
    </message>
    <message>
        <source>Video review %1</source>
        <translation>Videoreview %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Rust %1</translation>
    </message>
    <message>
        <source>Next: %1 – %2</source>
        <translation>Volgende: %1 – %2</translation>
    </message>
    <message>
        <source>Medical %1</source>
        <translation>Medisch %1</translation>
    </message>
    <message>
        <source>Count %1</source>
        <translation>Telling %1</translation>
    </message>
    <message>
        <source>Bout %1/%2</source>
        <translation>Partij %1/%2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Extra partij</translation>
    </message>
    <message>
        <source>Match decided</source>
        <translation>Wedstrijd beslist</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 ptn</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
</context>
<context>
    <name>HallMat</name>
    <message>
        <source>Hall (MQTT)...</source>
        <translation>Hal (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: offline</source>
        <translation>Hal: offline</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 is not reached; the match goes on, and everything is sent once it is.</source>
        <translation>De broker van de hal %1:%2 is niet bereikbaar; de wedstrijd gaat door en alles wordt verstuurd zodra hij dat is.</translation>
    </message>
    <message>
        <source>Hall: queue not saved</source>
        <translation>Hal: wachtrij niet opgeslagen</translation>
    </message>
    <message>
        <source>The hall&apos;s records cannot be written to disk (%1); each is kept until it is written or the hall has it.</source>
        <translation>De records voor de hal kunnen niet naar schijf worden geschreven (%1); elk wordt bewaard tot het geschreven is of de hal het heeft.</translation>
    </message>
    <message>
        <source>Hall: refused (password)</source>
        <translation>Hal: geweigerd (wachtwoord)</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the user name or password; set them under Match &gt; Hall (MQTT)...</source>
        <translation>De broker van de hal %1:%2 weigerde de gebruikersnaam of het wachtwoord; stel ze in onder Wedstrijd &gt; Hal (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused (mat %1)</source>
        <translation>Hal: geweigerd (mat %1)</translation>
    </message>
    <message>
        <source>The hall broker does not let user &quot;%1&quot; publish as mat %2: check the field number, or the user under Match &gt; Hall (MQTT)...</source>
        <translation>De broker van de hal laat gebruiker &quot;%1&quot; niet publiceren als mat %2: controleer het matnummer, of de gebruiker onder Wedstrijd &gt; Hal (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused</source>
        <translation>Hal: geweigerd</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the connection: %3</source>
        <translation>De broker van de hal %1:%2 weigerde de verbinding: %3</translation>
    </message>
    <message>
        <source>Hall: no field number</source>
        <translation>Hal: geen matnummer</translation>
    </message>
    <message>
        <source>The mat appears in the hall once its field number is Set (or the scoreboard opens).</source>
        <translation>De mat verschijnt in de hal zodra het matnummer is ingesteld (of het scorebord opent).</translation>
    </message>
</context>
<context>
    <name>HallQueue</name>
    <message numerus="yes">
        <source>Hall: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Hal: %n record niet geschreven naar %1</numerusform>
            <numerusform>Hal: %n records niet geschreven naar %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HallSettingsDialog</name>
    <message>
        <source>Hall (MQTT)</source>
        <translation>Hal (MQTT)</translation>
    </message>
    <message>
        <source>empty: not published</source>
        <translation>leeg: niet publiceren</translation>
    </message>
    <message>
        <source>empty: the system&apos;s authorities</source>
        <translation>leeg: de certificaten van het systeem</translation>
    </message>
    <message>
        <source>Every mat of an event publishes its state to one MQTT broker; the hall page shows them all.</source>
        <translation>Elke mat van een toernooi publiceert zijn stand naar één MQTT-broker; de halpagina toont ze allemaal.</translation>
    </message>
    <message>
        <source>Broker host</source>
        <translation>Broker-host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>CA-bestand</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Toernooi</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Journal: the results export was not finished</source>
        <translation>Logboek: de export van de uitslagen is niet afgemaakt</translation>
    </message>
    <message numerus="yes">
        <source>Journal: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Logboek: %n record niet geschreven naar %1</numerusform>
            <numerusform>Logboek: %n records niet geschreven naar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Results written to %1 and %2 (matches: %3)</source>
        <translation>Resultaten geschreven naar %1 en %2 (wedstrijden: %3)</translation>
    </message>
    <message>
        <source>a second of the clock of a match not under way</source>
        <translation>een seconde van de klok van een wedstrijd die niet bezig is</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
</context>
<context>
    <name>JournalControls</name>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Match log...</source>
        <translation>Wedstrijdlog...</translation>
    </message>
    <message>
        <source>Export results...</source>
        <translation>Uitslagen exporteren...</translation>
    </message>
    <message>
        <source>Restore interrupted match</source>
        <translation>Onderbroken wedstrijd herstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 ongedaan maken</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 opnieuw</translation>
    </message>
    <message>
        <source>Journal off: %1</source>
        <translation>Logboek uit: %1</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Wedstrijd</translation>
    </message>
    <message>
        <source>Match (journal off)</source>
        <translation>Wedstrijd (logboek uit)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Uitslagen exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The match was restored without the journal records that are damaged: %1 left out (the first: %2).</source>
        <translation>De wedstrijd is hersteld zonder de beschadigde regels van het logboek: %1 weggelaten (de eerste: %2).</translation>
    </message>
    <message>
        <source>Restore last match</source>
        <translation>Laatste wedstrijd herstellen</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live view in a browser</source>
        <translation>Live weergave in een browser</translation>
    </message>
</context>
<context>
    <name>MatchAction</name>
    <message>
        <source>%1 penalty cleared</source>
        <translation>%1 straf gewist</translation>
    </message>
    <message>
        <source>%1 penalty</source>
        <translation>%1 straf</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3 cleared</source>
        <translation>%1 straf %2, categorie %3 gewist</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 straf %2, categorie %3</translation>
    </message>
    <message>
        <source>%1 Senshu cleared</source>
        <translation>%1 Senshu ingetrokken</translation>
    </message>
    <message>
        <source>Clock started</source>
        <translation>Klok gestart</translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation>Klok gestopt</translation>
    </message>
    <message>
        <source>Clock +1 s</source>
        <translation>Klok +1 s</translation>
    </message>
    <message>
        <source>Clock -1 s</source>
        <translation>Klok -1 s</translation>
    </message>
    <message>
        <source>Clock at 0:15</source>
        <translation>Klok op 0:15</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Tijd om</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Tijd resetten</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Nieuwe wedstrijd</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Extra tijd</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 seconden</translation>
    </message>
    <message>
        <source>KO timer started</source>
        <translation>KO-klok gestart</translation>
    </message>
    <message>
        <source>KO timer stopped</source>
        <translation>KO-klok gestopt</translation>
    </message>
    <message>
        <source>KO time out</source>
        <translation>KO-tijd om</translation>
    </message>
    <message>
        <source>Scoreboard opened</source>
        <translation>Scorebord geopend</translation>
    </message>
    <message>
        <source>Scoreboard closed</source>
        <translation>Scorebord gesloten</translation>
    </message>
    <message>
        <source>Field number set</source>
        <translation>Matnummer gezet</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Instellingen opgeslagen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>End signal</source>
        <translation>Eindsignaal</translation>
    </message>
    <message>
        <source>Warning signal</source>
        <translation>Waarschuwingssignaal</translation>
    </message>
    <message>
        <source>Names set</source>
        <translation>Namen ingevuld</translation>
    </message>
    <message>
        <source>Bout %1 of the draw</source>
        <translation>Partij %1 van de loting</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Volgende partij</translation>
    </message>
    <message>
        <source>Team match started</source>
        <translation>Teamwedstrijd begonnen</translation>
    </message>
    <message>
        <source>%1 substitute in bout %2</source>
        <translation>%1 wissel in partij %2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Extra partij</translation>
    </message>
    <message>
        <source>Team match closed</source>
        <translation>Teamwedstrijd gesloten</translation>
    </message>
    <message>
        <source>WKF rules</source>
        <translation>WKF-regels</translation>
    </message>
    <message>
        <source>Design rules</source>
        <translation>Oorspronkelijke regels</translation>
    </message>
    <message>
        <source>%1 penalty back to %2</source>
        <translation>%1 straf terug naar %2</translation>
    </message>
    <message>
        <source>%1 Shikkaku cleared</source>
        <translation>%1 Shikkaku opgeheven</translation>
    </message>
    <message>
        <source>%1 Kiken cleared</source>
        <translation>%1 Kiken opgeheven</translation>
    </message>
    <message>
        <source>%1 Senshu withdrawn (Torimasen)</source>
        <translation>%1 Senshu ingetrokken (Torimasen)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 videoreview</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 videoreview: kaart behouden</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 videoreview: kaart kwijt</translation>
    </message>
    <message>
        <source>%1 medical time started</source>
        <translation>%1 medische tijd gestart</translation>
    </message>
    <message>
        <source>%1 medical time stopped</source>
        <translation>%1 medische tijd gestopt</translation>
    </message>
    <message>
        <source>%1 medical time extended</source>
        <translation>%1 medische tijd verlengd</translation>
    </message>
    <message>
        <source>%1 medical time ended</source>
        <translation>%1 medische tijd beëindigd</translation>
    </message>
    <message>
        <source>%1 medical time up</source>
        <translation>%1 medische tijd om</translation>
    </message>
    <message>
        <source>%1 ten-second count</source>
        <translation>%1 telling tot tien</translation>
    </message>
    <message>
        <source>%1 ten-second count stopped</source>
        <translation>%1 telling tot tien gestopt</translation>
    </message>
    <message>
        <source>%1 ten-second count ran out</source>
        <translation>%1 telling tot tien verlopen</translation>
    </message>
    <message>
        <source>Rest %1 started</source>
        <translation>Rust %1 gestart</translation>
    </message>
    <message>
        <source>Rest stopped</source>
        <translation>Rust gestopt</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Rust voorbij</translation>
    </message>
</context>
<context>
    <name>MatchLogWindow</name>
    <message>
        <source>Interrupted match restored</source>
        <translation>Onderbroken wedstrijd hersteld</translation>
    </message>
    <message>
        <source>Match log</source>
        <translation>Wedstrijdlog</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Wedstrijdtijd</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handeling</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Kant</translation>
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
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Vrije software onder de GNU GPL, versie 3 of later</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>the settings cannot be written in %1</source>
        <translation>de instellingen kunnen niet worden geschreven in %1</translation>
    </message>
    <message>
        <source>the settings would be larger than %1 and could not be read back</source>
        <translation>de instellingen zouden groter zijn dan %1 en niet terug te lezen</translation>
    </message>
    <message>
        <source>%1 does not answer: the settings in it are not used, and changes are not saved</source>
        <translation>%1 antwoordt niet: de instellingen erin worden niet gebruikt en wijzigingen niet opgeslagen</translation>
    </message>
    <message>
        <source>%1: the settings in it are not used, and changes are not saved over it</source>
        <translation>%1: de instellingen erin worden niet gebruikt en wijzigingen worden er niet overheen opgeslagen</translation>
    </message>
    <message>
        <source>Settings: the last changes were not saved to %1</source>
        <translation>Instellingen: de laatste wijzigingen zijn niet opgeslagen in %1</translation>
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
        <translation>Sneltoetsen wijzigen</translation>
    </message>
    <message>
        <source>Actions and their keys</source>
        <translation>Handelingen en hun toetsen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handeling</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Click a key field and press the new key. S always starts and stops the clock. A key taken from another action leaves it without one.</source>
        <translation>Klik op een toetsveld en druk de nieuwe toets. S start en stopt altijd de klok. Een toets die van een andere handeling wordt genomen, laat die zonder toets.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Key for %1</source>
        <translation>Toets voor %1</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; still has no key.</source>
        <translation>%1 start en stopt altijd de klok en kan niet aan een andere handeling worden gegeven. &quot;%2&quot; heeft nog steeds geen toets.</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; keeps its key %3.</source>
        <translation>%1 start en stopt altijd de klok en kan niet aan een andere handeling worden gegeven. &quot;%2&quot; houdt zijn toets %3.</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>%1: keyboard shortcuts</source>
        <translation>%1: sneltoetsen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Keys and their actions</source>
        <translation>Toetsen en hun handelingen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Handeling</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Opslaan als PDF...</translation>
    </message>
    <message>
        <source>Change keys...</source>
        <translation>Toetsen wijzigen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Save keyboard shortcuts</source>
        <translation>Sneltoetsen opslaan</translation>
    </message>
    <message>
        <source>the sheet cannot be drawn</source>
        <translation>het overzicht kan niet worden getekend</translation>
    </message>
    <message>
        <source>The keyboard shortcuts were not saved.</source>
        <translation>De sneltoetsen zijn niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>StateLimits</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>%1 %2 holds a control character</source>
        <translation>%1 %2 bevat een stuurteken</translation>
    </message>
    <message>
        <source>the clock %1 is not one the clock can show</source>
        <translation>de klok %1 kan de klok niet tonen</translation>
    </message>
    <message>
        <source>%1&apos;s score %2 is not within %3-%4</source>
        <translation>de stand %2 van %1 ligt niet tussen %3 en %4</translation>
    </message>
    <message>
        <source>Aka&apos;s name</source>
        <translation>de naam van Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s name</source>
        <translation>de naam van Ao</translation>
    </message>
    <message>
        <source>Aka&apos;s club</source>
        <translation>de club van Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s club</source>
        <translation>de club van Ao</translation>
    </message>
    <message>
        <source>the KO count %1 is not within 00-%2</source>
        <translation>de KO-telling %1 ligt niet tussen 00 en %2</translation>
    </message>
    <message>
        <source>the field number %1 is not up to %2 digits</source>
        <translation>het matnummer %1 heeft meer dan %2 cijfers</translation>
    </message>
    <message>
        <source>the match time %1 is not one the entries hold</source>
        <translation>de wedstrijdtijd %1 past niet in de invoervelden</translation>
    </message>
    <message>
        <source>the bout number</source>
        <translation>het partijnummer</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>de categorie</translation>
    </message>
    <message>
        <source>the decision %1 is unknown</source>
        <translation>de beslissing %1 is onbekend</translation>
    </message>
    <message>
        <source>the team match</source>
        <translation>de teamwedstrijd</translation>
    </message>
    <message>
        <source>%1 has bouts or members beyond its limits</source>
        <translation>%1 heeft partijen of leden buiten de grenzen</translation>
    </message>
    <message>
        <source>%1 has an unknown stage or winner</source>
        <translation>%1 heeft een onbekende stand of winnaar</translation>
    </message>
    <message>
        <source>%1 has a bout result beyond its limits</source>
        <translation>%1 heeft een partijuitslag buiten de grenzen</translation>
    </message>
    <message>
        <source>a name in the team match</source>
        <translation>een naam in de teamwedstrijd</translation>
    </message>
    <message>
        <source>%1 %2 is not within %3-%4</source>
        <translation>%1 %2 ligt niet tussen %3 en %4</translation>
    </message>
    <message>
        <source>%1&apos;s video review cards</source>
        <translation>videoreviewkaarten van %1</translation>
    </message>
    <message>
        <source>%1&apos;s medical time</source>
        <translation>medische tijd van %1</translation>
    </message>
    <message>
        <source>%1&apos;s ten-second count</source>
        <translation>telling tot tien van %1</translation>
    </message>
    <message>
        <source>%1&apos;s video review outcome %2 is unknown</source>
        <translation>uitkomst %2 van de videoreview van %1 is onbekend</translation>
    </message>
    <message>
        <source>the video review&apos;s seconds</source>
        <translation>de seconden van de videoreview</translation>
    </message>
    <message>
        <source>the rest&apos;s seconds</source>
        <translation>de seconden van de rust</translation>
    </message>
    <message>
        <source>the round</source>
        <translation>de ronde</translation>
    </message>
    <message>
        <source>Aka on deck</source>
        <translation>Aka hierna</translation>
    </message>
    <message>
        <source>Ao on deck</source>
        <translation>Ao hierna</translation>
    </message>
</context>
<context>
    <name>TeamControls</name>
    <message>
        <source>Team match...</source>
        <translation>Teamwedstrijd...</translation>
    </message>
    <message>
        <source>Two teams bout after bout: the fighting orders and the team score</source>
        <translation>Twee teams partij na partij: de volgordes en de teamstand</translation>
    </message>
</context>
<context>
    <name>TeamMatch</name>
    <message>
        <source>A team match has 1 to %1 bouts.</source>
        <translation>Een teamwedstrijd heeft 1 tot %1 partijen.</translation>
    </message>
    <message>
        <source>The category or the match number is too long.</source>
        <translation>De categorie of het wedstrijdnummer is te lang.</translation>
    </message>
    <message>
        <source>The %1 team has no name.</source>
        <translation>Het %1-team heeft geen naam.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s name or club is too long.</source>
        <translation>De naam of club van het %1-team is te lang.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s order has %2 fighters for %3 bouts.</source>
        <translation>De volgorde van het %1-team heeft %2 vechters voor %3 partijen.</translation>
    </message>
    <message>
        <source>The %1 team has more than %2 reserves.</source>
        <translation>Het %1-team heeft meer dan %2 reserves.</translation>
    </message>
    <message>
        <source>The %1 team has no fighter for bout %2.</source>
        <translation>Het %1-team heeft geen vechter voor partij %2.</translation>
    </message>
    <message>
        <source>The %1 team has a name that is too long.</source>
        <translation>Het %1-team heeft een naam die te lang is.</translation>
    </message>
    <message>
        <source>The %1 team names %2 twice.</source>
        <translation>Het %1-team noemt %2 twee keer.</translation>
    </message>
</context>
<context>
    <name>TeamWindow</name>
    <message>
        <source>Team match</source>
        <translation>Teamwedstrijd</translation>
    </message>
    <message>
        <source>Team match from the draw</source>
        <translation>Teamwedstrijd uit de loting</translation>
    </message>
    <message>
        <source>Take from the draw</source>
        <translation>Uit de loting nemen</translation>
    </message>
    <message>
        <source>A draw with a team column, imported in the Bout window, offers its team matches here.</source>
        <translation>Een loting met een teamkolom, ingelezen in het venster Partij, biedt hier haar teamwedstrijden aan.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Wedstrijd</translation>
    </message>
    <message>
        <source>Kind of team</source>
        <translation>Soort team</translation>
    </message>
    <message>
        <source>Men: 5 bouts</source>
        <translation>Heren: 5 partijen</translation>
    </message>
    <message>
        <source>Women: 3 bouts</source>
        <translation>Dames: 3 partijen</translation>
    </message>
    <message>
        <source>Mixed: 4 bouts</source>
        <translation>Gemengd: 4 partijen</translation>
    </message>
    <message>
        <source>Mixed: 6 bouts</source>
        <translation>Gemengd: 6 partijen</translation>
    </message>
    <message>
        <source>Number of bouts</source>
        <translation>Aantal partijen</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Round robin: every bout is fought</source>
        <translation>Poule: elke partij wordt gevochten</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Bouts</source>
        <translation>Partijen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Aka team name</source>
        <translation>Naam van het Aka-team</translation>
    </message>
    <message>
        <source>Aka team club or country</source>
        <translation>Club of land van het Aka-team</translation>
    </message>
    <message>
        <source>Ao team name</source>
        <translation>Naam van het Ao-team</translation>
    </message>
    <message>
        <source>Ao team club or country</source>
        <translation>Club of land van het Ao-team</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>club, of landcode (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Fighting order</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Wissel</translation>
    </message>
    <message>
        <source>Substitute in the selected bout</source>
        <translation>Wissel in de gekozen partij</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Extra partij</translation>
    </message>
    <message>
        <source>Aka fighter of the extra bout</source>
        <translation>Aka-vechter van de extra partij</translation>
    </message>
    <message>
        <source>Ao fighter of the extra bout</source>
        <translation>Ao-vechter van de extra partij</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Extra partij beginnen</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Teamwedstrijd beginnen</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Volgende partij</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Teamwedstrijd sluiten</translation>
    </message>
    <message>
        <source>Back to single bouts; the team match stays in the journal</source>
        <translation>Terug naar losse partijen; de teamwedstrijd blijft in het journaal</translation>
    </message>
    <message>
        <source>(the match time as set)</source>
        <translation>(de ingestelde wedstrijdtijd)</translation>
    </message>
    <message>
        <source>Bout %1</source>
        <translation>Partij %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserve %1</translation>
    </message>
    <message>
        <source>on the mat</source>
        <translation>op de mat</translation>
    </message>
    <message>
        <source>victories %1:%2, points %3:%4</source>
        <translation>overwinningen %1:%2, punten %3:%4</translation>
    </message>
    <message>
        <source>Extra bout; %1</source>
        <translation>Extra partij; %1</translation>
    </message>
    <message>
        <source>Bout %1/%2; %3</source>
        <translation>Partij %1/%2; %3</translation>
    </message>
    <message>
        <source>Match decided: %1 wins; the bouts left are not fought.</source>
        <translation>Wedstrijd beslist: %1 wint; de overige partijen worden niet gevochten.</translation>
    </message>
    <message>
        <source>Match over: %1 wins.</source>
        <translation>Wedstrijd voorbij: %1 wint.</translation>
    </message>
    <message>
        <source>Match over: level.</source>
        <translation>Wedstrijd voorbij: gelijk.</translation>
    </message>
    <message>
        <source>Level on victories and points: each team chooses a fighter for the extra bout.</source>
        <translation>Gelijk in overwinningen en punten: elk team kiest een vechter voor de extra partij.</translation>
    </message>
    <message>
        <source>%1: %2 - %3, %4 bouts</source>
        <translation>%1: %2 - %3, %4 partijen</translation>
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
    <message>
        <source>Bout...</source>
        <translation>Partij...</translation>
    </message>
    <message>
        <source>Names, categories and the draw</source>
        <translation>Namen, categorieën en de loting</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Volgende partij</translation>
    </message>
    <message>
        <source>Load the next bout of the draw and reset the match</source>
        <translation>Laad de volgende partij van de loting en zet de wedstrijd terug</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Beslissing</translation>
    </message>
    <message>
        <source>Hantei: Aka wins</source>
        <translation>Hantei: Aka wint</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Aka</source>
        <translation>Gelijk bij tijd: de scheidsrechters geven de partij aan Aka</translation>
    </message>
    <message>
        <source>Hantei: Ao wins</source>
        <translation>Hantei: Ao wint</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Ao</source>
        <translation>Gelijk bij tijd: de scheidsrechters geven de partij aan Ao</translation>
    </message>
    <message>
        <source>Hikiwake (draw)</source>
        <translation>Hikiwake (gelijkspel)</translation>
    </message>
    <message>
        <source>Level at time-up: the bout is a draw</source>
        <translation>Gelijk bij tijd: de partij is gelijkspel</translation>
    </message>
    <message>
        <source>Ippon, 3 points</source>
        <translation>Ippon, 3 punten</translation>
    </message>
    <message>
        <source>Waza-ari, 2 points</source>
        <translation>Waza-ari, 2 punten</translation>
    </message>
    <message>
        <source>Yuko, 1 point</source>
        <translation>Yuko, 1 punt</translation>
    </message>
    <message>
        <source>minus 1 point</source>
        <translation>min 1 punt</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 straf %2, categorie %3</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Start or stop the clock</source>
        <translation>Klok starten of stoppen</translation>
    </message>
    <message>
        <source>Start the clock</source>
        <translation>Klok starten</translation>
    </message>
    <message>
        <source>Stop the clock</source>
        <translation>Klok stoppen</translation>
    </message>
    <message>
        <source>Clock one second up</source>
        <translation>Klok een seconde omhoog</translation>
    </message>
    <message>
        <source>Clock one second down</source>
        <translation>Klok een seconde omlaag</translation>
    </message>
    <message>
        <source>Start the KO timer</source>
        <translation>KO-timer starten</translation>
    </message>
    <message>
        <source>Stop the KO timer</source>
        <translation>KO-timer stoppen</translation>
    </message>
    <message>
        <source>Start scoreboard</source>
        <translation>Scorebord starten</translation>
    </message>
    <message>
        <source>Close scoreboard</source>
        <translation>Scorebord sluiten</translation>
    </message>
    <message>
        <source>Set the field number</source>
        <translation>Veldnummer instellen</translation>
    </message>
    <message>
        <source>Open or close setup</source>
        <translation>Instellingen openen of sluiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Redo (second key)</source>
        <translation>Opnieuw (tweede toets)</translation>
    </message>
    <message>
        <source>Bout window</source>
        <translation>Partijvenster</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Venster</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Larger view</source>
        <translation>Grotere weergave</translation>
    </message>
    <message>
        <source>Smaller view</source>
        <translation>Kleinere weergave</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Programma sluiten</translation>
    </message>
    <message>
        <source>Play the end of match sound</source>
        <translation>Eindsignaal afspelen</translation>
    </message>
    <message>
        <source>Play the warning sound</source>
        <translation>Waarschuwingssignaal afspelen</translation>
    </message>
    <message>
        <source>Choose the end of match sound file</source>
        <translation>Geluidsbestand voor het einde kiezen</translation>
    </message>
    <message>
        <source>Choose the warning sound file</source>
        <translation>Waarschuwingsgeluid kiezen</translation>
    </message>
    <message>
        <source>Save the setup</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Mirror the control window</source>
        <translation>Bedieningsvenster spiegelen</translation>
    </message>
    <message>
        <source>Mirror the scoreboard</source>
        <translation>Scorebord spiegelen</translation>
    </message>
    <message>
        <source>Match time, minutes</source>
        <translation>Wedstrijdtijd, minuten</translation>
    </message>
    <message>
        <source>Match time, seconds</source>
        <translation>Wedstrijdtijd, seconden</translation>
    </message>
    <message>
        <source>End of match sound file</source>
        <translation>Geluidsbestand einde</translation>
    </message>
    <message>
        <source>Warning sound file</source>
        <translation>Geluidsbestand waarschuwing</translation>
    </message>
    <message>
        <source>Winning point gap</source>
        <translation>Winnend puntenverschil</translation>
    </message>
    <message>
        <source>Scoreboard horizontal scale</source>
        <translation>Scorebord horizontale schaal</translation>
    </message>
    <message>
        <source>Scoreboard vertical scale</source>
        <translation>Scorebord verticale schaal</translation>
    </message>
    <message>
        <source>Scoreboard font scale</source>
        <translation>Scorebord lettergrootte</translation>
    </message>
    <message>
        <source>Opened scoreboard width</source>
        <translation>Breedte geopend scorebord</translation>
    </message>
    <message>
        <source>Opened scoreboard height</source>
        <translation>Hoogte geopend scorebord</translation>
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
        <translation>Klok minuten</translation>
    </message>
    <message>
        <source>Clock tens of seconds</source>
        <translation>Klok tientallen seconden</translation>
    </message>
    <message>
        <source>Clock seconds</source>
        <translation>Klok seconden</translation>
    </message>
    <message>
        <source>KO timer count</source>
        <translation>KO-timer stand</translation>
    </message>
    <message>
        <source>Change keyboard shortcuts...</source>
        <translation>Sneltoetsen wijzigen...</translation>
    </message>
    <message>
        <source>View size</source>
        <translation>Weergavegrootte</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Groter</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>%1 or S</source>
        <translation>%1 of S</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, toets %2</translation>
    </message>
    <message>
        <source>Decision: Aka / Ao / Hikiwake</source>
        <translation>Beslissing: Aka / Ao / Hikiwake</translation>
    </message>
    <message>
        <source>Time is up with level scores and no Senshu: Match menu, Decision (%1, %2, %3).</source>
        <translation>De tijd is om bij gelijke stand en zonder Senshu: menu Wedstrijd, Beslissing (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Team match window</source>
        <translation>Venster teamwedstrijd</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Teamwedstrijd beginnen</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Extra partij beginnen</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Teamwedstrijd sluiten</translation>
    </message>
    <message>
        <source>The referees&apos; decision: %1.</source>
        <translation>De beslissing van de scheidsrechters: %1.</translation>
    </message>
</context>
<context>
    <name>WkfControls</name>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>Design rules (two penalty categories)</source>
        <translation>Oorspronkelijke regels (twee strafcategorieën)</translation>
    </message>
    <message>
        <source>WKF 2026</source>
        <translation>WKF 2026</translation>
    </message>
    <message>
        <source>%1 penalty, one step (WKF)</source>
        <translation>%1 straf, één stap (WKF)</translation>
    </message>
    <message>
        <source>%1 penalty, one step back (WKF)</source>
        <translation>%1 straf, één stap terug (WKF)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 videoreview</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 videoreview: kaart behouden</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 videoreview: kaart kwijt</translation>
    </message>
    <message>
        <source>%1 medical time: start or stop</source>
        <translation>%1 medische tijd: starten of stoppen</translation>
    </message>
    <message>
        <source>%1 medical time: one minute more</source>
        <translation>%1 medische tijd: een minuut meer</translation>
    </message>
    <message>
        <source>%1 medical time: end</source>
        <translation>%1 medische tijd: beëindigen</translation>
    </message>
    <message>
        <source>%1 ten-second count: start or stop</source>
        <translation>%1 telling tot tien: starten of stoppen</translation>
    </message>
    <message>
        <source>Senshu withdrawn (Torimasen)</source>
        <translation>Senshu ingetrokken (Torimasen)</translation>
    </message>
    <message>
        <source>Rest as long as the bout</source>
        <translation>Rust zo lang als de partij</translation>
    </message>
    <message>
        <source>Rest 5:00</source>
        <translation>Rust 5:00</translation>
    </message>
    <message>
        <source>End the rest</source>
        <translation>Rust beëindigen</translation>
    </message>
    <message>
        <source>Senshu: none after Torimasen</source>
        <translation>Senshu: geen na Torimasen</translation>
    </message>
    <message>
        <source>Senshu was withdrawn with less than 15 s left: nobody can be given it until the bout ends.</source>
        <translation>Senshu is ingetrokken met minder dan 15 s te gaan: niemand kan het nog krijgen tot de partij eindigt.</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Rust %1</translation>
    </message>
    <message>
        <source>End the rest (%1)</source>
        <translation>Rust beëindigen (%1)</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Kwijt</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Medisch</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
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
        <translation>CATEGORIE 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>CATEGORIE 2</translation>
    </message>
</context>
<context>
    <name>plainfile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 is een map, geen bestand</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 is een pipe, geen bestand</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 is een socket, geen bestand</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 is een bestand, geen map</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 is groter dan %2</translation>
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
        <translation>%1 bytes</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BackgroundSaves</name>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 no se guardó</translation>
    </message>
</context>
<context>
    <name>BoutWindow</name>
    <message>
        <source>Bout</source>
        <translation>Encuentro</translation>
    </message>
    <message>
        <source>On the mat</source>
        <translation>En el tapiz</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>club o código de país (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Aka name</source>
        <translation>Nombre Aka</translation>
    </message>
    <message>
        <source>Aka club/country</source>
        <translation>Club/país Aka</translation>
    </message>
    <message>
        <source>Ao name</source>
        <translation>Nombre Ao</translation>
    </message>
    <message>
        <source>Ao club/country</source>
        <translation>Club/país Ao</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show the names on both windows and load the category&apos;s time into the match time entries</source>
        <translation>Mostrar los nombres en ambas ventanas y cargar el tiempo de la categoría</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Import draw...</source>
        <translation>Importar sorteo...</translation>
    </message>
    <message>
        <source>Load selected bout</source>
        <translation>Cargar el encuentro elegido</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Siguiente encuentro</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Tiempo de combate</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>The category whose time the program loads when it starts</source>
        <translation>La categoría cuyo tiempo se carga al iniciar</translation>
    </message>
    <message>
        <source>At start-up:</source>
        <translation>Al iniciar:</translation>
    </message>
    <message>
        <source>Import draw</source>
        <translation>Importar sorteo</translation>
    </message>
    <message>
        <source>Draw (*.csv *.txt)</source>
        <translation>Sorteo (*.csv *.txt)</translation>
    </message>
    <message>
        <source>none (1:30)</source>
        <translation>ninguna (1:30)</translation>
    </message>
    <message>
        <source>The draw was not loaded:
</source>
        <translation>El sorteo no se cargó:
</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoría %1</translation>
    </message>
</context>
<context>
    <name>Draw</name>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>línea %1: texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>línea %1: un campo entre comillas no se cierra</translation>
    </message>
    <message>
        <source>line %1: not UTF-8 text (save the file as UTF-8)</source>
        <translation>línea %1: el texto no es UTF-8 (guarde el archivo como UTF-8)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>line 1: the header row needs six columns: bout, category, aka name, aka club, ao name, ao club</source>
        <translation>línea 1: la fila de cabecera necesita seis columnas: encuentro, categoría, nombre aka, club aka, nombre ao, club ao</translation>
    </message>
    <message>
        <source>%1 columns, six are needed</source>
        <translation>%1 columnas, se necesitan seis</translation>
    </message>
    <message>
        <source>%1 columns, six are needed (a name with a comma needs double quotes)</source>
        <translation>%1 columnas, se necesitan seis (un nombre con una coma necesita comillas dobles)</translation>
    </message>
    <message>
        <source>no Aka name</source>
        <translation>falta el nombre de Aka</translation>
    </message>
    <message>
        <source>no Ao name</source>
        <translation>falta el nombre de Ao</translation>
    </message>
    <message>
        <source>and %1 more rows with errors</source>
        <translation>y %1 filas más con errores</translation>
    </message>
    <message>
        <source>the file holds no bouts below its header row</source>
        <translation>el archivo no contiene encuentros bajo su fila de cabecera</translation>
    </message>
    <message>
        <source>line %1: a draw holds at most %2 bouts</source>
        <translation>línea %1: un sorteo tiene como máximo %2 combates</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB; a draw is far smaller</source>
        <translation>el archivo supera %1 MB; un sorteo es mucho más pequeño</translation>
    </message>
    <message>
        <source>a field longer than %1 characters</source>
        <translation>un campo de más de %1 caracteres</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 columns, %2 at most (a name with a comma needs double quotes)</source>
        <translation>%1 columnas, %2 como máximo (un nombre con coma necesita comillas dobles)</translation>
    </message>
</context>
<context>
    <name>FileNotices</name>
    <message>
        <source>Not saved at last close</source>
        <translation>No guardado al último cierre</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Settings not saved: %1</source>
        <translation>Ajustes no guardados: %1</translation>
    </message>
</context>
<context>
    <name>HallBoard</name>
    <message>
        <source>Tavor Vurodo Scoreboard</source>
        <translation>Marcador Tavor Vurodo</translation>
    </message>
    <message>
        <source>8-point lead</source>
        <translation>8 puntos de ventaja</translation>
    </message>
    <message>
        <source>On points</source>
        <translation>Por puntos</translation>
    </message>
    <message>
        <source>More Ippon</source>
        <translation>Más Ippon</translation>
    </message>
    <message>
        <source>More Waza-ari</source>
        <translation>Más Waza-ari</translation>
    </message>
    <message>
        <source>Video review %1</source>
        <translation>Videorrevisión %1</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Descanso %1</translation>
    </message>
    <message>
        <source>Next: %1 – %2</source>
        <translation>Siguiente: %1 – %2</translation>
    </message>
    <message>
        <source>Medical %1</source>
        <translation>Médico %1</translation>
    </message>
    <message>
        <source>Count %1</source>
        <translation>Cuenta %1</translation>
    </message>
    <message>
        <source>Bout %1/%2</source>
        <translation>Encuentro %1/%2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Encuentro extra</translation>
    </message>
    <message>
        <source>Match decided</source>
        <translation>Combate decidido</translation>
    </message>
    <message>
        <source>%1 pts</source>
        <translation>%1 ptos</translation>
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
        <translation>Pabellón (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: offline</source>
        <translation>Pabellón: sin conexión</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 is not reached; the match goes on, and everything is sent once it is.</source>
        <translation>El broker del pabellón %1:%2 no responde; el combate sigue y todo se enviará en cuanto responda.</translation>
    </message>
    <message>
        <source>Hall: queue not saved</source>
        <translation>Pabellón: cola no guardada</translation>
    </message>
    <message>
        <source>The hall&apos;s records cannot be written to disk (%1); each is kept until it is written or the hall has it.</source>
        <translation>Los registros para el pabellón no se pueden escribir en el disco (%1); cada uno se conserva hasta que se escriba o el pabellón lo tenga.</translation>
    </message>
    <message>
        <source>Hall: refused (password)</source>
        <translation>Pabellón: rechazado (contraseña)</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the user name or password; set them under Match &gt; Hall (MQTT)...</source>
        <translation>El broker del pabellón %1:%2 rechazó el usuario o la contraseña; ajústelos en Combate &gt; Pabellón (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused (mat %1)</source>
        <translation>Pabellón: rechazado (área %1)</translation>
    </message>
    <message>
        <source>The hall broker does not let user &quot;%1&quot; publish as mat %2: check the field number, or the user under Match &gt; Hall (MQTT)...</source>
        <translation>El broker del pabellón no deja publicar al usuario &quot;%1&quot; como tatami %2: revise el número de área, o el usuario en Combate &gt; Pabellón (MQTT)...</translation>
    </message>
    <message>
        <source>Hall: refused</source>
        <translation>Pabellón: rechazado</translation>
    </message>
    <message>
        <source>The hall broker %1:%2 refused the connection: %3</source>
        <translation>El broker del pabellón %1:%2 rechazó la conexión: %3</translation>
    </message>
    <message>
        <source>Hall: no field number</source>
        <translation>Pabellón: sin número de área</translation>
    </message>
    <message>
        <source>The mat appears in the hall once its field number is Set (or the scoreboard opens).</source>
        <translation>El área aparece en el pabellón en cuanto se fija su número (o se abre el marcador).</translation>
    </message>
</context>
<context>
    <name>HallQueue</name>
    <message numerus="yes">
        <source>Hall: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Pabellón: %n registro no escrito en %1</numerusform>
            <numerusform>Pabellón: %n registros no escritos en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HallSettingsDialog</name>
    <message>
        <source>Hall (MQTT)</source>
        <translation>Pabellón (MQTT)</translation>
    </message>
    <message>
        <source>empty: not published</source>
        <translation>vacío: no se publica</translation>
    </message>
    <message>
        <source>empty: the system&apos;s authorities</source>
        <translation>vacío: las autoridades del sistema</translation>
    </message>
    <message>
        <source>Every mat of an event publishes its state to one MQTT broker; the hall page shows them all.</source>
        <translation>Cada tapiz de un evento publica su estado en un broker MQTT; la página del pabellón los muestra todos.</translation>
    </message>
    <message>
        <source>Broker host</source>
        <translation>Host del broker</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>CA file</source>
        <translation>Archivo CA</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>Journal: the results export was not finished</source>
        <translation>Registro: la exportación de resultados no terminó</translation>
    </message>
    <message numerus="yes">
        <source>Journal: records not written to %1 (%n)</source>
        <translation>
            <numerusform>Registro: %n registro no escrito en %1</numerusform>
            <numerusform>Registro: %n registros no escritos en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Results written to %1 and %2 (matches: %3)</source>
        <translation>Resultados escritos en %1 y %2 (combates: %3)</translation>
    </message>
    <message>
        <source>a second of the clock of a match not under way</source>
        <translation>un segundo del reloj de un combate que no está en curso</translation>
    </message>
    <message>
        <source>record %1: %2</source>
        <translation>registro %1: %2</translation>
    </message>
</context>
<context>
    <name>JournalControls</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Match log...</source>
        <translation>Registro del combate...</translation>
    </message>
    <message>
        <source>Export results...</source>
        <translation>Exportar resultados...</translation>
    </message>
    <message>
        <source>Restore interrupted match</source>
        <translation>Recuperar el combate interrumpido</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Journal off: %1</source>
        <translation>Registro desactivado: %1</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combate</translation>
    </message>
    <message>
        <source>Match (journal off)</source>
        <translation>Combate (registro desactivado)</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The match was restored without the journal records that are damaged: %1 left out (the first: %2).</source>
        <translation>El combate se restauró sin los registros dañados del diario: %1 omitidos (el primero: %2).</translation>
    </message>
    <message>
        <source>Restore last match</source>
        <translation>Restaurar el último combate</translation>
    </message>
</context>
<context>
    <name>LiveView</name>
    <message>
        <source>Live view in a browser</source>
        <translation>Vista en directo en un navegador</translation>
    </message>
</context>
<context>
    <name>MatchAction</name>
    <message>
        <source>%1 penalty cleared</source>
        <translation>%1 penalización retirada</translation>
    </message>
    <message>
        <source>%1 penalty</source>
        <translation>%1 penalización</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3 cleared</source>
        <translation>%1 penalización %2, categoría %3 retirada</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 penalización %2, categoría %3</translation>
    </message>
    <message>
        <source>%1 Senshu cleared</source>
        <translation>%1 Senshu retirado</translation>
    </message>
    <message>
        <source>Clock started</source>
        <translation>Reloj iniciado</translation>
    </message>
    <message>
        <source>Clock stopped</source>
        <translation>Reloj detenido</translation>
    </message>
    <message>
        <source>Clock +1 s</source>
        <translation>Reloj +1 s</translation>
    </message>
    <message>
        <source>Clock -1 s</source>
        <translation>Reloj -1 s</translation>
    </message>
    <message>
        <source>Clock at 0:15</source>
        <translation>Reloj en 0:15</translation>
    </message>
    <message>
        <source>Time up</source>
        <translation>Tiempo cumplido</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Reiniciar tiempo</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Nuevo combate</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Tiempo extra</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>KO timer started</source>
        <translation>Reloj KO iniciado</translation>
    </message>
    <message>
        <source>KO timer stopped</source>
        <translation>Reloj KO detenido</translation>
    </message>
    <message>
        <source>KO time out</source>
        <translation>Tiempo KO cumplido</translation>
    </message>
    <message>
        <source>Scoreboard opened</source>
        <translation>Marcador abierto</translation>
    </message>
    <message>
        <source>Scoreboard closed</source>
        <translation>Marcador cerrado</translation>
    </message>
    <message>
        <source>Field number set</source>
        <translation>Número de área fijado</translation>
    </message>
    <message>
        <source>Settings saved</source>
        <translation>Ajustes guardados</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>End signal</source>
        <translation>Señal final</translation>
    </message>
    <message>
        <source>Warning signal</source>
        <translation>Señal de aviso</translation>
    </message>
    <message>
        <source>Names set</source>
        <translation>Nombres fijados</translation>
    </message>
    <message>
        <source>Bout %1 of the draw</source>
        <translation>Encuentro %1 del sorteo</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Siguiente encuentro</translation>
    </message>
    <message>
        <source>Team match started</source>
        <translation>Combate por equipos iniciado</translation>
    </message>
    <message>
        <source>%1 substitute in bout %2</source>
        <translation>%1 sustituto en el encuentro %2</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Encuentro extra</translation>
    </message>
    <message>
        <source>Team match closed</source>
        <translation>Combate por equipos cerrado</translation>
    </message>
    <message>
        <source>WKF rules</source>
        <translation>Reglas WKF</translation>
    </message>
    <message>
        <source>Design rules</source>
        <translation>Reglas originales</translation>
    </message>
    <message>
        <source>%1 penalty back to %2</source>
        <translation>%1 penalización vuelve a %2</translation>
    </message>
    <message>
        <source>%1 Shikkaku cleared</source>
        <translation>%1 Shikkaku anulado</translation>
    </message>
    <message>
        <source>%1 Kiken cleared</source>
        <translation>%1 Kiken anulado</translation>
    </message>
    <message>
        <source>%1 Senshu withdrawn (Torimasen)</source>
        <translation>%1 Senshu retirado (Torimasen)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 revisión de vídeo</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 revisión de vídeo: tarjeta conservada</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 revisión de vídeo: tarjeta perdida</translation>
    </message>
    <message>
        <source>%1 medical time started</source>
        <translation>%1 tiempo médico iniciado</translation>
    </message>
    <message>
        <source>%1 medical time stopped</source>
        <translation>%1 tiempo médico detenido</translation>
    </message>
    <message>
        <source>%1 medical time extended</source>
        <translation>%1 tiempo médico prolongado</translation>
    </message>
    <message>
        <source>%1 medical time ended</source>
        <translation>%1 tiempo médico terminado</translation>
    </message>
    <message>
        <source>%1 medical time up</source>
        <translation>%1 tiempo médico agotado</translation>
    </message>
    <message>
        <source>%1 ten-second count</source>
        <translation>%1 cuenta de diez segundos</translation>
    </message>
    <message>
        <source>%1 ten-second count stopped</source>
        <translation>%1 cuenta de diez segundos detenida</translation>
    </message>
    <message>
        <source>%1 ten-second count ran out</source>
        <translation>%1 cuenta de diez segundos agotada</translation>
    </message>
    <message>
        <source>Rest %1 started</source>
        <translation>Descanso %1 iniciado</translation>
    </message>
    <message>
        <source>Rest stopped</source>
        <translation>Descanso detenido</translation>
    </message>
    <message>
        <source>Rest over</source>
        <translation>Descanso terminado</translation>
    </message>
</context>
<context>
    <name>MatchLogWindow</name>
    <message>
        <source>Interrupted match restored</source>
        <translation>Combate interrumpido recuperado</translation>
    </message>
    <message>
        <source>Match log</source>
        <translation>Registro del combate</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Tiempo de combate</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Lado</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Marcador</translation>
    </message>
</context>
<context>
    <name>Overfrm</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Programmed by :</source>
        <translation>Programado por:</translation>
    </message>
    <message>
        <source>The Tavor Vurodo developers</source>
        <translation>Los desarrolladores de Tavor Vurodo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Tavor Vurodo is provided as is, without warranty of any kind, express or implied. The makers accept no liability for any loss or damage arising from its use. The table official remains responsible for the score and the time of every match.</source>
        <translation>Tavor Vurodo se ofrece tal cual, sin garantía de ningún tipo, expresa o implícita. Los autores no aceptan responsabilidad alguna por pérdidas o daños derivados de su uso. El oficial de mesa sigue siendo responsable de la puntuación y del tiempo de cada combate.</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later</source>
        <translation>Software libre bajo la GNU GPL, versión 3 o posterior</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>the settings cannot be written in %1</source>
        <translation>los ajustes no se pueden escribir en %1</translation>
    </message>
    <message>
        <source>the settings would be larger than %1 and could not be read back</source>
        <translation>los ajustes superarían %1 y no se podrían volver a leer</translation>
    </message>
    <message>
        <source>%1 does not answer: the settings in it are not used, and changes are not saved</source>
        <translation>%1 no responde: sus ajustes no se usan y los cambios no se guardan</translation>
    </message>
    <message>
        <source>%1: the settings in it are not used, and changes are not saved over it</source>
        <translation>%1: sus ajustes no se usan y los cambios no se guardan encima</translation>
    </message>
    <message>
        <source>Settings: the last changes were not saved to %1</source>
        <translation>Ajustes: los últimos cambios no se guardaron en %1</translation>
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
        <translation>Cambiar los atajos de teclado</translation>
    </message>
    <message>
        <source>Actions and their keys</source>
        <translation>Acciones y sus teclas</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Click a key field and press the new key. S always starts and stops the clock. A key taken from another action leaves it without one.</source>
        <translation>Haga clic en un campo de tecla y pulse la nueva tecla. S siempre inicia y detiene el reloj. Una tecla tomada de otra acción la deja sin tecla.</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Key for %1</source>
        <translation>Tecla para %1</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; still has no key.</source>
        <translation>%1 siempre inicia y detiene el reloj y no se puede asignar a otra acción. «%2» sigue sin tecla.</translation>
    </message>
    <message>
        <source>%1 always starts and stops the clock and cannot be given to another action. &quot;%2&quot; keeps its key %3.</source>
        <translation>%1 siempre inicia y detiene el reloj y no se puede asignar a otra acción. «%2» conserva su tecla %3.</translation>
    </message>
</context>
<context>
    <name>ShortcutSheet</name>
    <message>
        <source>%1: keyboard shortcuts</source>
        <translation>%1: atajos de teclado</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys and their actions</source>
        <translation>Teclas y sus acciones</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <source>Change keys...</source>
        <translation>Cambiar teclas...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save keyboard shortcuts</source>
        <translation>Guardar los atajos de teclado</translation>
    </message>
    <message>
        <source>the sheet cannot be drawn</source>
        <translation>la hoja no se puede dibujar</translation>
    </message>
    <message>
        <source>The keyboard shortcuts were not saved.</source>
        <translation>Los atajos de teclado no se guardaron.</translation>
    </message>
</context>
<context>
    <name>StateLimits</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 %2 holds a control character</source>
        <translation>%1 %2 contiene un carácter de control</translation>
    </message>
    <message>
        <source>the clock %1 is not one the clock can show</source>
        <translation>el reloj %1 no es uno que el reloj pueda mostrar</translation>
    </message>
    <message>
        <source>%1&apos;s score %2 is not within %3-%4</source>
        <translation>la puntuación %2 de %1 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>Aka&apos;s name</source>
        <translation>el nombre de Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s name</source>
        <translation>el nombre de Ao</translation>
    </message>
    <message>
        <source>Aka&apos;s club</source>
        <translation>el club de Aka</translation>
    </message>
    <message>
        <source>Ao&apos;s club</source>
        <translation>el club de Ao</translation>
    </message>
    <message>
        <source>the KO count %1 is not within 00-%2</source>
        <translation>la cuenta KO %1 no está entre 00 y %2</translation>
    </message>
    <message>
        <source>the field number %1 is not up to %2 digits</source>
        <translation>el número de área %1 tiene más de %2 cifras</translation>
    </message>
    <message>
        <source>the match time %1 is not one the entries hold</source>
        <translation>el tiempo de combate %1 no cabe en los campos</translation>
    </message>
    <message>
        <source>the bout number</source>
        <translation>el número de combate</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>la categoría</translation>
    </message>
    <message>
        <source>the decision %1 is unknown</source>
        <translation>la decisión %1 es desconocida</translation>
    </message>
    <message>
        <source>the team match</source>
        <translation>el combate por equipos</translation>
    </message>
    <message>
        <source>%1 has bouts or members beyond its limits</source>
        <translation>%1 tiene encuentros o miembros fuera de los límites</translation>
    </message>
    <message>
        <source>%1 has an unknown stage or winner</source>
        <translation>%1 tiene una fase o un ganador desconocidos</translation>
    </message>
    <message>
        <source>%1 has a bout result beyond its limits</source>
        <translation>%1 tiene un resultado de encuentro fuera de los límites</translation>
    </message>
    <message>
        <source>a name in the team match</source>
        <translation>un nombre del combate por equipos</translation>
    </message>
    <message>
        <source>%1 %2 is not within %3-%4</source>
        <translation>%1 %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>%1&apos;s video review cards</source>
        <translation>tarjetas de revisión de vídeo de %1</translation>
    </message>
    <message>
        <source>%1&apos;s medical time</source>
        <translation>tiempo médico de %1</translation>
    </message>
    <message>
        <source>%1&apos;s ten-second count</source>
        <translation>cuenta de diez segundos de %1</translation>
    </message>
    <message>
        <source>%1&apos;s video review outcome %2 is unknown</source>
        <translation>el resultado %2 de la revisión de vídeo de %1 es desconocido</translation>
    </message>
    <message>
        <source>the video review&apos;s seconds</source>
        <translation>los segundos de la revisión de vídeo</translation>
    </message>
    <message>
        <source>the rest&apos;s seconds</source>
        <translation>los segundos del descanso</translation>
    </message>
    <message>
        <source>the round</source>
        <translation>la ronda</translation>
    </message>
    <message>
        <source>Aka on deck</source>
        <translation>Aka a continuación</translation>
    </message>
    <message>
        <source>Ao on deck</source>
        <translation>Ao a continuación</translation>
    </message>
</context>
<context>
    <name>TeamControls</name>
    <message>
        <source>Team match...</source>
        <translation>Combate por equipos...</translation>
    </message>
    <message>
        <source>Two teams bout after bout: the fighting orders and the team score</source>
        <translation>Dos equipos encuentro tras encuentro: los órdenes de combate y el marcador por equipos</translation>
    </message>
</context>
<context>
    <name>TeamMatch</name>
    <message>
        <source>A team match has 1 to %1 bouts.</source>
        <translation>Un combate por equipos tiene de 1 a %1 encuentros.</translation>
    </message>
    <message>
        <source>The category or the match number is too long.</source>
        <translation>La categoría o el número de combate es demasiado largo.</translation>
    </message>
    <message>
        <source>The %1 team has no name.</source>
        <translation>El equipo %1 no tiene nombre.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s name or club is too long.</source>
        <translation>El nombre o el club del equipo %1 es demasiado largo.</translation>
    </message>
    <message>
        <source>The %1 team&apos;s order has %2 fighters for %3 bouts.</source>
        <translation>El orden del equipo %1 tiene %2 competidores para %3 encuentros.</translation>
    </message>
    <message>
        <source>The %1 team has more than %2 reserves.</source>
        <translation>El equipo %1 tiene más de %2 reservas.</translation>
    </message>
    <message>
        <source>The %1 team has no fighter for bout %2.</source>
        <translation>El equipo %1 no tiene competidor para el encuentro %2.</translation>
    </message>
    <message>
        <source>The %1 team has a name that is too long.</source>
        <translation>El equipo %1 tiene un nombre demasiado largo.</translation>
    </message>
    <message>
        <source>The %1 team names %2 twice.</source>
        <translation>El equipo %1 nombra a %2 dos veces.</translation>
    </message>
</context>
<context>
    <name>TeamWindow</name>
    <message>
        <source>Team match</source>
        <translation>Combate por equipos</translation>
    </message>
    <message>
        <source>Team match from the draw</source>
        <translation>Combate por equipos del sorteo</translation>
    </message>
    <message>
        <source>Take from the draw</source>
        <translation>Tomar del sorteo</translation>
    </message>
    <message>
        <source>A draw with a team column, imported in the Bout window, offers its team matches here.</source>
        <translation>Un sorteo con columna de equipo, importado en la ventana Encuentro, ofrece aquí sus combates por equipos.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combate</translation>
    </message>
    <message>
        <source>Kind of team</source>
        <translation>Tipo de equipo</translation>
    </message>
    <message>
        <source>Men: 5 bouts</source>
        <translation>Masculino: 5 encuentros</translation>
    </message>
    <message>
        <source>Women: 3 bouts</source>
        <translation>Femenino: 3 encuentros</translation>
    </message>
    <message>
        <source>Mixed: 4 bouts</source>
        <translation>Mixto: 4 encuentros</translation>
    </message>
    <message>
        <source>Mixed: 6 bouts</source>
        <translation>Mixto: 6 encuentros</translation>
    </message>
    <message>
        <source>Number of bouts</source>
        <translation>Número de encuentros</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Round robin: every bout is fought</source>
        <translation>Liga: se disputan todos los encuentros</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Bouts</source>
        <translation>Encuentros</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Aka team name</source>
        <translation>Nombre del equipo Aka</translation>
    </message>
    <message>
        <source>Aka team club or country</source>
        <translation>Club o país del equipo Aka</translation>
    </message>
    <message>
        <source>Ao team name</source>
        <translation>Nombre del equipo Ao</translation>
    </message>
    <message>
        <source>Ao team club or country</source>
        <translation>Club o país del equipo Ao</translation>
    </message>
    <message>
        <source>club, or country code (JPN, FRA, ...)</source>
        <translation>club, o código de país (JPN, FRA, ...)</translation>
    </message>
    <message>
        <source>Fighting order</source>
        <translation>Orden de combate</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Substitute</source>
        <translation>Sustituto</translation>
    </message>
    <message>
        <source>Substitute in the selected bout</source>
        <translation>Sustituir en el encuentro elegido</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Extra bout</source>
        <translation>Encuentro extra</translation>
    </message>
    <message>
        <source>Aka fighter of the extra bout</source>
        <translation>Competidor Aka del encuentro extra</translation>
    </message>
    <message>
        <source>Ao fighter of the extra bout</source>
        <translation>Competidor Ao del encuentro extra</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Empezar el encuentro extra</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Empezar el combate por equipos</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Siguiente encuentro</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Cerrar el combate por equipos</translation>
    </message>
    <message>
        <source>Back to single bouts; the team match stays in the journal</source>
        <translation>Volver a encuentros individuales; el combate por equipos queda en el registro</translation>
    </message>
    <message>
        <source>(the match time as set)</source>
        <translation>(el tiempo de combate fijado)</translation>
    </message>
    <message>
        <source>Bout %1</source>
        <translation>Encuentro %1</translation>
    </message>
    <message>
        <source>Reserve %1</source>
        <translation>Reserva %1</translation>
    </message>
    <message>
        <source>on the mat</source>
        <translation>en el tatami</translation>
    </message>
    <message>
        <source>victories %1:%2, points %3:%4</source>
        <translation>victorias %1:%2, puntos %3:%4</translation>
    </message>
    <message>
        <source>Extra bout; %1</source>
        <translation>Encuentro extra; %1</translation>
    </message>
    <message>
        <source>Bout %1/%2; %3</source>
        <translation>Encuentro %1/%2; %3</translation>
    </message>
    <message>
        <source>Match decided: %1 wins; the bouts left are not fought.</source>
        <translation>Combate decidido: gana %1; los encuentros restantes no se disputan.</translation>
    </message>
    <message>
        <source>Match over: %1 wins.</source>
        <translation>Combate terminado: gana %1.</translation>
    </message>
    <message>
        <source>Match over: level.</source>
        <translation>Combate terminado: empate.</translation>
    </message>
    <message>
        <source>Level on victories and points: each team chooses a fighter for the extra bout.</source>
        <translation>Empate en victorias y puntos: cada equipo elige un competidor para el encuentro extra.</translation>
    </message>
    <message>
        <source>%1: %2 - %3, %4 bouts</source>
        <translation>%1: %2 - %3, %4 encuentros</translation>
    </message>
</context>
<context>
    <name>Vurodo</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Counts from the next start</source>
        <translation>Se aplica en el próximo inicio</translation>
    </message>
    <message>
        <source>Ini-file saved</source>
        <translation>Archivo ini guardado</translation>
    </message>
    <message>
        <source>Error saving</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Close setup</source>
        <translation>Cerrar ajustes</translation>
    </message>
    <message>
        <source>Find soundfile</source>
        <translation>Buscar archivo de sonido</translation>
    </message>
    <message>
        <source>Sound files (*.wav *.WAV)</source>
        <translation>Archivos de sonido (*.wav *.WAV)</translation>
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
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Iniciar </translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>KO Timer</source>
        <translation>Reloj KO</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Reset time</source>
        <translation>Reiniciar tiempo</translation>
    </message>
    <message>
        <source>Match time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Extra time</source>
        <translation>Tiempo extra</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>Field number</source>
        <translation>Número de área</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Reset match</source>
        <translation>Nuevo combate</translation>
    </message>
    <message>
        <source>External scorebord</source>
        <translation>Marcador externo</translation>
    </message>
    <message>
        <source>Start Scoreboard</source>
        <translation>Abrir marcador</translation>
    </message>
    <message>
        <source>Close Scoreboard</source>
        <translation>Cerrar marcador</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>End of match</source>
        <translation>Fin combate</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Winner kumite by </source>
        <translation>Gana por </translation>
    </message>
    <message>
        <source>points</source>
        <translation>ptos.</translation>
    </message>
    <message>
        <source>Mirror board</source>
        <translation>Espejo</translation>
    </message>
    <message>
        <source>internal</source>
        <translation>interno</translation>
    </message>
    <message>
        <source>external</source>
        <translation>externo</translation>
    </message>
    <message>
        <source>Scoreboard correction</source>
        <translation>Corrección marcador</translation>
    </message>
    <message>
        <source>Horiz. scale</source>
        <translation>Escala H</translation>
    </message>
    <message>
        <source>Vert.scale</source>
        <translation>Escala V</translation>
    </message>
    <message>
        <source>Font scale</source>
        <translation>Letra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Start external scoreboard</source>
        <translation>Abrir marcador externo</translation>
    </message>
    <message>
        <source>Close external scoreboard</source>
        <translation>Cerrar marcador externo</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Combate</translation>
    </message>
    <message>
        <source>No sound</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <source>No sound device or server: the signals are silent.</source>
        <translation>No hay dispositivo ni servidor de sonido: las señales no suenan.</translation>
    </message>
    <message>
        <source>End signal: tone</source>
        <translation>Señal final: tono</translation>
    </message>
    <message>
        <source>The end-of-match sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>El archivo de sonido de fin de combate no se puede usar; suena el tono integrado en su lugar.</translation>
    </message>
    <message>
        <source>Warning signal: tone</source>
        <translation>Señal de aviso: tono</translation>
    </message>
    <message>
        <source>The warning sound file cannot be used; the built-in tone sounds instead.</source>
        <translation>El archivo de sonido de aviso no se puede usar; suena el tono integrado en su lugar.</translation>
    </message>
    <message>
        <source>S key off</source>
        <translation>Tecla S inactiva</translation>
    </message>
    <message>
        <source>The S key does not start or stop the clock while the setup row is open.</source>
        <translation>La tecla S no inicia ni detiene el reloj mientras la fila de ajustes está abierta.</translation>
    </message>
    <message>
        <source> only full numbers allowed !</source>
        <translation> ¡solo se permiten números enteros!</translation>
    </message>
    <message>
        <source>Bout...</source>
        <translation>Encuentro...</translation>
    </message>
    <message>
        <source>Names, categories and the draw</source>
        <translation>Nombres, categorías y sorteo</translation>
    </message>
    <message>
        <source>Next bout</source>
        <translation>Siguiente encuentro</translation>
    </message>
    <message>
        <source>Load the next bout of the draw and reset the match</source>
        <translation>Cargar el siguiente encuentro del sorteo y reiniciar el combate</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Hantei: Aka wins</source>
        <translation>Hantei: gana Aka</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Aka</source>
        <translation>Empate al final del tiempo: los jueces dan el encuentro a Aka</translation>
    </message>
    <message>
        <source>Hantei: Ao wins</source>
        <translation>Hantei: gana Ao</translation>
    </message>
    <message>
        <source>Level at time-up: the judges give the bout to Ao</source>
        <translation>Empate al final del tiempo: los jueces dan el encuentro a Ao</translation>
    </message>
    <message>
        <source>Hikiwake (draw)</source>
        <translation>Hikiwake (empate)</translation>
    </message>
    <message>
        <source>Level at time-up: the bout is a draw</source>
        <translation>Empate al final del tiempo: el encuentro queda empatado</translation>
    </message>
    <message>
        <source>Ippon, 3 points</source>
        <translation>Ippon, 3 puntos</translation>
    </message>
    <message>
        <source>Waza-ari, 2 points</source>
        <translation>Waza-ari, 2 puntos</translation>
    </message>
    <message>
        <source>Yuko, 1 point</source>
        <translation>Yuko, 1 punto</translation>
    </message>
    <message>
        <source>minus 1 point</source>
        <translation>menos 1 punto</translation>
    </message>
    <message>
        <source>%1 penalty %2, category %3</source>
        <translation>%1 penalización %2, categoría %3</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Start or stop the clock</source>
        <translation>Iniciar o detener el reloj</translation>
    </message>
    <message>
        <source>Start the clock</source>
        <translation>Iniciar el reloj</translation>
    </message>
    <message>
        <source>Stop the clock</source>
        <translation>Detener el reloj</translation>
    </message>
    <message>
        <source>Clock one second up</source>
        <translation>Reloj un segundo más</translation>
    </message>
    <message>
        <source>Clock one second down</source>
        <translation>Reloj un segundo menos</translation>
    </message>
    <message>
        <source>Start the KO timer</source>
        <translation>Iniciar el reloj KO</translation>
    </message>
    <message>
        <source>Stop the KO timer</source>
        <translation>Detener el reloj KO</translation>
    </message>
    <message>
        <source>Start scoreboard</source>
        <translation>Abrir el marcador</translation>
    </message>
    <message>
        <source>Close scoreboard</source>
        <translation>Cerrar el marcador</translation>
    </message>
    <message>
        <source>Set the field number</source>
        <translation>Fijar el número de área</translation>
    </message>
    <message>
        <source>Open or close setup</source>
        <translation>Abrir o cerrar la configuración</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo (second key)</source>
        <translation>Rehacer (segunda tecla)</translation>
    </message>
    <message>
        <source>Bout window</source>
        <translation>Ventana de encuentros</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Larger view</source>
        <translation>Vista más grande</translation>
    </message>
    <message>
        <source>Smaller view</source>
        <translation>Vista más pequeña</translation>
    </message>
    <message>
        <source>Close the program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Play the end of match sound</source>
        <translation>Reproducir el sonido de fin</translation>
    </message>
    <message>
        <source>Play the warning sound</source>
        <translation>Reproducir el sonido de aviso</translation>
    </message>
    <message>
        <source>Choose the end of match sound file</source>
        <translation>Elegir el sonido de fin</translation>
    </message>
    <message>
        <source>Choose the warning sound file</source>
        <translation>Elegir el sonido de aviso</translation>
    </message>
    <message>
        <source>Save the setup</source>
        <translation>Guardar la configuración</translation>
    </message>
    <message>
        <source>Mirror the control window</source>
        <translation>Reflejar la ventana de control</translation>
    </message>
    <message>
        <source>Mirror the scoreboard</source>
        <translation>Reflejar el marcador</translation>
    </message>
    <message>
        <source>Match time, minutes</source>
        <translation>Tiempo de combate, minutos</translation>
    </message>
    <message>
        <source>Match time, seconds</source>
        <translation>Tiempo de combate, segundos</translation>
    </message>
    <message>
        <source>End of match sound file</source>
        <translation>Sonido de fin</translation>
    </message>
    <message>
        <source>Warning sound file</source>
        <translation>Sonido de aviso</translation>
    </message>
    <message>
        <source>Winning point gap</source>
        <translation>Diferencia de puntos para ganar</translation>
    </message>
    <message>
        <source>Scoreboard horizontal scale</source>
        <translation>Escala horizontal del marcador</translation>
    </message>
    <message>
        <source>Scoreboard vertical scale</source>
        <translation>Escala vertical del marcador</translation>
    </message>
    <message>
        <source>Scoreboard font scale</source>
        <translation>Escala de letra del marcador</translation>
    </message>
    <message>
        <source>Opened scoreboard width</source>
        <translation>Ancho del marcador abierto</translation>
    </message>
    <message>
        <source>Opened scoreboard height</source>
        <translation>Alto del marcador abierto</translation>
    </message>
    <message>
        <source>Ao score</source>
        <translation>Puntos Ao</translation>
    </message>
    <message>
        <source>Aka score</source>
        <translation>Puntos Aka</translation>
    </message>
    <message>
        <source>Clock minutes</source>
        <translation>Reloj minutos</translation>
    </message>
    <message>
        <source>Clock tens of seconds</source>
        <translation>Reloj decenas de segundos</translation>
    </message>
    <message>
        <source>Clock seconds</source>
        <translation>Reloj segundos</translation>
    </message>
    <message>
        <source>KO timer count</source>
        <translation>Cuenta del reloj KO</translation>
    </message>
    <message>
        <source>Change keyboard shortcuts...</source>
        <translation>Cambiar los atajos de teclado...</translation>
    </message>
    <message>
        <source>View size</source>
        <translation>Tamaño de vista</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>%1 or S</source>
        <translation>%1 o S</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, tecla %2</translation>
    </message>
    <message>
        <source>Decision: Aka / Ao / Hikiwake</source>
        <translation>Decisión: Aka / Ao / Hikiwake</translation>
    </message>
    <message>
        <source>Time is up with level scores and no Senshu: Match menu, Decision (%1, %2, %3).</source>
        <translation>Tiempo cumplido con empate y sin Senshu: menú Combate, Decisión (%1, %2, %3).</translation>
    </message>
    <message>
        <source>Team match window</source>
        <translation>Ventana del combate por equipos</translation>
    </message>
    <message>
        <source>Start the team match</source>
        <translation>Empezar el combate por equipos</translation>
    </message>
    <message>
        <source>Start the extra bout</source>
        <translation>Empezar el encuentro extra</translation>
    </message>
    <message>
        <source>Close the team match</source>
        <translation>Cerrar el combate por equipos</translation>
    </message>
    <message>
        <source>The referees&apos; decision: %1.</source>
        <translation>La decisión de los árbitros: %1.</translation>
    </message>
</context>
<context>
    <name>WkfControls</name>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Design rules (two penalty categories)</source>
        <translation>Reglas originales (dos categorías de penalización)</translation>
    </message>
    <message>
        <source>WKF 2026</source>
        <translation>WKF 2026</translation>
    </message>
    <message>
        <source>%1 penalty, one step (WKF)</source>
        <translation>%1 penalización, un paso (WKF)</translation>
    </message>
    <message>
        <source>%1 penalty, one step back (WKF)</source>
        <translation>%1 penalización, un paso atrás (WKF)</translation>
    </message>
    <message>
        <source>%1 video review</source>
        <translation>%1 revisión de vídeo</translation>
    </message>
    <message>
        <source>%1 video review: card kept</source>
        <translation>%1 revisión de vídeo: tarjeta conservada</translation>
    </message>
    <message>
        <source>%1 video review: card lost</source>
        <translation>%1 revisión de vídeo: tarjeta perdida</translation>
    </message>
    <message>
        <source>%1 medical time: start or stop</source>
        <translation>%1 tiempo médico: iniciar o detener</translation>
    </message>
    <message>
        <source>%1 medical time: one minute more</source>
        <translation>%1 tiempo médico: un minuto más</translation>
    </message>
    <message>
        <source>%1 medical time: end</source>
        <translation>%1 tiempo médico: terminar</translation>
    </message>
    <message>
        <source>%1 ten-second count: start or stop</source>
        <translation>%1 cuenta de diez segundos: iniciar o detener</translation>
    </message>
    <message>
        <source>Senshu withdrawn (Torimasen)</source>
        <translation>Senshu retirado (Torimasen)</translation>
    </message>
    <message>
        <source>Rest as long as the bout</source>
        <translation>Descanso tan largo como el combate</translation>
    </message>
    <message>
        <source>Rest 5:00</source>
        <translation>Descanso 5:00</translation>
    </message>
    <message>
        <source>End the rest</source>
        <translation>Terminar el descanso</translation>
    </message>
    <message>
        <source>Senshu: none after Torimasen</source>
        <translation>Senshu: ninguno tras Torimasen</translation>
    </message>
    <message>
        <source>Senshu was withdrawn with less than 15 s left: nobody can be given it until the bout ends.</source>
        <translation>Senshu se retiró con menos de 15 s restantes: nadie puede recibirlo hasta que termine el combate.</translation>
    </message>
    <message>
        <source>Rest %1</source>
        <translation>Descanso %1</translation>
    </message>
    <message>
        <source>End the rest (%1)</source>
        <translation>Terminar el descanso (%1)</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservada</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Medical</source>
        <translation>Médico</translation>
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
        <translation>CATEGORÍA 1</translation>
    </message>
    <message>
        <source>CATEGORY 2</source>
        <translation>CATEGORÍA 2</translation>
    </message>
</context>
<context>
    <name>plainfile</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 is a device, not a file</source>
        <translation>%1 es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>%1 is a pipe, not a file</source>
        <translation>%1 es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file</source>
        <translation>%1 es un socket, no un archivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>%1 cannot be created: %2</source>
        <translation>%1 no se puede crear: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 supera %2</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>MusicFile</name>
    <message>
        <source>%1 and in %2</source>
        <extracomment>Folders the music was looked for in: &quot;%1 and in %2&quot;, %2 being one more folder</extracomment>
        <translation>%1 y en %2</translation>
    </message>
    <message>
        <source>there is no file of that name; the music was looked for in %1</source>
        <extracomment>%1 is the folders, each in quotes (&quot;/usr/games&quot; and in &quot;/usr/share/mnemora&quot;)</extracomment>
        <translation>no hay ningún archivo con ese nombre; la música se buscó en %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecciona color</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colores &amp;básicos</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a los colores personalizados</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Tomar un color de la &amp;pantalla</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor en %1, %2
Presiona ESC para cancelar</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Mnemora</source>
        <extracomment>The about window&apos;s caption</extracomment>
        <translation>Acerca de Mnemora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Copyright © %1 the Mnemora project</source>
        <extracomment>%1 is the year</extracomment>
        <translation>Copyright © %1 el proyecto Mnemora</translation>
    </message>
    <message>
        <source>Most of the pictures were drawn by the Mnemora Art Generator, a tool of the Mnemora project.</source>
        <extracomment>&quot;Mnemora Art Generator&quot; is a name</extracomment>
        <translation>Casi todas las imágenes las dibujó Mnemora Art Generator, una herramienta del proyecto Mnemora.</translation>
    </message>
    <message>
        <source>Icon and logo: the Mnemora project</source>
        <translation>Icono y logotipo: el proyecto Mnemora</translation>
    </message>
    <message>
        <source>Music made with Mnemora Synth</source>
        <extracomment>&quot;Mnemora Synth&quot; is a name</extracomment>
        <translation>Música creada con Mnemora Synth</translation>
    </message>
    <message>
        <source>Mnemora Synth logo</source>
        <extracomment>A picture&apos;s name for a screen reader</extracomment>
        <translation>Logotipo de Mnemora Synth</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the window</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmEasy</name>
    <message>
        <source>Mnemora - Small</source>
        <extracomment>The game window&apos;s caption: the game, then the board size (the menu&apos;s &quot;Small&quot;)</extracomment>
        <translation>Mnemora - Tablero pequeño</translation>
    </message>
    <message>
        <source>F1 deals. The arrow keys move between the boxes, Space opens one, S says the score, F3 goes back.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space, S and F3</extracomment>
        <translation>F1 reparte. Con las flechas te mueves entre las casillas, Espacio destapa una, S dice la puntuación y F3 vuelve atrás.</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>Score bar: the caption of the points, which stand right of it</extracomment>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Score bar: the caption of the seconds played</extracomment>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <extracomment>Score bar: the caption of the number of failed attempts (turns without a pair)</extracomment>
        <translation>Fallos:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Deals a new game on this board</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Closes the game window and goes back to the title window</extracomment>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <extracomment>Opens the colour picker for the board</extracomment>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Congratulations! You did it!</source>
        <extracomment>The message once every box is open</extracomment>
        <translation>¡Enhorabuena! ¡Lo has conseguido!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>The help window&apos;s caption</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Controlling the Game:</source>
        <extracomment>Heading of the keys</extracomment>
        <translation>Controles:</translation>
    </message>
    <message>
        <source>Titlescreen: </source>
        <extracomment>Row head: the keys of the title window (the design ends it with a space)</extracomment>
        <translation>Inicio: </translation>
    </message>
    <message>
        <source>F1 - Enter a new game with 30 pieces</source>
        <extracomment>The key F1 in the title window</extracomment>
        <translation>F1 - Abrir una partida nueva con 30 casillas</translation>
    </message>
    <message>
        <source>Playscreen:</source>
        <extracomment>Row head: the keys of the game window</extracomment>
        <translation>Partida:</translation>
    </message>
    <message>
        <source>F1 - Start a new game</source>
        <extracomment>The key F1 in the game window</extracomment>
        <translation>F1 - Empezar una partida nueva</translation>
    </message>
    <message>
        <source>F3 - Go back to titlescreen</source>
        <extracomment>The key F3 in the game window</extracomment>
        <translation>F3 - Volver al inicio</translation>
    </message>
    <message>
        <source>The game can also be controlled using the menu on top of every window.</source>
        <translation>El juego también se maneja con el menú de arriba de cada ventana.</translation>
    </message>
    <message>
        <source>You can choose colors and motifs on the pieces in the &quot;Options&quot; menu.</source>
        <translation>En el menú «Opciones» puedes elegir colores y motivos para las casillas.</translation>
    </message>
    <message>
        <source>How To Play:</source>
        <extracomment>Heading of the rules</extracomment>
        <translation>Cómo jugar:</translation>
    </message>
    <message>
        <source>The object of the game is to open two similar boxes in a turn in order to make them stay open.</source>
        <translation>El objetivo es destapar dos casillas iguales en un turno para que se queden destapadas.</translation>
    </message>
    <message>
        <source>Once all the boxes are open, the game is complete.</source>
        <translation>Cuando todas las casillas están destapadas, la partida termina.</translation>
    </message>
    <message>
        <source>Open a box by clicking on it with the left mouse button. The box will stay open until you click another</source>
        <extracomment>First of three lines of one paragraph, broken by hand: each line is a text of its own; a line too long for the window wraps</extracomment>
        <translation>Destapa una casilla haciendo clic en ella con el botón izquierdo del ratón. La casilla queda</translation>
    </message>
    <message>
        <source>box. If the contents of the two boxes match each other they will remain open until the game is won,</source>
        <extracomment>Second of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>destapada hasta que hagas clic en otra. Si las dos coinciden, se quedan destapadas hasta que ganes</translation>
    </message>
    <message>
        <source>or you quit the current game. Else the boxes will stay open for a few seconds allowing you to memorize them.</source>
        <extracomment>Last of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>o salgas de la partida. Si no, quedan destapadas unos segundos para que puedas memorizarlas.</translation>
    </message>
    <message>
        <source>You will se how many attempts you have had and the time you have used.</source>
        <extracomment>&quot;se&quot; is an old misspelling of &quot;see&quot;, kept in English</extracomment>
        <translation>Verás cuántos fallos llevas y cuánto tiempo has jugado.</translation>
    </message>
    <message>
        <source>It is however no limitations to how many wrong guesses you can have. Neither is there any timelimit.</source>
        <extracomment>Its clumsy English is kept as the game has always shown it</extracomment>
        <translation>Pero no hay límite de fallos. Tampoco hay límite de tiempo.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the window</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>F1 starts a game. In the game, F1 deals, the arrow keys move between the boxes, Space opens one, S says the score.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space and S</extracomment>
        <translation>F1 empieza una partida. En la partida, F1 reparte, con las flechas te mueves entre las casillas, Espacio destapa una y S dice la puntuación.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Submenu of Game: the kinds of game there are</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <comment>board size</comment>
        <extracomment>The only kind of new game: a small board of 30 boxes</extracomment>
        <translation>&amp;Tablero pequeño</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <extracomment>Submenu of Options: what the boxes show when open</extracomment>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>The one set of pictures: numerals (no accelerator in English)</extracomment>
        <translation>Números</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>Menu</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <extracomment>Entry of the Help menu: opens the help window</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Mnemora</source>
        <translation>&amp;Acerca de Mnemora</translation>
    </message>
</context>
<context>
    <name>audio::SoundFile</name>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (one of the other texts here)</extracomment>
        <translation>No se puede reproducir el archivo de sonido &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>es una tubería con nombre (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>es un enlace simbólico que da vueltas en círculo</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <extracomment>%1 is where the link leads</extracomment>
        <translation>es un enlace simbólico a &quot;%1&quot;, que no existe</translation>
    </message>
    <message>
        <source>there is no file of that name</source>
        <translation>no hay ningún archivo con ese nombre</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <extracomment>The kinds of file: each stands for %1 in &quot;it is not a WAV sound file but %1&quot;</extracomment>
        <translation>un archivo FLAC</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>un archivo Ogg</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un archivo MP3</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>un archivo AIFF</translation>
    </message>
    <message>
        <source>an AU file</source>
        <translation>un archivo AU</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>un archivo Wave64</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>un archivo CAF</translation>
    </message>
    <message>
        <source>a file of another kind (%1)</source>
        <translation>un archivo de otro tipo (%1)</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>un archivo de otro tipo</translation>
    </message>
    <message>
        <source>floating-point samples</source>
        <translation>muestras en coma flotante</translation>
    </message>
    <message>
        <source>MPEG compression</source>
        <translation>compresión MPEG</translation>
    </message>
    <message>
        <source>MP3 compression</source>
        <translation>compresión MP3</translation>
    </message>
    <message>
        <source>format code 0x%1</source>
        <extracomment>An encoding the program has no name for; %1 is its number in hexadecimal</extracomment>
        <translation>código de formato 0x%1</translation>
    </message>
    <message>
        <source>its header is damaged or cut short (the &quot;%1&quot; chunk claims %2 bytes, more than the file holds)</source>
        <extracomment>%1 is the chunk&apos;s four-letter name, %2 a number of bytes</extracomment>
        <translation>su cabecera está dañada o cortada (el bloque &quot;%1&quot; indica %2 bytes, más de los que tiene el archivo)</translation>
    </message>
    <message>
        <source>the file is cut short inside its header</source>
        <translation>el archivo se corta en mitad de la cabecera</translation>
    </message>
    <message>
        <source>its header has too many chunks before the sound (more than %1)</source>
        <translation>su cabecera tiene demasiados bloques antes del sonido (más de %1)</translation>
    </message>
    <message>
        <source>it does not describe its sound format, and holds no sound (it has neither a &quot;fmt &quot; nor a &quot;data&quot; chunk)</source>
        <translation>no describe el formato de su sonido ni contiene sonido (no tiene ni bloque &quot;fmt &quot; ni bloque &quot;data&quot;)</translation>
    </message>
    <message>
        <source>it does not describe its sound format (no &quot;fmt &quot; chunk before the sound data)</source>
        <translation>no describe el formato de su sonido (no hay bloque &quot;fmt &quot; antes de los datos de sonido)</translation>
    </message>
    <message>
        <source>its header is damaged (it describes its sound format twice)</source>
        <translation>su cabecera está dañada (describe dos veces el formato del sonido)</translation>
    </message>
    <message>
        <source>its sound format description is incomplete</source>
        <translation>la descripción del formato del sonido está incompleta</translation>
    </message>
    <message>
        <source>its sound has no channels</source>
        <translation>su sonido no tiene canales</translation>
    </message>
    <message>
        <source>its sample rate is zero</source>
        <translation>su frecuencia de muestreo es cero</translation>
    </message>
    <message>
        <source>it holds no sound (it has no &quot;data&quot; chunk)</source>
        <translation>no contiene sonido (no tiene bloque &quot;data&quot;)</translation>
    </message>
    <message>
        <source>its sound is stored in a format the player cannot play (%1)</source>
        <extracomment>%1 is the encoding&apos;s name (&quot;MPEG compression&quot;)</extracomment>
        <translation>su sonido está guardado en un formato que el reproductor no puede reproducir (%1)</translation>
    </message>
    <message>
        <source>its sound format description is damaged (%1; libsndfile says: %2)</source>
        <extracomment>%1 is the encoding&apos;s name, %2 what libsndfile said (in English)</extracomment>
        <translation>la descripción del formato del sonido está dañada (%1; libsndfile dice: %2)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a WAV sound file but %1; the player plays WAV files only</source>
        <extracomment>%1 is the kind of file (&quot;a FLAC file&quot;)</extracomment>
        <translation>no es un archivo de sonido WAV, sino %1; el reproductor solo reproduce archivos WAV</translation>
    </message>
    <message>
        <source>it is a RIFF file, but it holds no WAV sound</source>
        <translation>es un archivo RIFF, pero no contiene sonido WAV</translation>
    </message>
    <message>
        <source>it is not a WAV sound file</source>
        <translation>no es un archivo de sonido WAV</translation>
    </message>
    <message>
        <source>its sound has %1 channels; the player plays at most %2</source>
        <translation>su sonido tiene %1 canales; el reproductor reproduce como máximo %2</translation>
    </message>
    <message>
        <source>its sample rate of %1 frames a second is outside what the player plays (%2 to %3)</source>
        <translation>su frecuencia de muestreo de %1 Hz está fuera de lo que admite el reproductor (de %2 a %3)</translation>
    </message>
    <message>
        <source>it holds no sound (its sound data is empty)</source>
        <translation>no contiene sonido (sus datos de sonido están vacíos)</translation>
    </message>
</context>
<context>
    <name>game::Access</name>
    <message>
        <source>Box %L1</source>
        <extracomment>A box as a screen reader names it: %1 is its place, 1 to 30</extracomment>
        <translation>Casilla %L1</translation>
    </message>
    <message>
        <source>Box %L1: %L2</source>
        <extracomment>An open box as a screen reader names it: %1 is its place, %2 the numeral it shows</extracomment>
        <translation>Casilla %L1: %L2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it shows its face</extracomment>
        <translation>destapada</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it hides its face</extracomment>
        <translation>tapada</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>the key</comment>
        <extracomment>The key that opens a box, as a screen reader names it</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the 30 boxes together (a table)</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>score field</comment>
        <extracomment>A field of the score bar as a screen reader reads it: its caption (&quot;Points:&quot;), then its number</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The screen reader&apos;s name of the score bar</extracomment>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>score</comment>
        <extracomment>The score as a screen reader says it: points, seconds, attempts (the next three texts)</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln point(s)</source>
        <extracomment>Said as the two boxes of a failed turn close: the points now (the same words as in the spoken score)</extracomment>
        <translation>
            <numerusform>%Ln punto</numerusform>
            <numerusform>%Ln puntos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempt(s)</source>
        <extracomment>Failed attempts: turns that found no pair</extracomment>
        <translation>
            <numerusform>%Ln fallo</numerusform>
            <numerusform>%Ln fallos</numerusform>
        </translation>
    </message>
    <message>
        <source>Last opened: %1</source>
        <extracomment>The board&apos;s description for a screen reader: %1 is a box and its face (&quot;Box 3: 5&quot;)</extracomment>
        <translation>Última destapada: %1</translation>
    </message>
    <message>
        <source>Last opened: %1, then %2</source>
        <extracomment>The board&apos;s description for a screen reader: the last two boxes opened with their faces (&quot;Box 3: 5&quot;, then &quot;Box 9: 12&quot;)</extracomment>
        <translation>Últimas destapadas: %1 y luego %2</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Said when a new game has been dealt</extracomment>
        <translation>Partida nueva</translation>
    </message>
    <message numerus="yes">
        <source>pair, %Ln point(s)</source>
        <extracomment>Said after the second box of a turn: the two faces match; then the points now</extracomment>
        <translation>
            <numerusform>pareja, %Ln punto</numerusform>
            <numerusform>pareja, %Ln puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>said together</comment>
        <extracomment>Two things said one after the other as one message (&quot;12&quot;, &quot;pair, 40 points&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>no pair</source>
        <extracomment>Said with the second box of a turn: its face differs from the first</extracomment>
        <translation>no es pareja</translation>
    </message>
</context>
<context>
    <name>shell::Startup</name>
    <message>
        <source>Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform &quot;%1&quot;, which is not installed (there are: %2).</source>
        <extracomment>%1 is the name of a Qt platform plugin, %2 those installed (&quot;xcb, wayland&quot;)</extracomment>
        <translation>Mnemora no puede mostrar sus ventanas: QT_QPA_PLATFORM indica la plataforma &quot;%1&quot;, que no está instalada (hay estas: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no platforms</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the X display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;)</extracomment>
        <translation>Mnemora necesita un escritorio gráfico (X11 o Wayland) para mostrar sus ventanas y no pudo conectarse a la pantalla X &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the Wayland display.</source>
        <translation>Mnemora necesita un escritorio gráfico (X11 o Wayland) para mostrar sus ventanas y no pudo conectarse a la pantalla Wayland.</translation>
    </message>
    <message>
        <source>Mnemora cannot show its windows: %1</source>
        <extracomment>%1 is what Qt said when it gave up (in English)</extracomment>
        <translation>Mnemora no puede mostrar sus ventanas: %1</translation>
    </message>
    <message>
        <source>Mnemora cannot show any text: no font is installed (it is written in &quot;%1&quot;, Debian&apos;s fonts-crosextra-carlito).</source>
        <extracomment>%1 is the font&apos;s name</extracomment>
        <translation>Mnemora no puede mostrar ningún texto: no hay ninguna fuente instalada (su texto usa &quot;%1&quot;, el paquete fonts-crosextra-carlito de Debian).</translation>
    </message>
    <message>
        <source>Mnemora: the font &quot;%1&quot; (Debian&apos;s fonts-crosextra-carlito) is missing; its text is shown in &quot;%2&quot; instead, and some of it may not fit.</source>
        <extracomment>%1 is the missing font&apos;s name, %2 the one shown instead</extracomment>
        <translation>Mnemora: falta la fuente &quot;%1&quot; (el paquete fonts-crosextra-carlito de Debian); el texto se muestra en &quot;%2&quot; y puede que parte de él no quepa.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and none was found.</source>
        <translation>Mnemora necesita un escritorio gráfico (X11 o Wayland) para mostrar sus ventanas y no encontró ninguno.</translation>
    </message>
</context>
</TS>

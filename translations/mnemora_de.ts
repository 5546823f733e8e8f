<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>MusicFile</name>
    <message>
        <source>%1 and in %2</source>
        <extracomment>Folders the music was looked for in: &quot;%1 and in %2&quot;, %2 being one more folder</extracomment>
        <translation>%1 und in %2</translation>
    </message>
    <message>
        <source>there is no file of that name; the music was looked for in %1</source>
        <extracomment>%1 is the folders, each in quotes (&quot;/usr/games&quot; and in &quot;/usr/share/mnemora&quot;)</extracomment>
        <translation>es gibt keine Datei dieses Namens; die Musik wurde in %1 gesucht</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Grundfar&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Benutzer&amp;definierte Farben</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Farbe vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor bei %1, %2
Drücken Sie ESC, um abzubrechen</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Hell&amp;igkeit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Mnemora</source>
        <extracomment>The about window&apos;s caption</extracomment>
        <translation>Über Mnemora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1 the Mnemora project</source>
        <extracomment>%1 is the year</extracomment>
        <translation>Copyright © %1 das Mnemora-Projekt</translation>
    </message>
    <message>
        <source>Most of the pictures were drawn by the Mnemora Art Generator, a tool of the Mnemora project.</source>
        <extracomment>&quot;Mnemora Art Generator&quot; is a name</extracomment>
        <translation>Die meisten Bilder hat der Mnemora Art Generator gezeichnet, ein Werkzeug des Mnemora-Projekts.</translation>
    </message>
    <message>
        <source>Icon and logo: the Mnemora project</source>
        <translation>Symbol und Logo: das Mnemora-Projekt</translation>
    </message>
    <message>
        <source>Music made with Mnemora Synth</source>
        <extracomment>&quot;Mnemora Synth&quot; is a name</extracomment>
        <translation>Musik gemacht mit Mnemora Synth</translation>
    </message>
    <message>
        <source>Mnemora Synth logo</source>
        <extracomment>A picture&apos;s name for a screen reader</extracomment>
        <translation>Logo von Mnemora Synth</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the window</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmEasy</name>
    <message>
        <source>Mnemora - Small</source>
        <extracomment>The game window&apos;s caption: the game, then the board size (the menu&apos;s &quot;Small&quot;)</extracomment>
        <translation>Mnemora - Kleines Feld</translation>
    </message>
    <message>
        <source>F1 deals. The arrow keys move between the boxes, Space opens one, S says the score, F3 goes back.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space, S and F3</extracomment>
        <translation>F1 teilt neu aus. Die Pfeiltasten wechseln zwischen den Kästchen, die Leertaste öffnet eines, S sagt den Punktestand, F3 geht zurück.</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>Score bar: the caption of the points, which stand right of it</extracomment>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Score bar: the caption of the seconds played</extracomment>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <extracomment>Score bar: the caption of the number of failed attempts (turns without a pair)</extracomment>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Deals a new game on this board</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Closes the game window and goes back to the title window</extracomment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <extracomment>Opens the colour picker for the board</extracomment>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>Congratulations! You did it!</source>
        <extracomment>The message once every box is open</extracomment>
        <translation>Glückwunsch! Du hast es geschafft!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>The help window&apos;s caption</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Controlling the Game:</source>
        <extracomment>Heading of the keys</extracomment>
        <translation>Steuerung:</translation>
    </message>
    <message>
        <source>Titlescreen: </source>
        <extracomment>Row head: the keys of the title window (the design ends it with a space)</extracomment>
        <translation>Titelbild: </translation>
    </message>
    <message>
        <source>F1 - Enter a new game with 30 pieces</source>
        <extracomment>The key F1 in the title window</extracomment>
        <translation>F1 - Ein neues Spiel mit 30 Kästchen öffnen</translation>
    </message>
    <message>
        <source>Playscreen:</source>
        <extracomment>Row head: the keys of the game window</extracomment>
        <translation>Spiel:</translation>
    </message>
    <message>
        <source>F1 - Start a new game</source>
        <extracomment>The key F1 in the game window</extracomment>
        <translation>F1 - Neues Spiel starten</translation>
    </message>
    <message>
        <source>F3 - Go back to titlescreen</source>
        <extracomment>The key F3 in the game window</extracomment>
        <translation>F3 - Zurück zum Titelbild</translation>
    </message>
    <message>
        <source>The game can also be controlled using the menu on top of every window.</source>
        <translation>Das Spiel lässt sich auch über das Menü oben in jedem Fenster steuern.</translation>
    </message>
    <message>
        <source>You can choose colors and motifs on the pieces in the &quot;Options&quot; menu.</source>
        <translation>Im Menü „Optionen“ kannst du Farben und Motive der Kästchen wählen.</translation>
    </message>
    <message>
        <source>How To Play:</source>
        <extracomment>Heading of the rules</extracomment>
        <translation>So wird gespielt:</translation>
    </message>
    <message>
        <source>The object of the game is to open two similar boxes in a turn in order to make them stay open.</source>
        <translation>Ziel ist es, in einem Zug zwei gleiche Kästchen zu öffnen, damit sie offen bleiben.</translation>
    </message>
    <message>
        <source>Once all the boxes are open, the game is complete.</source>
        <translation>Sind alle Kästchen offen, ist das Spiel geschafft.</translation>
    </message>
    <message>
        <source>Open a box by clicking on it with the left mouse button. The box will stay open until you click another</source>
        <extracomment>First of three lines of one paragraph, broken by hand: each line is a text of its own; a line too long for the window wraps</extracomment>
        <translation>Öffne ein Kästchen durch einen Klick mit der linken Maustaste. Es bleibt offen, bis du ein</translation>
    </message>
    <message>
        <source>box. If the contents of the two boxes match each other they will remain open until the game is won,</source>
        <extracomment>Second of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>weiteres anklickst. Zeigen beide Kästchen dasselbe, bleiben sie offen, bis das Spiel gewonnen ist</translation>
    </message>
    <message>
        <source>or you quit the current game. Else the boxes will stay open for a few seconds allowing you to memorize them.</source>
        <extracomment>Last of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>oder du es beendest. Sonst bleiben die Kästchen ein paar Sekunden offen, damit du sie dir merken kannst.</translation>
    </message>
    <message>
        <source>You will se how many attempts you have had and the time you have used.</source>
        <extracomment>&quot;se&quot; is an old misspelling of &quot;see&quot;, kept in English</extracomment>
        <translation>Du siehst, wie viele Fehler du gemacht und wie viel Zeit du gebraucht hast.</translation>
    </message>
    <message>
        <source>It is however no limitations to how many wrong guesses you can have. Neither is there any timelimit.</source>
        <extracomment>Its clumsy English is kept as the game has always shown it</extracomment>
        <translation>Du darfst aber beliebig oft danebenliegen. Ein Zeitlimit gibt es auch nicht.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the window</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>F1 starts a game. In the game, F1 deals, the arrow keys move between the boxes, Space opens one, S says the score.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space and S</extracomment>
        <translation>F1 startet ein Spiel. Im Spiel teilt F1 neu aus, die Pfeiltasten wechseln zwischen den Kästchen, die Leertaste öffnet eines, S sagt den Punktestand.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Submenu of Game: the kinds of game there are</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <comment>board size</comment>
        <extracomment>The only kind of new game: a small board of 30 boxes</extracomment>
        <translation>&amp;Kleines Feld</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <extracomment>Submenu of Options: what the boxes show when open</extracomment>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>The one set of pictures: numerals (no accelerator in English)</extracomment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>Menu</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <extracomment>Entry of the Help menu: opens the help window</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Mnemora</source>
        <translation>&amp;Über Mnemora</translation>
    </message>
</context>
<context>
    <name>audio::SoundFile</name>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (one of the other texts here)</extracomment>
        <translation>Die Audiodatei „%1“ lässt sich nicht abspielen: %2.</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>das ist eine benannte Pipe (FIFO), keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>das ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>das ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>das ist ein symbolischer Link, der im Kreis führt</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <extracomment>%1 is where the link leads</extracomment>
        <translation>das ist ein symbolischer Link auf „%1“, das es nicht gibt</translation>
    </message>
    <message>
        <source>there is no file of that name</source>
        <translation>es gibt keine Datei dieses Namens</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <extracomment>The kinds of file: each stands for %1 in &quot;it is not a WAV sound file but %1&quot;</extracomment>
        <translation>eine FLAC-Datei</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>eine Ogg-Datei</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>eine MP3-Datei</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>eine AIFF-Datei</translation>
    </message>
    <message>
        <source>an AU file</source>
        <translation>eine AU-Datei</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>eine Wave64-Datei</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>eine CAF-Datei</translation>
    </message>
    <message>
        <source>a file of another kind (%1)</source>
        <translation>eine Datei anderer Art (%1)</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>eine Datei anderer Art</translation>
    </message>
    <message>
        <source>floating-point samples</source>
        <translation>Gleitkomma-Samples</translation>
    </message>
    <message>
        <source>MPEG compression</source>
        <translation>MPEG-Kompression</translation>
    </message>
    <message>
        <source>MP3 compression</source>
        <translation>MP3-Kompression</translation>
    </message>
    <message>
        <source>format code 0x%1</source>
        <extracomment>An encoding the program has no name for; %1 is its number in hexadecimal</extracomment>
        <translation>Formatcode 0x%1</translation>
    </message>
    <message>
        <source>its header is damaged or cut short (the &quot;%1&quot; chunk claims %2 bytes, more than the file holds)</source>
        <extracomment>%1 is the chunk&apos;s four-letter name, %2 a number of bytes</extracomment>
        <translation>ihr Header ist beschädigt oder abgeschnitten (der Chunk „%1“ gibt %2 Bytes an, mehr als die Datei enthält)</translation>
    </message>
    <message>
        <source>the file is cut short inside its header</source>
        <translation>die Datei bricht mitten im Header ab</translation>
    </message>
    <message>
        <source>its header has too many chunks before the sound (more than %1)</source>
        <translation>ihr Header hat zu viele Chunks vor dem Ton (mehr als %1)</translation>
    </message>
    <message>
        <source>it does not describe its sound format, and holds no sound (it has neither a &quot;fmt &quot; nor a &quot;data&quot; chunk)</source>
        <translation>sie beschreibt ihr Audioformat nicht und enthält keinen Ton (sie hat weder einen „fmt “- noch einen „data“-Chunk)</translation>
    </message>
    <message>
        <source>it does not describe its sound format (no &quot;fmt &quot; chunk before the sound data)</source>
        <translation>sie beschreibt ihr Audioformat nicht (kein „fmt “-Chunk vor den Audiodaten)</translation>
    </message>
    <message>
        <source>its header is damaged (it describes its sound format twice)</source>
        <translation>ihr Header ist beschädigt (er beschreibt das Audioformat zweimal)</translation>
    </message>
    <message>
        <source>its sound format description is incomplete</source>
        <translation>die Beschreibung ihres Audioformats ist unvollständig</translation>
    </message>
    <message>
        <source>its sound has no channels</source>
        <translation>ihr Ton hat keine Kanäle</translation>
    </message>
    <message>
        <source>its sample rate is zero</source>
        <translation>ihre Abtastrate ist null</translation>
    </message>
    <message>
        <source>it holds no sound (it has no &quot;data&quot; chunk)</source>
        <translation>sie enthält keinen Ton (sie hat keinen „data“-Chunk)</translation>
    </message>
    <message>
        <source>its sound is stored in a format the player cannot play (%1)</source>
        <extracomment>%1 is the encoding&apos;s name (&quot;MPEG compression&quot;)</extracomment>
        <translation>ihr Ton ist in einem Format gespeichert, das der Player nicht abspielen kann (%1)</translation>
    </message>
    <message>
        <source>its sound format description is damaged (%1; libsndfile says: %2)</source>
        <extracomment>%1 is the encoding&apos;s name, %2 what libsndfile said (in English)</extracomment>
        <translation>die Beschreibung ihres Audioformats ist beschädigt (%1; libsndfile meldet: %2)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a WAV sound file but %1; the player plays WAV files only</source>
        <extracomment>%1 is the kind of file (&quot;a FLAC file&quot;)</extracomment>
        <translation>sie ist keine WAV-Audiodatei, sondern %1; der Player spielt nur WAV-Dateien ab</translation>
    </message>
    <message>
        <source>it is a RIFF file, but it holds no WAV sound</source>
        <translation>sie ist eine RIFF-Datei, enthält aber keinen WAV-Ton</translation>
    </message>
    <message>
        <source>it is not a WAV sound file</source>
        <translation>sie ist keine WAV-Audiodatei</translation>
    </message>
    <message>
        <source>its sound has %1 channels; the player plays at most %2</source>
        <translation>ihr Ton hat %1 Kanäle; der Player spielt höchstens %2 ab</translation>
    </message>
    <message>
        <source>its sample rate of %1 frames a second is outside what the player plays (%2 to %3)</source>
        <translation>ihre Abtastrate von %1 Hz liegt außerhalb dessen, was der Player abspielt (%2 bis %3)</translation>
    </message>
    <message>
        <source>it holds no sound (its sound data is empty)</source>
        <translation>sie enthält keinen Ton (ihre Audiodaten sind leer)</translation>
    </message>
</context>
<context>
    <name>game::Access</name>
    <message>
        <source>Box %L1</source>
        <extracomment>A box as a screen reader names it: %1 is its place, 1 to 30</extracomment>
        <translation>Kästchen %L1</translation>
    </message>
    <message>
        <source>Box %L1: %L2</source>
        <extracomment>An open box as a screen reader names it: %1 is its place, %2 the numeral it shows</extracomment>
        <translation>Kästchen %L1: %L2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it shows its face</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it hides its face</extracomment>
        <translation>geschlossen</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>the key</comment>
        <extracomment>The key that opens a box, as a screen reader names it</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the 30 boxes together (a table)</extracomment>
        <translation>Spielfeld</translation>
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
        <translation>Punktestand</translation>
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
            <numerusform>%Ln Punkt</numerusform>
            <numerusform>%Ln Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempt(s)</source>
        <extracomment>Failed attempts: turns that found no pair</extracomment>
        <translation>
            <numerusform>%Ln Fehler</numerusform>
            <numerusform>%Ln Fehler</numerusform>
        </translation>
    </message>
    <message>
        <source>Last opened: %1</source>
        <extracomment>The board&apos;s description for a screen reader: %1 is a box and its face (&quot;Box 3: 5&quot;)</extracomment>
        <translation>Zuletzt geöffnet: %1</translation>
    </message>
    <message>
        <source>Last opened: %1, then %2</source>
        <extracomment>The board&apos;s description for a screen reader: the last two boxes opened with their faces (&quot;Box 3: 5&quot;, then &quot;Box 9: 12&quot;)</extracomment>
        <translation>Zuletzt geöffnet: %1, dann %2</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Said when a new game has been dealt</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message numerus="yes">
        <source>pair, %Ln point(s)</source>
        <extracomment>Said after the second box of a turn: the two faces match; then the points now</extracomment>
        <translation>
            <numerusform>Paar, %Ln Punkt</numerusform>
            <numerusform>Paar, %Ln Punkte</numerusform>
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
        <translation>kein Paar</translation>
    </message>
</context>
<context>
    <name>shell::Startup</name>
    <message>
        <source>Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform &quot;%1&quot;, which is not installed (there are: %2).</source>
        <extracomment>%1 is the name of a Qt platform plugin, %2 those installed (&quot;xcb, wayland&quot;)</extracomment>
        <translation>Mnemora kann seine Fenster nicht zeigen: QT_QPA_PLATFORM nennt die Plattform „%1“, die nicht installiert ist (vorhanden: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no platforms</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the X display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;)</extracomment>
        <translation>Mnemora braucht eine grafische Arbeitsumgebung (X11 oder Wayland), um seine Fenster zu zeigen, und konnte keine Verbindung zum X-Display „%1“ herstellen.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the Wayland display.</source>
        <translation>Mnemora braucht eine grafische Arbeitsumgebung (X11 oder Wayland), um seine Fenster zu zeigen, und konnte keine Verbindung zum Wayland-Display herstellen.</translation>
    </message>
    <message>
        <source>Mnemora cannot show its windows: %1</source>
        <extracomment>%1 is what Qt said when it gave up (in English)</extracomment>
        <translation>Mnemora kann seine Fenster nicht zeigen: %1</translation>
    </message>
    <message>
        <source>Mnemora cannot show any text: no font is installed (it is written in &quot;%1&quot;, Debian&apos;s fonts-crosextra-carlito).</source>
        <extracomment>%1 is the font&apos;s name</extracomment>
        <translation>Mnemora kann keinen Text zeigen: Es ist keine Schrift installiert (der Text ist in „%1“ gesetzt, Debians fonts-crosextra-carlito).</translation>
    </message>
    <message>
        <source>Mnemora: the font &quot;%1&quot; (Debian&apos;s fonts-crosextra-carlito) is missing; its text is shown in &quot;%2&quot; instead, and some of it may not fit.</source>
        <extracomment>%1 is the missing font&apos;s name, %2 the one shown instead</extracomment>
        <translation>Mnemora: Die Schrift „%1“ (Debians fonts-crosextra-carlito) fehlt; der Text erscheint stattdessen in „%2“, und manches passt vielleicht nicht.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and none was found.</source>
        <translation>Mnemora braucht eine grafische Arbeitsumgebung (X11 oder Wayland), um seine Fenster zu zeigen, und hat keine gefunden.</translation>
    </message>
</context>
</TS>

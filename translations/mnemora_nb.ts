<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>MusicFile</name>
    <message>
        <source>%1 and in %2</source>
        <extracomment>Folders the music was looked for in: &quot;%1 and in %2&quot;, %2 being one more folder</extracomment>
        <translation>%1 og i %2</translation>
    </message>
    <message>
        <source>there is no file of that name; the music was looked for in %1</source>
        <extracomment>%1 is the folders, each in quotes (&quot;/usr/games&quot; and in &quot;/usr/share/mnemora&quot;)</extracomment>
        <translation>det finnes ingen fil med det navnet; musikken ble søkt etter i %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Velg farge</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Grunn&amp;farger</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Egendefinerte farger</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Legg &amp;til egendefinerte farger</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Hent farge fra &amp;skjermen</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Pekeren er ved %1, %2
Trykk Esc for å avbryte</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Fargeto&amp;ne:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Metning:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Verdi:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rød:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grønn:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;å:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lfakanal:</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Mnemora</source>
        <extracomment>The about window&apos;s caption</extracomment>
        <translation>Om Mnemora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>Copyright © %1 the Mnemora project</source>
        <extracomment>%1 is the year</extracomment>
        <translation>Copyright © %1 Mnemora-prosjektet</translation>
    </message>
    <message>
        <source>Most of the pictures were drawn by the Mnemora Art Generator, a tool of the Mnemora project.</source>
        <extracomment>&quot;Mnemora Art Generator&quot; is a name</extracomment>
        <translation>De fleste bildene er tegnet av Mnemora Art Generator, et verktøy fra Mnemora-prosjektet.</translation>
    </message>
    <message>
        <source>Icon and logo: the Mnemora project</source>
        <translation>Ikon og logo: Mnemora-prosjektet</translation>
    </message>
    <message>
        <source>Music made with Mnemora Synth</source>
        <extracomment>&quot;Mnemora Synth&quot; is a name</extracomment>
        <translation>Musikken er laget med Mnemora Synth</translation>
    </message>
    <message>
        <source>Mnemora Synth logo</source>
        <extracomment>A picture&apos;s name for a screen reader</extracomment>
        <translation>Logoen til Mnemora Synth</translation>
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
        <translation>Mnemora - Lite brett</translation>
    </message>
    <message>
        <source>F1 deals. The arrow keys move between the boxes, Space opens one, S says the score, F3 goes back.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space, S and F3</extracomment>
        <translation>F1 deler ut lukene. Piltastene flytter mellom lukene, mellomrom åpner en luke, S leser opp poengene, F3 går tilbake.</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>Score bar: the caption of the points, which stand right of it</extracomment>
        <translation>Poeng:</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Score bar: the caption of the seconds played</extracomment>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <extracomment>Score bar: the caption of the number of failed attempts (turns without a pair)</extracomment>
        <translation>Feil:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Deals a new game on this board</extracomment>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Closes the game window and goes back to the title window</extracomment>
        <translation>&amp;Tilbake</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Valg</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <extracomment>Opens the colour picker for the board</extracomment>
        <translation>&amp;Farge</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Musikk</translation>
    </message>
    <message>
        <source>Congratulations! You did it!</source>
        <extracomment>The message once every box is open</extracomment>
        <translation>Gratulerer! Du klarte det!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>The help window&apos;s caption</extracomment>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Controlling the Game:</source>
        <extracomment>Heading of the keys</extracomment>
        <translation>Slik styrer du spillet:</translation>
    </message>
    <message>
        <source>Titlescreen: </source>
        <extracomment>Row head: the keys of the title window (the design ends it with a space)</extracomment>
        <translation>Startbilde: </translation>
    </message>
    <message>
        <source>F1 - Enter a new game with 30 pieces</source>
        <extracomment>The key F1 in the title window</extracomment>
        <translation>F1 - Åpne et nytt spill med 30 luker</translation>
    </message>
    <message>
        <source>Playscreen:</source>
        <extracomment>Row head: the keys of the game window</extracomment>
        <translation>Spillbilde:</translation>
    </message>
    <message>
        <source>F1 - Start a new game</source>
        <extracomment>The key F1 in the game window</extracomment>
        <translation>F1 - Start et nytt spill</translation>
    </message>
    <message>
        <source>F3 - Go back to titlescreen</source>
        <extracomment>The key F3 in the game window</extracomment>
        <translation>F3 - Gå tilbake til startbildet</translation>
    </message>
    <message>
        <source>The game can also be controlled using the menu on top of every window.</source>
        <translation>Spillet kan også styres med menyen øverst i hvert vindu.</translation>
    </message>
    <message>
        <source>You can choose colors and motifs on the pieces in the &quot;Options&quot; menu.</source>
        <translation>I menyen «Valg» kan du velge farger og motiver på lukene.</translation>
    </message>
    <message>
        <source>How To Play:</source>
        <extracomment>Heading of the rules</extracomment>
        <translation>Slik spiller du:</translation>
    </message>
    <message>
        <source>The object of the game is to open two similar boxes in a turn in order to make them stay open.</source>
        <translation>Målet er å åpne to like luker i samme runde, så de blir stående åpne.</translation>
    </message>
    <message>
        <source>Once all the boxes are open, the game is complete.</source>
        <translation>Når alle lukene er åpne, er spillet ferdig.</translation>
    </message>
    <message>
        <source>Open a box by clicking on it with the left mouse button. The box will stay open until you click another</source>
        <extracomment>First of three lines of one paragraph, broken by hand: each line is a text of its own; a line too long for the window wraps</extracomment>
        <translation>Åpne en luke ved å klikke på den med venstre museknapp. Luken står åpen til du klikker på en</translation>
    </message>
    <message>
        <source>box. If the contents of the two boxes match each other they will remain open until the game is won,</source>
        <extracomment>Second of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>luke til. Har de to lukene samme innhold, blir de stående åpne til spillet er vunnet</translation>
    </message>
    <message>
        <source>or you quit the current game. Else the boxes will stay open for a few seconds allowing you to memorize them.</source>
        <extracomment>Last of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>eller du avslutter det. Ellers står lukene åpne noen sekunder, så du kan prøve å huske dem.</translation>
    </message>
    <message>
        <source>You will se how many attempts you have had and the time you have used.</source>
        <extracomment>&quot;se&quot; is an old misspelling of &quot;see&quot;, kept in English</extracomment>
        <translation>Du ser hvor mange feil du har gjort, og hvor lang tid du har brukt.</translation>
    </message>
    <message>
        <source>It is however no limitations to how many wrong guesses you can have. Neither is there any timelimit.</source>
        <extracomment>Its clumsy English is kept as the game has always shown it</extracomment>
        <translation>Men det er ingen grense for hvor mange feil du kan gjøre. Det er heller ingen tidsgrense.</translation>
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
        <translation>F1 starter et spill. I spillet deler F1 ut lukene, piltastene flytter mellom lukene, mellomrom åpner en luke, og S leser opp poengene.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Spill</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Submenu of Game: the kinds of game there are</extracomment>
        <translation>&amp;Nytt spill</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <comment>board size</comment>
        <extracomment>The only kind of new game: a small board of 30 boxes</extracomment>
        <translation>&amp;Lite brett</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Valg</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <extracomment>Submenu of Options: what the boxes show when open</extracomment>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>The one set of pictures: numerals (no accelerator in English)</extracomment>
        <translation>Tall</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Musikk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>Menu</extracomment>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <extracomment>Entry of the Help menu: opens the help window</extracomment>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;About Mnemora</source>
        <translation>&amp;Om Mnemora</translation>
    </message>
</context>
<context>
    <name>audio::SoundFile</name>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (one of the other texts here)</extracomment>
        <translation>Lydfilen «%1» kan ikke spilles av: %2.</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>det er en mappe, ikke en fil</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>det er et navngitt rør (FIFO), ikke en fil</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>det er en sokkel, ikke en fil</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>det er en enhet, ikke en fil</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>det er en symbolsk lenke som går i ring</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <extracomment>%1 is where the link leads</extracomment>
        <translation>det er en symbolsk lenke til «%1», som ikke finnes</translation>
    </message>
    <message>
        <source>there is no file of that name</source>
        <translation>det finnes ingen fil med det navnet</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>filen kan ikke leses (%1)</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <extracomment>The kinds of file: each stands for %1 in &quot;it is not a WAV sound file but %1&quot;</extracomment>
        <translation>en FLAC-fil</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>en Ogg-fil</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>en MP3-fil</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>en AIFF-fil</translation>
    </message>
    <message>
        <source>an AU file</source>
        <translation>en AU-fil</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>en Wave64-fil</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>en CAF-fil</translation>
    </message>
    <message>
        <source>a file of another kind (%1)</source>
        <translation>en fil av en annen type (%1)</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>en fil av en annen type</translation>
    </message>
    <message>
        <source>floating-point samples</source>
        <translation>flyttallsamplinger</translation>
    </message>
    <message>
        <source>MPEG compression</source>
        <translation>MPEG-komprimering</translation>
    </message>
    <message>
        <source>MP3 compression</source>
        <translation>MP3-komprimering</translation>
    </message>
    <message>
        <source>format code 0x%1</source>
        <extracomment>An encoding the program has no name for; %1 is its number in hexadecimal</extracomment>
        <translation>formatkode 0x%1</translation>
    </message>
    <message>
        <source>its header is damaged or cut short (the &quot;%1&quot; chunk claims %2 bytes, more than the file holds)</source>
        <extracomment>%1 is the chunk&apos;s four-letter name, %2 a number of bytes</extracomment>
        <translation>hodet er skadet eller avkortet (blokken «%1» oppgir %2 byte, mer enn filen inneholder)</translation>
    </message>
    <message>
        <source>the file is cut short inside its header</source>
        <translation>filen er avkortet midt i hodet</translation>
    </message>
    <message>
        <source>its header has too many chunks before the sound (more than %1)</source>
        <translation>hodet har for mange blokker før lyden (mer enn %1)</translation>
    </message>
    <message>
        <source>it does not describe its sound format, and holds no sound (it has neither a &quot;fmt &quot; nor a &quot;data&quot; chunk)</source>
        <translation>den beskriver ikke lydformatet sitt og inneholder ingen lyd (den har verken en «fmt »- eller en «data»-blokk)</translation>
    </message>
    <message>
        <source>it does not describe its sound format (no &quot;fmt &quot; chunk before the sound data)</source>
        <translation>den beskriver ikke lydformatet sitt (ingen «fmt »-blokk før lyddataene)</translation>
    </message>
    <message>
        <source>its header is damaged (it describes its sound format twice)</source>
        <translation>hodet er skadet (det beskriver lydformatet to ganger)</translation>
    </message>
    <message>
        <source>its sound format description is incomplete</source>
        <translation>beskrivelsen av lydformatet er ufullstendig</translation>
    </message>
    <message>
        <source>its sound has no channels</source>
        <translation>lyden har ingen kanaler</translation>
    </message>
    <message>
        <source>its sample rate is zero</source>
        <translation>samplingsfrekvensen er null</translation>
    </message>
    <message>
        <source>it holds no sound (it has no &quot;data&quot; chunk)</source>
        <translation>den inneholder ingen lyd (den har ingen «data»-blokk)</translation>
    </message>
    <message>
        <source>its sound is stored in a format the player cannot play (%1)</source>
        <extracomment>%1 is the encoding&apos;s name (&quot;MPEG compression&quot;)</extracomment>
        <translation>lyden er lagret i et format spilleren ikke kan spille av (%1)</translation>
    </message>
    <message>
        <source>its sound format description is damaged (%1; libsndfile says: %2)</source>
        <extracomment>%1 is the encoding&apos;s name, %2 what libsndfile said (in English)</extracomment>
        <translation>beskrivelsen av lydformatet er skadet (%1; libsndfile sier: %2)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>ingen filnavn ble oppgitt</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>it is not a WAV sound file but %1; the player plays WAV files only</source>
        <extracomment>%1 is the kind of file (&quot;a FLAC file&quot;)</extracomment>
        <translation>den er ikke en WAV-lydfil, men %1; spilleren spiller bare av WAV-filer</translation>
    </message>
    <message>
        <source>it is a RIFF file, but it holds no WAV sound</source>
        <translation>den er en RIFF-fil, men inneholder ingen WAV-lyd</translation>
    </message>
    <message>
        <source>it is not a WAV sound file</source>
        <translation>den er ikke en WAV-lydfil</translation>
    </message>
    <message>
        <source>its sound has %1 channels; the player plays at most %2</source>
        <translation>lyden har %1 kanaler; spilleren spiller av høyst %2</translation>
    </message>
    <message>
        <source>its sample rate of %1 frames a second is outside what the player plays (%2 to %3)</source>
        <translation>samplingsfrekvensen på %1 Hz er utenfor det spilleren kan spille av (%2 til %3)</translation>
    </message>
    <message>
        <source>it holds no sound (its sound data is empty)</source>
        <translation>den inneholder ingen lyd (lyddataene er tomme)</translation>
    </message>
</context>
<context>
    <name>game::Access</name>
    <message>
        <source>Box %L1</source>
        <extracomment>A box as a screen reader names it: %1 is its place, 1 to 30</extracomment>
        <translation>Luke %L1</translation>
    </message>
    <message>
        <source>Box %L1: %L2</source>
        <extracomment>An open box as a screen reader names it: %1 is its place, %2 the numeral it shows</extracomment>
        <translation>Luke %L1: %L2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it shows its face</extracomment>
        <translation>åpen</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it hides its face</extracomment>
        <translation>lukket</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>the key</comment>
        <extracomment>The key that opens a box, as a screen reader names it</extracomment>
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the 30 boxes together (a table)</extracomment>
        <translation>Brett</translation>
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
        <translation>Poengstilling</translation>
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
            <numerusform>%Ln poeng</numerusform>
            <numerusform>%Ln poeng</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln sekund</numerusform>
            <numerusform>%Ln sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempt(s)</source>
        <extracomment>Failed attempts: turns that found no pair</extracomment>
        <translation>
            <numerusform>%Ln feil</numerusform>
            <numerusform>%Ln feil</numerusform>
        </translation>
    </message>
    <message>
        <source>Last opened: %1</source>
        <extracomment>The board&apos;s description for a screen reader: %1 is a box and its face (&quot;Box 3: 5&quot;)</extracomment>
        <translation>Sist åpnet: %1</translation>
    </message>
    <message>
        <source>Last opened: %1, then %2</source>
        <extracomment>The board&apos;s description for a screen reader: the last two boxes opened with their faces (&quot;Box 3: 5&quot;, then &quot;Box 9: 12&quot;)</extracomment>
        <translation>Sist åpnet: %1, så %2</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Said when a new game has been dealt</extracomment>
        <translation>Nytt spill</translation>
    </message>
    <message numerus="yes">
        <source>pair, %Ln point(s)</source>
        <extracomment>Said after the second box of a turn: the two faces match; then the points now</extracomment>
        <translation>
            <numerusform>par, %Ln poeng</numerusform>
            <numerusform>par, %Ln poeng</numerusform>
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
        <translation>ikke par</translation>
    </message>
</context>
<context>
    <name>shell::Startup</name>
    <message>
        <source>Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform &quot;%1&quot;, which is not installed (there are: %2).</source>
        <extracomment>%1 is the name of a Qt platform plugin, %2 those installed (&quot;xcb, wayland&quot;)</extracomment>
        <translation>Mnemora kan ikke vise vinduene sine: QT_QPA_PLATFORM angir plattformen «%1», som ikke er installert (disse finnes: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no platforms</comment>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the X display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;)</extracomment>
        <translation>Mnemora trenger et grafisk skrivebord (X11 eller Wayland) for å vise vinduene sine, og fikk ikke kontakt med X-skjermen «%1».</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the Wayland display.</source>
        <translation>Mnemora trenger et grafisk skrivebord (X11 eller Wayland) for å vise vinduene sine, og fikk ikke kontakt med Wayland-skjermen.</translation>
    </message>
    <message>
        <source>Mnemora cannot show its windows: %1</source>
        <extracomment>%1 is what Qt said when it gave up (in English)</extracomment>
        <translation>Mnemora kan ikke vise vinduene sine: %1</translation>
    </message>
    <message>
        <source>Mnemora cannot show any text: no font is installed (it is written in &quot;%1&quot;, Debian&apos;s fonts-crosextra-carlito).</source>
        <extracomment>%1 is the font&apos;s name</extracomment>
        <translation>Mnemora kan ikke vise noen tekst: ingen skrift er installert (teksten er satt i «%1», Debians fonts-crosextra-carlito).</translation>
    </message>
    <message>
        <source>Mnemora: the font &quot;%1&quot; (Debian&apos;s fonts-crosextra-carlito) is missing; its text is shown in &quot;%2&quot; instead, and some of it may not fit.</source>
        <extracomment>%1 is the missing font&apos;s name, %2 the one shown instead</extracomment>
        <translation>Mnemora: skriften «%1» (Debians fonts-crosextra-carlito) mangler; teksten vises i «%2» i stedet, og noe av den får kanskje ikke plass.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and none was found.</source>
        <translation>Mnemora trenger et grafisk skrivebord (X11 eller Wayland) for å vise vinduene sine, og fant ikke noe.</translation>
    </message>
</context>
</TS>

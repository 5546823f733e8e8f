<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MusicFile</name>
    <message>
        <source>%1 and in %2</source>
        <extracomment>Folders the music was looked for in: &quot;%1 and in %2&quot;, %2 being one more folder</extracomment>
        <translation>%1 et dans %2</translation>
    </message>
    <message>
        <source>there is no file of that name; the music was looked for in %1</source>
        <extracomment>%1 is the folders, each in quotes (&quot;/usr/games&quot; and in &quot;/usr/share/mnemora&quot;)</extracomment>
        <translation>il n’existe aucun fichier de ce nom&#xa0;; la musique a été cherchée dans %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Sélectionner une couleur à l&apos;&amp;écran</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Curseur à %1, %2
Appuyer sur Échap pour annuler</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Va&amp;l&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal al&amp;pha&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML&#xa0;:</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Mnemora</source>
        <extracomment>The about window&apos;s caption</extracomment>
        <translation>À propos de Mnemora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © %1 the Mnemora project</source>
        <extracomment>%1 is the year</extracomment>
        <translation>Copyright © %1 le projet Mnemora</translation>
    </message>
    <message>
        <source>Most of the pictures were drawn by the Mnemora Art Generator, a tool of the Mnemora project.</source>
        <extracomment>&quot;Mnemora Art Generator&quot; is a name</extracomment>
        <translation>La plupart des images ont été dessinées par Mnemora Art Generator, un outil du projet Mnemora.</translation>
    </message>
    <message>
        <source>Icon and logo: the Mnemora project</source>
        <translation>Icône et logo&#xa0;: le projet Mnemora</translation>
    </message>
    <message>
        <source>Music made with Mnemora Synth</source>
        <extracomment>&quot;Mnemora Synth&quot; is a name</extracomment>
        <translation>Musique créée avec Mnemora Synth</translation>
    </message>
    <message>
        <source>Mnemora Synth logo</source>
        <extracomment>A picture&apos;s name for a screen reader</extracomment>
        <translation>Logo de Mnemora Synth</translation>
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
        <translation>Mnemora - Petit plateau</translation>
    </message>
    <message>
        <source>F1 deals. The arrow keys move between the boxes, Space opens one, S says the score, F3 goes back.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space, S and F3</extracomment>
        <translation>F1 distribue les cases. Les flèches passent d’une case à l’autre, Espace en ouvre une, S donne le score, F3 revient en arrière.</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>Score bar: the caption of the points, which stand right of it</extracomment>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Score bar: the caption of the seconds played</extracomment>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <extracomment>Score bar: the caption of the number of failed attempts (turns without a pair)</extracomment>
        <translation>Erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Deals a new game on this board</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Closes the game window and goes back to the title window</extracomment>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <extracomment>Opens the colour picker for the board</extracomment>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Congratulations! You did it!</source>
        <extracomment>The message once every box is open</extracomment>
        <translation>Bravo&#xa0;! Tu as réussi&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>The help window&apos;s caption</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Controlling the Game:</source>
        <extracomment>Heading of the keys</extracomment>
        <translation>Commandes&#xa0;:</translation>
    </message>
    <message>
        <source>Titlescreen: </source>
        <extracomment>Row head: the keys of the title window (the design ends it with a space)</extracomment>
        <translation>Accueil&#xa0;: </translation>
    </message>
    <message>
        <source>F1 - Enter a new game with 30 pieces</source>
        <extracomment>The key F1 in the title window</extracomment>
        <translation>F1 - Ouvrir une nouvelle partie de 30 cases</translation>
    </message>
    <message>
        <source>Playscreen:</source>
        <extracomment>Row head: the keys of the game window</extracomment>
        <translation>En jeu&#xa0;:</translation>
    </message>
    <message>
        <source>F1 - Start a new game</source>
        <extracomment>The key F1 in the game window</extracomment>
        <translation>F1 - Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>F3 - Go back to titlescreen</source>
        <extracomment>The key F3 in the game window</extracomment>
        <translation>F3 - Revenir à l’accueil</translation>
    </message>
    <message>
        <source>The game can also be controlled using the menu on top of every window.</source>
        <translation>Le jeu se commande aussi avec le menu en haut de chaque fenêtre.</translation>
    </message>
    <message>
        <source>You can choose colors and motifs on the pieces in the &quot;Options&quot; menu.</source>
        <translation>Dans le menu «&#xa0;Options&#xa0;», tu peux choisir couleurs et motifs des cases.</translation>
    </message>
    <message>
        <source>How To Play:</source>
        <extracomment>Heading of the rules</extracomment>
        <translation>Comment jouer&#xa0;:</translation>
    </message>
    <message>
        <source>The object of the game is to open two similar boxes in a turn in order to make them stay open.</source>
        <translation>Le but est d’ouvrir deux cases pareilles dans un même tour pour qu’elles restent ouvertes.</translation>
    </message>
    <message>
        <source>Once all the boxes are open, the game is complete.</source>
        <translation>Quand toutes les cases sont ouvertes, la partie est gagnée.</translation>
    </message>
    <message>
        <source>Open a box by clicking on it with the left mouse button. The box will stay open until you click another</source>
        <extracomment>First of three lines of one paragraph, broken by hand: each line is a text of its own; a line too long for the window wraps</extracomment>
        <translation>Ouvre une case d’un clic du bouton gauche de la souris. Elle reste ouverte jusqu’à ce que</translation>
    </message>
    <message>
        <source>box. If the contents of the two boxes match each other they will remain open until the game is won,</source>
        <extracomment>Second of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>tu cliques sur une autre. Si les deux cases sont pareilles, elles restent ouvertes jusqu’à ta victoire</translation>
    </message>
    <message>
        <source>or you quit the current game. Else the boxes will stay open for a few seconds allowing you to memorize them.</source>
        <extracomment>Last of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>ou jusqu’à ce que tu quittes la partie. Sinon, les cases restent ouvertes quelques secondes, le temps de les retenir.</translation>
    </message>
    <message>
        <source>You will se how many attempts you have had and the time you have used.</source>
        <extracomment>&quot;se&quot; is an old misspelling of &quot;see&quot;, kept in English</extracomment>
        <translation>Tu vois ton nombre d’erreurs et le temps que tu as mis.</translation>
    </message>
    <message>
        <source>It is however no limitations to how many wrong guesses you can have. Neither is there any timelimit.</source>
        <extracomment>Its clumsy English is kept as the game has always shown it</extracomment>
        <translation>Mais tu peux te tromper autant de fois que tu veux. Et il n’y a pas de limite de temps.</translation>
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
        <translation>F1 lance une partie. En jeu, F1 distribue les cases, les flèches passent d’une case à l’autre, Espace en ouvre une, S donne le score.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Submenu of Game: the kinds of game there are</extracomment>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <comment>board size</comment>
        <extracomment>The only kind of new game: a small board of 30 boxes</extracomment>
        <translation>&amp;Petit plateau</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <extracomment>Submenu of Options: what the boxes show when open</extracomment>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>The one set of pictures: numerals (no accelerator in English)</extracomment>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <extracomment>Menu</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <extracomment>Entry of the Help menu: opens the help window</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Mnemora</source>
        <translation>À &amp;propos de Mnemora</translation>
    </message>
</context>
<context>
    <name>audio::SoundFile</name>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (one of the other texts here)</extracomment>
        <translation>Le fichier son «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>c’est un tube nommé (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>c’est un lien symbolique qui tourne en rond</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <extracomment>%1 is where the link leads</extracomment>
        <translation>c’est un lien symbolique vers «&#xa0;%1&#xa0;», qui n’existe pas</translation>
    </message>
    <message>
        <source>there is no file of that name</source>
        <translation>il n’existe aucun fichier de ce nom</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <extracomment>The kinds of file: each stands for %1 in &quot;it is not a WAV sound file but %1&quot;</extracomment>
        <translation>un fichier FLAC</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>un fichier Ogg</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un fichier MP3</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>un fichier AIFF</translation>
    </message>
    <message>
        <source>an AU file</source>
        <translation>un fichier AU</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>un fichier Wave64</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>un fichier CAF</translation>
    </message>
    <message>
        <source>a file of another kind (%1)</source>
        <translation>un fichier d’un autre type (%1)</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>un fichier d’un autre type</translation>
    </message>
    <message>
        <source>floating-point samples</source>
        <translation>échantillons en virgule flottante</translation>
    </message>
    <message>
        <source>MPEG compression</source>
        <translation>compression MPEG</translation>
    </message>
    <message>
        <source>MP3 compression</source>
        <translation>compression MP3</translation>
    </message>
    <message>
        <source>format code 0x%1</source>
        <extracomment>An encoding the program has no name for; %1 is its number in hexadecimal</extracomment>
        <translation>code de format 0x%1</translation>
    </message>
    <message>
        <source>its header is damaged or cut short (the &quot;%1&quot; chunk claims %2 bytes, more than the file holds)</source>
        <extracomment>%1 is the chunk&apos;s four-letter name, %2 a number of bytes</extracomment>
        <translation>son en-tête est abîmé ou tronqué (le bloc «&#xa0;%1&#xa0;» annonce %2 octets, plus que n’en contient le fichier)</translation>
    </message>
    <message>
        <source>the file is cut short inside its header</source>
        <translation>le fichier s’arrête au milieu de son en-tête</translation>
    </message>
    <message>
        <source>its header has too many chunks before the sound (more than %1)</source>
        <translation>son en-tête a trop de blocs avant le son (plus de %1)</translation>
    </message>
    <message>
        <source>it does not describe its sound format, and holds no sound (it has neither a &quot;fmt &quot; nor a &quot;data&quot; chunk)</source>
        <translation>il ne décrit pas son format de son et ne contient aucun son (il n’a ni bloc «&#xa0;fmt &#xa0;» ni bloc «&#xa0;data&#xa0;»)</translation>
    </message>
    <message>
        <source>it does not describe its sound format (no &quot;fmt &quot; chunk before the sound data)</source>
        <translation>il ne décrit pas son format de son (pas de bloc «&#xa0;fmt &#xa0;» avant les données son)</translation>
    </message>
    <message>
        <source>its header is damaged (it describes its sound format twice)</source>
        <translation>son en-tête est abîmé (il décrit deux fois le format du son)</translation>
    </message>
    <message>
        <source>its sound format description is incomplete</source>
        <translation>la description de son format de son est incomplète</translation>
    </message>
    <message>
        <source>its sound has no channels</source>
        <translation>son son n’a aucun canal</translation>
    </message>
    <message>
        <source>its sample rate is zero</source>
        <translation>sa fréquence d’échantillonnage est nulle</translation>
    </message>
    <message>
        <source>it holds no sound (it has no &quot;data&quot; chunk)</source>
        <translation>il ne contient aucun son (il n’a pas de bloc «&#xa0;data&#xa0;»)</translation>
    </message>
    <message>
        <source>its sound is stored in a format the player cannot play (%1)</source>
        <extracomment>%1 is the encoding&apos;s name (&quot;MPEG compression&quot;)</extracomment>
        <translation>son son est enregistré dans un format que le lecteur ne sait pas lire (%1)</translation>
    </message>
    <message>
        <source>its sound format description is damaged (%1; libsndfile says: %2)</source>
        <extracomment>%1 is the encoding&apos;s name, %2 what libsndfile said (in English)</extracomment>
        <translation>la description de son format de son est abîmée (%1&#xa0;; libsndfile indique&#xa0;: %2)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été donné</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a WAV sound file but %1; the player plays WAV files only</source>
        <extracomment>%1 is the kind of file (&quot;a FLAC file&quot;)</extracomment>
        <translation>ce n’est pas un fichier son WAV mais %1&#xa0;; le lecteur ne lit que les fichiers WAV</translation>
    </message>
    <message>
        <source>it is a RIFF file, but it holds no WAV sound</source>
        <translation>c’est un fichier RIFF, mais il ne contient pas de son WAV</translation>
    </message>
    <message>
        <source>it is not a WAV sound file</source>
        <translation>ce n’est pas un fichier son WAV</translation>
    </message>
    <message>
        <source>its sound has %1 channels; the player plays at most %2</source>
        <translation>son son a %1 canaux&#xa0;; le lecteur en lit au plus %2</translation>
    </message>
    <message>
        <source>its sample rate of %1 frames a second is outside what the player plays (%2 to %3)</source>
        <translation>sa fréquence d’échantillonnage de %1 Hz sort de ce que le lecteur sait lire (%2 à %3)</translation>
    </message>
    <message>
        <source>it holds no sound (its sound data is empty)</source>
        <translation>il ne contient aucun son (ses données son sont vides)</translation>
    </message>
</context>
<context>
    <name>game::Access</name>
    <message>
        <source>Box %L1</source>
        <extracomment>A box as a screen reader names it: %1 is its place, 1 to 30</extracomment>
        <translation>Case %L1</translation>
    </message>
    <message>
        <source>Box %L1: %L2</source>
        <extracomment>An open box as a screen reader names it: %1 is its place, %2 the numeral it shows</extracomment>
        <translation>Case %L1&#xa0;: %L2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it shows its face</extracomment>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it hides its face</extracomment>
        <translation>fermée</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>the key</comment>
        <extracomment>The key that opens a box, as a screen reader names it</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the 30 boxes together (a table)</extracomment>
        <translation>Plateau</translation>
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
        <translation>Score</translation>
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
            <numerusform>%Ln point</numerusform>
            <numerusform>%Ln points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempt(s)</source>
        <extracomment>Failed attempts: turns that found no pair</extracomment>
        <translation>
            <numerusform>%Ln erreur</numerusform>
            <numerusform>%Ln erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Last opened: %1</source>
        <extracomment>The board&apos;s description for a screen reader: %1 is a box and its face (&quot;Box 3: 5&quot;)</extracomment>
        <translation>Dernière ouverte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last opened: %1, then %2</source>
        <extracomment>The board&apos;s description for a screen reader: the last two boxes opened with their faces (&quot;Box 3: 5&quot;, then &quot;Box 9: 12&quot;)</extracomment>
        <translation>Dernières ouvertes&#xa0;: %1, puis %2</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Said when a new game has been dealt</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message numerus="yes">
        <source>pair, %Ln point(s)</source>
        <extracomment>Said after the second box of a turn: the two faces match; then the points now</extracomment>
        <translation>
            <numerusform>paire, %Ln point</numerusform>
            <numerusform>paire, %Ln points</numerusform>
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
        <translation>pas de paire</translation>
    </message>
</context>
<context>
    <name>shell::Startup</name>
    <message>
        <source>Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform &quot;%1&quot;, which is not installed (there are: %2).</source>
        <extracomment>%1 is the name of a Qt platform plugin, %2 those installed (&quot;xcb, wayland&quot;)</extracomment>
        <translation>Mnemora ne peut pas afficher ses fenêtres&#xa0;: QT_QPA_PLATFORM désigne la plateforme «&#xa0;%1&#xa0;», qui n’est pas installée (plateformes présentes&#xa0;: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no platforms</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the X display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;)</extracomment>
        <translation>Mnemora a besoin d’un bureau graphique (X11 ou Wayland) pour afficher ses fenêtres et n’a pas pu se connecter à l’écran X «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the Wayland display.</source>
        <translation>Mnemora a besoin d’un bureau graphique (X11 ou Wayland) pour afficher ses fenêtres et n’a pas pu se connecter à l’écran Wayland.</translation>
    </message>
    <message>
        <source>Mnemora cannot show its windows: %1</source>
        <extracomment>%1 is what Qt said when it gave up (in English)</extracomment>
        <translation>Mnemora ne peut pas afficher ses fenêtres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mnemora cannot show any text: no font is installed (it is written in &quot;%1&quot;, Debian&apos;s fonts-crosextra-carlito).</source>
        <extracomment>%1 is the font&apos;s name</extracomment>
        <translation>Mnemora ne peut afficher aucun texte&#xa0;: aucune police n’est installée (son texte est en «&#xa0;%1&#xa0;», le paquet Debian fonts-crosextra-carlito).</translation>
    </message>
    <message>
        <source>Mnemora: the font &quot;%1&quot; (Debian&apos;s fonts-crosextra-carlito) is missing; its text is shown in &quot;%2&quot; instead, and some of it may not fit.</source>
        <extracomment>%1 is the missing font&apos;s name, %2 the one shown instead</extracomment>
        <translation>Mnemora&#xa0;: la police «&#xa0;%1&#xa0;» (le paquet Debian fonts-crosextra-carlito) manque&#xa0;; le texte s’affiche en «&#xa0;%2&#xa0;» à la place, et une partie risque de ne pas tenir.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and none was found.</source>
        <translation>Mnemora a besoin d’un bureau graphique (X11 ou Wayland) pour afficher ses fenêtres et n’en a trouvé aucun.</translation>
    </message>
</context>
</TS>

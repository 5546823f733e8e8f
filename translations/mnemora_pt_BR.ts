<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>MusicFile</name>
    <message>
        <source>%1 and in %2</source>
        <extracomment>Folders the music was looked for in: &quot;%1 and in %2&quot;, %2 being one more folder</extracomment>
        <translation>%1 e em %2</translation>
    </message>
    <message>
        <source>there is no file of that name; the music was looked for in %1</source>
        <extracomment>%1 is the folders, each in quotes (&quot;/usr/games&quot; and in &quot;/usr/share/mnemora&quot;)</extracomment>
        <translation>não existe nenhum arquivo com esse nome; a música foi procurada em %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Cores &amp;básicas</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Selecionar cor na te&amp;la</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor em %1, %2
Pressione ESC para cancelar</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tom:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Ve&amp;rmelho:</translation>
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
        <translation>Canal al&amp;fa:</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>About Mnemora</source>
        <extracomment>The about window&apos;s caption</extracomment>
        <translation>Sobre o Mnemora</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Copyright © %1 the Mnemora project</source>
        <extracomment>%1 is the year</extracomment>
        <translation>Copyright © %1 o projeto Mnemora</translation>
    </message>
    <message>
        <source>Most of the pictures were drawn by the Mnemora Art Generator, a tool of the Mnemora project.</source>
        <extracomment>&quot;Mnemora Art Generator&quot; is a name</extracomment>
        <translation>Quase todas as imagens foram desenhadas pelo Mnemora Art Generator, ferramenta do projeto Mnemora.</translation>
    </message>
    <message>
        <source>Icon and logo: the Mnemora project</source>
        <translation>Ícone e logotipo: o projeto Mnemora</translation>
    </message>
    <message>
        <source>Music made with Mnemora Synth</source>
        <extracomment>&quot;Mnemora Synth&quot; is a name</extracomment>
        <translation>Música feita com o Mnemora Synth</translation>
    </message>
    <message>
        <source>Mnemora Synth logo</source>
        <extracomment>A picture&apos;s name for a screen reader</extracomment>
        <translation>Logotipo do Mnemora Synth</translation>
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
        <translation>Mnemora - Tabuleiro pequeno</translation>
    </message>
    <message>
        <source>F1 deals. The arrow keys move between the boxes, Space opens one, S says the score, F3 goes back.</source>
        <extracomment>Read out by a screen reader: the keys are F1, the arrow keys, Space, S and F3</extracomment>
        <translation>F1 distribui as caixas. As setas passam de uma caixa a outra, Espaço abre uma, S diz a pontuação e F3 volta.</translation>
    </message>
    <message>
        <source>Points:</source>
        <extracomment>Score bar: the caption of the points, which stand right of it</extracomment>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Score bar: the caption of the seconds played</extracomment>
        <translation>Tempo:</translation>
    </message>
    <message>
        <source>Attempt:</source>
        <extracomment>Score bar: the caption of the number of failed attempts (turns without a pair)</extracomment>
        <translation>Erros:</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Deals a new game on this board</extracomment>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <extracomment>Closes the game window and goes back to the title window</extracomment>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <extracomment>Opens the colour picker for the board</extracomment>
        <translation>&amp;Cor</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <extracomment>Switches the background music on and off (a check mark)</extracomment>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Congratulations! You did it!</source>
        <extracomment>The message once every box is open</extracomment>
        <translation>Parabéns! Você conseguiu!</translation>
    </message>
</context>
<context>
    <name>TfrmHelp</name>
    <message>
        <source>Help</source>
        <extracomment>The help window&apos;s caption</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Controlling the Game:</source>
        <extracomment>Heading of the keys</extracomment>
        <translation>Controles:</translation>
    </message>
    <message>
        <source>Titlescreen: </source>
        <extracomment>Row head: the keys of the title window (the design ends it with a space)</extracomment>
        <translation>Início: </translation>
    </message>
    <message>
        <source>F1 - Enter a new game with 30 pieces</source>
        <extracomment>The key F1 in the title window</extracomment>
        <translation>F1 - Abrir um novo jogo com 30 caixas</translation>
    </message>
    <message>
        <source>Playscreen:</source>
        <extracomment>Row head: the keys of the game window</extracomment>
        <translation>Jogo:</translation>
    </message>
    <message>
        <source>F1 - Start a new game</source>
        <extracomment>The key F1 in the game window</extracomment>
        <translation>F1 - Começar um novo jogo</translation>
    </message>
    <message>
        <source>F3 - Go back to titlescreen</source>
        <extracomment>The key F3 in the game window</extracomment>
        <translation>F3 - Voltar ao início</translation>
    </message>
    <message>
        <source>The game can also be controlled using the menu on top of every window.</source>
        <translation>O jogo também pode ser controlado pelo menu no alto de cada janela.</translation>
    </message>
    <message>
        <source>You can choose colors and motifs on the pieces in the &quot;Options&quot; menu.</source>
        <translation>No menu &quot;Opções&quot; você pode escolher cores e imagens para as caixas.</translation>
    </message>
    <message>
        <source>How To Play:</source>
        <extracomment>Heading of the rules</extracomment>
        <translation>Como jogar:</translation>
    </message>
    <message>
        <source>The object of the game is to open two similar boxes in a turn in order to make them stay open.</source>
        <translation>O objetivo é abrir duas caixas iguais na mesma rodada para que fiquem abertas.</translation>
    </message>
    <message>
        <source>Once all the boxes are open, the game is complete.</source>
        <translation>Quando todas as caixas estão abertas, o jogo termina.</translation>
    </message>
    <message>
        <source>Open a box by clicking on it with the left mouse button. The box will stay open until you click another</source>
        <extracomment>First of three lines of one paragraph, broken by hand: each line is a text of its own; a line too long for the window wraps</extracomment>
        <translation>Abra uma caixa clicando nela com o botão esquerdo do mouse. A caixa fica aberta até você</translation>
    </message>
    <message>
        <source>box. If the contents of the two boxes match each other they will remain open until the game is won,</source>
        <extracomment>Second of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>clicar em outra. Se as duas caixas forem iguais, elas ficam abertas até você ganhar</translation>
    </message>
    <message>
        <source>or you quit the current game. Else the boxes will stay open for a few seconds allowing you to memorize them.</source>
        <extracomment>Last of three lines of one paragraph, broken by hand (it continues the line before)</extracomment>
        <translation>ou sair do jogo. Senão, as caixas ficam abertas alguns segundos para você memorizá-las.</translation>
    </message>
    <message>
        <source>You will se how many attempts you have had and the time you have used.</source>
        <extracomment>&quot;se&quot; is an old misspelling of &quot;see&quot;, kept in English</extracomment>
        <translation>Você vê quantos erros já cometeu e quanto tempo já passou.</translation>
    </message>
    <message>
        <source>It is however no limitations to how many wrong guesses you can have. Neither is there any timelimit.</source>
        <extracomment>Its clumsy English is kept as the game has always shown it</extracomment>
        <translation>Mas não há limite de erros. Também não há limite de tempo.</translation>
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
        <translation>F1 começa um jogo. No jogo, F1 distribui as caixas, as setas passam de uma caixa a outra, Espaço abre uma e S diz a pontuação.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>Submenu of Game: the kinds of game there are</extracomment>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <comment>board size</comment>
        <extracomment>The only kind of new game: a small board of 30 boxes</extracomment>
        <translation>&amp;Tabuleiro pequeno</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <extracomment>Submenu of Options: what the boxes show when open</extracomment>
        <translation>&amp;Imagens</translation>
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
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>command</comment>
        <extracomment>Entry of the Help menu: opens the help window</extracomment>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About Mnemora</source>
        <translation>&amp;Sobre o Mnemora</translation>
    </message>
</context>
<context>
    <name>audio::SoundFile</name>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 what is wrong with it (one of the other texts here)</extracomment>
        <translation>Não é possível tocar o arquivo de som &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>that is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a file</source>
        <translation>é um pipe nomeado (FIFO), não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um soquete, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a loop</source>
        <translation>é um link simbólico que anda em círculos</translation>
    </message>
    <message>
        <source>it is a symbolic link to &quot;%1&quot;, which does not exist</source>
        <extracomment>%1 is where the link leads</extracomment>
        <translation>é um link simbólico para &quot;%1&quot;, que não existe</translation>
    </message>
    <message>
        <source>there is no file of that name</source>
        <translation>não existe nenhum arquivo com esse nome</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>não é possível ler o arquivo (%1)</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <extracomment>The kinds of file: each stands for %1 in &quot;it is not a WAV sound file but %1&quot;</extracomment>
        <translation>um arquivo FLAC</translation>
    </message>
    <message>
        <source>an Ogg file</source>
        <translation>um arquivo Ogg</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>um arquivo MP3</translation>
    </message>
    <message>
        <source>an AIFF file</source>
        <translation>um arquivo AIFF</translation>
    </message>
    <message>
        <source>an AU file</source>
        <translation>um arquivo AU</translation>
    </message>
    <message>
        <source>a Wave64 file</source>
        <translation>um arquivo Wave64</translation>
    </message>
    <message>
        <source>a CAF file</source>
        <translation>um arquivo CAF</translation>
    </message>
    <message>
        <source>a file of another kind (%1)</source>
        <translation>um arquivo de outro tipo (%1)</translation>
    </message>
    <message>
        <source>a file of another kind</source>
        <translation>um arquivo de outro tipo</translation>
    </message>
    <message>
        <source>floating-point samples</source>
        <translation>amostras em ponto flutuante</translation>
    </message>
    <message>
        <source>MPEG compression</source>
        <translation>compressão MPEG</translation>
    </message>
    <message>
        <source>MP3 compression</source>
        <translation>compressão MP3</translation>
    </message>
    <message>
        <source>format code 0x%1</source>
        <extracomment>An encoding the program has no name for; %1 is its number in hexadecimal</extracomment>
        <translation>código de formato 0x%1</translation>
    </message>
    <message>
        <source>its header is damaged or cut short (the &quot;%1&quot; chunk claims %2 bytes, more than the file holds)</source>
        <extracomment>%1 is the chunk&apos;s four-letter name, %2 a number of bytes</extracomment>
        <translation>o cabeçalho está danificado ou cortado (o bloco &quot;%1&quot; declara %2 bytes, mais do que o arquivo tem)</translation>
    </message>
    <message>
        <source>the file is cut short inside its header</source>
        <translation>o arquivo termina no meio do cabeçalho</translation>
    </message>
    <message>
        <source>its header has too many chunks before the sound (more than %1)</source>
        <translation>o cabeçalho tem blocos demais antes do som (mais de %1)</translation>
    </message>
    <message>
        <source>it does not describe its sound format, and holds no sound (it has neither a &quot;fmt &quot; nor a &quot;data&quot; chunk)</source>
        <translation>não descreve o formato do som nem contém som (não tem nem bloco &quot;fmt &quot; nem bloco &quot;data&quot;)</translation>
    </message>
    <message>
        <source>it does not describe its sound format (no &quot;fmt &quot; chunk before the sound data)</source>
        <translation>não descreve o formato do som (não há bloco &quot;fmt &quot; antes dos dados de som)</translation>
    </message>
    <message>
        <source>its header is damaged (it describes its sound format twice)</source>
        <translation>o cabeçalho está danificado (descreve o formato do som duas vezes)</translation>
    </message>
    <message>
        <source>its sound format description is incomplete</source>
        <translation>a descrição do formato do som está incompleta</translation>
    </message>
    <message>
        <source>its sound has no channels</source>
        <translation>o som não tem canais</translation>
    </message>
    <message>
        <source>its sample rate is zero</source>
        <translation>a taxa de amostragem é zero</translation>
    </message>
    <message>
        <source>it holds no sound (it has no &quot;data&quot; chunk)</source>
        <translation>não contém som (não tem bloco &quot;data&quot;)</translation>
    </message>
    <message>
        <source>its sound is stored in a format the player cannot play (%1)</source>
        <extracomment>%1 is the encoding&apos;s name (&quot;MPEG compression&quot;)</extracomment>
        <translation>o som está gravado num formato que o reprodutor não consegue tocar (%1)</translation>
    </message>
    <message>
        <source>its sound format description is damaged (%1; libsndfile says: %2)</source>
        <extracomment>%1 is the encoding&apos;s name, %2 what libsndfile said (in English)</extracomment>
        <translation>a descrição do formato do som está danificada (%1; libsndfile diz: %2)</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi informado</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>it is not a WAV sound file but %1; the player plays WAV files only</source>
        <extracomment>%1 is the kind of file (&quot;a FLAC file&quot;)</extracomment>
        <translation>não é um arquivo de som WAV, e sim %1; o reprodutor só toca arquivos WAV</translation>
    </message>
    <message>
        <source>it is a RIFF file, but it holds no WAV sound</source>
        <translation>é um arquivo RIFF, mas não contém som WAV</translation>
    </message>
    <message>
        <source>it is not a WAV sound file</source>
        <translation>não é um arquivo de som WAV</translation>
    </message>
    <message>
        <source>its sound has %1 channels; the player plays at most %2</source>
        <translation>o som tem %1 canais; o reprodutor toca no máximo %2</translation>
    </message>
    <message>
        <source>its sample rate of %1 frames a second is outside what the player plays (%2 to %3)</source>
        <translation>a taxa de amostragem de %1 Hz está fora do que o reprodutor toca (de %2 a %3)</translation>
    </message>
    <message>
        <source>it holds no sound (its sound data is empty)</source>
        <translation>não contém som (os dados de som estão vazios)</translation>
    </message>
</context>
<context>
    <name>game::Access</name>
    <message>
        <source>Box %L1</source>
        <extracomment>A box as a screen reader names it: %1 is its place, 1 to 30</extracomment>
        <translation>Caixa %L1</translation>
    </message>
    <message>
        <source>Box %L1: %L2</source>
        <extracomment>An open box as a screen reader names it: %1 is its place, %2 the numeral it shows</extracomment>
        <translation>Caixa %L1: %L2</translation>
    </message>
    <message>
        <source>open</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it shows its face</extracomment>
        <translation>aberta</translation>
    </message>
    <message>
        <source>closed</source>
        <comment>a box</comment>
        <extracomment>Said of a box: it hides its face</extracomment>
        <translation>fechada</translation>
    </message>
    <message>
        <source>Space</source>
        <comment>the key</comment>
        <extracomment>The key that opens a box, as a screen reader names it</extracomment>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The screen reader&apos;s name of the 30 boxes together (a table)</extracomment>
        <translation>Tabuleiro</translation>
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
        <translation>Placar</translation>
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
            <numerusform>%Ln ponto</numerusform>
            <numerusform>%Ln pontos</numerusform>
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
            <numerusform>%Ln erro</numerusform>
            <numerusform>%Ln erros</numerusform>
        </translation>
    </message>
    <message>
        <source>Last opened: %1</source>
        <extracomment>The board&apos;s description for a screen reader: %1 is a box and its face (&quot;Box 3: 5&quot;)</extracomment>
        <translation>Última aberta: %1</translation>
    </message>
    <message>
        <source>Last opened: %1, then %2</source>
        <extracomment>The board&apos;s description for a screen reader: the last two boxes opened with their faces (&quot;Box 3: 5&quot;, then &quot;Box 9: 12&quot;)</extracomment>
        <translation>Últimas abertas: %1 e depois %2</translation>
    </message>
    <message>
        <source>New game</source>
        <extracomment>Said when a new game has been dealt</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message numerus="yes">
        <source>pair, %Ln point(s)</source>
        <extracomment>Said after the second box of a turn: the two faces match; then the points now</extracomment>
        <translation>
            <numerusform>par, %Ln ponto</numerusform>
            <numerusform>par, %Ln pontos</numerusform>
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
        <translation>não é par</translation>
    </message>
</context>
<context>
    <name>shell::Startup</name>
    <message>
        <source>Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform &quot;%1&quot;, which is not installed (there are: %2).</source>
        <extracomment>%1 is the name of a Qt platform plugin, %2 those installed (&quot;xcb, wayland&quot;)</extracomment>
        <translation>O Mnemora não consegue mostrar suas janelas: QT_QPA_PLATFORM indica a plataforma &quot;%1&quot;, que não está instalada (disponíveis: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no platforms</comment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the X display &quot;%1&quot;.</source>
        <extracomment>%1 is the X display&apos;s name (&quot;:0&quot;)</extracomment>
        <translation>O Mnemora precisa de uma área de trabalho gráfica (X11 ou Wayland) para mostrar suas janelas e não conseguiu se conectar à tela X &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and could not connect to the Wayland display.</source>
        <translation>O Mnemora precisa de uma área de trabalho gráfica (X11 ou Wayland) para mostrar suas janelas e não conseguiu se conectar à tela Wayland.</translation>
    </message>
    <message>
        <source>Mnemora cannot show its windows: %1</source>
        <extracomment>%1 is what Qt said when it gave up (in English)</extracomment>
        <translation>O Mnemora não consegue mostrar suas janelas: %1</translation>
    </message>
    <message>
        <source>Mnemora cannot show any text: no font is installed (it is written in &quot;%1&quot;, Debian&apos;s fonts-crosextra-carlito).</source>
        <extracomment>%1 is the font&apos;s name</extracomment>
        <translation>O Mnemora não consegue mostrar nenhum texto: nenhuma fonte está instalada (o texto usa a fonte &quot;%1&quot;, o pacote fonts-crosextra-carlito do Debian).</translation>
    </message>
    <message>
        <source>Mnemora: the font &quot;%1&quot; (Debian&apos;s fonts-crosextra-carlito) is missing; its text is shown in &quot;%2&quot; instead, and some of it may not fit.</source>
        <extracomment>%1 is the missing font&apos;s name, %2 the one shown instead</extracomment>
        <translation>Mnemora: a fonte &quot;%1&quot; (o pacote fonts-crosextra-carlito do Debian) não foi encontrada; o texto aparece em &quot;%2&quot; e parte dele pode não caber.</translation>
    </message>
    <message>
        <source>Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and none was found.</source>
        <translation>O Mnemora precisa de uma área de trabalho gráfica (X11 ou Wayland) para mostrar suas janelas e não encontrou nenhuma.</translation>
    </message>
</context>
</TS>

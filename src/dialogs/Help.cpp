// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Help.h"

#include "art/Pictures.h"
#include "toolkit/Design.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/TextFit.h"

#include <QApplication>
#include <QPushButton>

TfrmHelp* frmHelp = nullptr;

TfrmHelp::TfrmHelp()
{
    //: The help window's caption
    tk::setUp(*this, "frmHelp", tr("Help"), art::windowIcon(), Border::ToolWindow, {529, 386});
    setPosition(Position::Designed, QPoint(207, 116));
    setColor(QApplication::palette().color(QPalette::Button));

    QWidget* c = client();
    const QFont heading = tk::Fonts::ui(13, true);
    const QFont bold = tk::Fonts::ui(11, true);
    const QFont text = tk::Fonts::ui(11);

    // The texts stand word for word as the game has always shown them,
    // their misspellings ("se", "timelimit") included.
    //: Heading of the keys
    Label1 =
        tk::create<tk::TLabel>(c, "Label1", QPoint(8, 8), heading, tr("Controlling the Game:"));
    //: Row head: the keys of the title window (the design ends it with a space)
    Label2 = tk::create<tk::TLabel>(c, "Label2", QPoint(40, 32), bold, tr("Titlescreen: "));
    //: The key F1 in the title window
    Label4 = tk::create<tk::TLabel>(c, "Label4", QPoint(112, 32), text,
                                    tr("F1 - Enter a new game with 30 pieces"));
    //: Row head: the keys of the game window
    Label3 = tk::create<tk::TLabel>(c, "Label3", QPoint(40, 80), bold, tr("Playscreen:"));
    //: The key F1 in the game window
    Label6 =
        tk::create<tk::TLabel>(c, "Label6", QPoint(112, 80), text, tr("F1 - Start a new game"));
    //: The key F3 in the game window
    Label7 = tk::create<tk::TLabel>(c, "Label7", QPoint(112, 96), text,
                                    tr("F3 - Go back to titlescreen"));
    Label25 = tk::create<tk::TLabel>(c, "Label25", QPoint(40, 128), text,
                                     tr("The game can also be controlled using the menu on top of "
                                        "every window."));
    Label26 = tk::create<tk::TLabel>(c, "Label26", QPoint(40, 144), text,
                                     tr("You can choose colors and motifs on the pieces in the "
                                        "\"Options\" menu."));
    //: Heading of the rules
    Label14 = tk::create<tk::TLabel>(c, "Label14", QPoint(8, 192), heading, tr("How To Play:"));
    Label15 = tk::create<tk::TLabel>(c, "Label15", QPoint(48, 216), text,
                                     tr("The object of the game is to open two similar boxes in a "
                                        "turn in order to make them stay open."));
    Label16 = tk::create<tk::TLabel>(c, "Label16", QPoint(48, 232), text,
                                     tr("Once all the boxes are open, the game is complete."));
    // One paragraph, broken by hand after "another" and after "won,".
    //: First of three lines of one paragraph, broken by hand: each line is a text
    //: of its own; a line too long for the window wraps
    Label17 = tk::create<tk::TLabel>(c, "Label17", QPoint(48, 248), text,
                                     tr("Open a box by clicking on it with the left mouse button. "
                                        "The box will stay open until you click another"));
    //: Second of three lines of one paragraph, broken by hand (it continues the line before)
    Label18 = tk::create<tk::TLabel>(c, "Label18", QPoint(48, 264), text,
                                     tr("box. If the contents of the two boxes match each other "
                                        "they will remain open until the game is won,"));
    //: Last of three lines of one paragraph, broken by hand (it continues the line before)
    Label19 = tk::create<tk::TLabel>(c, "Label19", QPoint(48, 280), text,
                                     tr("or you quit the current game. Else the boxes will stay "
                                        "open for a few seconds allowing you to memorize them."));
    // Wrapped within its laid-out width; only its height follows the text.
    Label19->setWordWrap(true);
    Label19->resize(436, Label19->heightForWidth(436));
    //: "se" is an old misspelling of "see", kept in English
    Label9 =
        tk::create<tk::TLabel>(c, "Label9", QPoint(48, 312), text,
                               tr("You will se how many attempts you have had and the time you "
                                  "have used."));
    //: Its clumsy English is kept as the game has always shown it
    Label10 =
        tk::create<tk::TLabel>(c, "Label10", QPoint(48, 328), text,
                               tr("It is however no limitations to how many wrong guesses you "
                                  "can have. Neither is there any timelimit."));

    Button1 = tk::create<QPushButton>(c, "Button1", QRect(224, 352, 75, 25));
    //: The button that closes the window
    Button1->setText(tr("OK"));
    // Like any focused push button, Enter presses it while it has the focus;
    // the window has no default button.
    Button1->setAutoDefault(true);
    tk::bind(Button1, &QPushButton::clicked, [this] { Button1Click(); });
    // A language with longer texts than English makes the window taller.
    tk::fitTexts(*this, tk::TextGrowth::Taller);
}

void TfrmHelp::Button1Click()
{
    close();
}

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "art/Pictures.h"
#include "audio/MediaPlayer.h"
#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/MusicFile.h"
#include "toolkit/Accessible.h"
#include "toolkit/Application.h"
#include "toolkit/Design.h"
#include "toolkit/Events.h"
#include "toolkit/Image.h"
#include "toolkit/Timer.h"

#include <utility>

TfrmMain* frmMain = nullptr;

namespace {

constexpr int ReplayInterval = 150000; // ms between replay ticks

// Creates a fresh window into `ref`, shows it modally over `opener` and
// destroys it.
template <class T, class Prepare>
void showFresh(T*& ref, tk::TForm* opener, Prepare prepare)
{
    tk::TApplication::instance()->createForm(ref);
    prepare(ref);
    ref->showModal(opener);
    delete std::exchange(ref, nullptr);
}

} // namespace

TfrmMain::TfrmMain()
{
    tk::setUp(*this, "frmMain", QStringLiteral("Mnemora"), art::windowIcon(), Border::Single,
              {561, 281});

    Image1 = tk::create<tk::TImage>(client(), "Image1", QRect(0, 0, 561, 281));
    Image1->setPicture(art::titlePicture());
    Image1->setAccessibleName(QStringLiteral("Mnemora"));
    // What a screen reader tells of the window: how to start and play.
    //: Read out by a screen reader: the keys are F1, the arrow keys, Space and S
    setAccessibleDescription(tr("F1 starts a game. In the game, F1 deals, the arrow keys move "
                                "between the boxes, Space opens one, S says the score."));
    tk::describeWhenFirstActive(this);

    for (int k = 1; k <= FaceCount; ++k) {
        auto* tall = tk::create<tk::TImage>(client(), QStringLiteral("Tall%1").arg(k));
        // The faces are decoded when a game first needs them, not while
        // the title window waits for its first paint.
        tall->setPictureLoader([k] { return art::numberFace(k); });
        tall->hide();
        auto* pic = tk::create<tk::TImage>(client(), QStringLiteral("Pic%1").arg(k));
        pic->hide();
        m_tall.at(k - 1) = tall;
        m_pic.at(k - 1) = pic;
    }

    buildMenu();

    Timer1 = tk::create<tk::TTimer>(this, "Timer1");
    Timer1->setInterval(ReplayInterval);
    tk::bind(Timer1, &tk::TTimer::tick, [this] { Timer1Timer(); });

    Music1 = new audio::TMediaPlayer(this);
    Music1->setObjectName(QStringLiteral("Music1"));
    Music1->setFileName(musicFilePath());
    requireMusicFile();
    Music1->open();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildMenu()
{
    // Menu captions: "&" marks the letter that opens the entry with Alt, one
    // per menu.
    //: Menu
    File1 = tk::addMenu(menuBar(), "File1", tr("&Game"));
    //: Submenu of Game: the kinds of game there are
    NewGame1 = tk::addMenu(File1, "NewGame1", tr("&New Game"));
    //: The only kind of new game: a small board of 30 boxes
    Easy1 = tk::addEntry(NewGame1, "Easy1", tr("&Small", "board size"), Qt::Key_F1);
    N1 = tk::addSeparator(File1, "N1");
    Exit1 = tk::addEntry(File1, "Exit1", tr("E&xit"));

    //: Menu
    Options2 = tk::addMenu(menuBar(), "Options2", tr("&Options"));
    //: Submenu of Options: what the boxes show when open
    Brikker1 = tk::addMenu(Options2, "Brikker1", tr("&Picture"));
    //: The one set of pictures: numerals (no accelerator in English)
    TallMeny1 = tk::addEntry(Brikker1, "TallMeny1", tr("Numbers"), Qt::Key_F5);
    TallMeny1->setCheckable(true);
    TallMeny1->setChecked(true);
    //: Switches the background music on and off (a check mark)
    Music2 = tk::addEntry(Options2, "Music2", tr("&Music"));
    Music2->setCheckable(true);
    Music2->setChecked(true);

    //: Menu
    Help1 = tk::addMenu(menuBar(), "Help1", tr("&Help", "menu"));
    //: Entry of the Help menu: opens the help window
    Help2 = tk::addEntry(Help1, "Help2", tr("&Help", "command"));
    About1 = tk::addEntry(Help1, "About1", tr("&About Mnemora"));

    tk::bindClick(Easy1, [this] { Easy1Click(); });
    tk::bindClick(Exit1, [this] { Exit1Click(); });
    tk::bindClick(TallMeny1, [this] { TallMeny1Click(); });
    tk::bindClick(Music2, [this] { Music2Click(); });
    tk::bindClick(Help2, [this] { Help2Click(); });
    tk::bindClick(About1, [this] { About1Click(); });
}

void TfrmMain::FormCreate()
{
    Music1->play();
    Timer1->setEnabled(true);
}

void TfrmMain::FillFaceSlots()
{
    for (int k = 1; k <= FaceCount; ++k)
        Pic(k)->setPicture(Tall(k)->picture());
}

void TfrmMain::Easy1Click()
{
    FillFaceSlots();
    showFresh(frmEasy, this,
              [this](TfrmEasy* window) { window->Music1->setChecked(Music2->isChecked()); });
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::TallMeny1Click()
{
    // The numbers are the only set of faces there is: choosing them again
    // leaves them chosen.
    TallMeny1->setChecked(true);
}

void TfrmMain::Help2Click()
{
    showFresh(frmHelp, this, [](TfrmHelp*) {});
}

void TfrmMain::About1Click()
{
    showFresh(frmAbout, this, [](TfrmAbout*) {});
}

void TfrmMain::Music2Click()
{
    switchMusic(Music2);
}

void TfrmMain::switchMusic(QAction* entry)
{
    if (entry->isChecked()) {
        entry->setChecked(false);
        Music1->stop();
        Timer1->setEnabled(false);
    } else {
        entry->setChecked(true);
        Music1->rewind();
        Music1->play();
        Timer1->setEnabled(true);
    }
}

void TfrmMain::Timer1Timer()
{
    Music1->play();
}

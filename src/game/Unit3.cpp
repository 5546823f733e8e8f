// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "art/Pictures.h"
#include "game/Access.h"
#include "game/Keyboard.h"
#include "game/Random.h"
#include "shell/Unit1.h"
#include "toolkit/Design.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Sleep.h"
#include "toolkit/TextFit.h"
#include "toolkit/Timer.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

std::int32_t OpenedBox = 0;
std::int32_t Points = 0;
std::int32_t Attempts = 0;
std::int32_t ElapsedSeconds = 0;

TfrmEasy* frmEasy = nullptr;

namespace {

const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);

} // namespace

TfrmEasy::TfrmEasy()
{
    game::installAccess();
    //: The game window's caption: the game, then the board size (the menu's "Small")
    tk::setUp(*this, "frmEasy", tr("Mnemora - Small"), art::windowIcon(), Border::ToolWindow,
              {697, 501});
    setPosition(Position::ScreenCenter);
    setColor(Navy);
    // What a screen reader tells of the window, which opens with no box.
    //: Read out by a screen reader: the keys are F1, the arrow keys, Space, S and F3
    setAccessibleDescription(tr("F1 deals. The arrow keys move between the boxes, Space opens "
                                "one, S says the score, F3 goes back."));

    buildBoard();
    buildScoreBar();
    // The window keeps its size whatever the language: a longer caption
    // moves its number right.
    tk::fitTexts(*this, tk::TextGrowth::Fixed);
    buildMenu();
    m_access = new game::Access(this);

    Timer1 = tk::create<tk::TTimer>(this, "Timer1");
    tk::bind(Timer1, &tk::TTimer::tick, [this] { Timer1Timer(); });
}

void TfrmEasy::buildBoard()
{
    pnlEasy = tk::create<tk::TPanel>(client(), "pnlEasy", QRect(-32, 20, 769, 501));
    pnlEasy->setColor(Navy);

    Temp = tk::create<tk::TImage>(pnlEasy, "Temp");
    Temp->hide();

    for (int n = 1; n <= BoxCount; ++n) {
        const int column = (n - 1) % BoardColumns;
        const int row = (n - 1) / BoardColumns;
        auto* panel = tk::create<tk::TPanel>(pnlEasy, QStringLiteral("Panel%1").arg(n),
                                             QRect(40 + 120 * column, 8 + 96 * row, 81, 81));
        panel->setSingleBorder(true);
        panel->setParentColor(true);
        panel->hide();

        // The face overhangs the panel's client area to the top left; box 10
        // was laid out one pixel further out and one pixel larger.
        const int origin = panel->borderWidth() + (n == 10 ? -4 : -3);
        const int side = n == 10 ? 81 : 80;
        auto* image = tk::create<tk::TImage>(panel, QStringLiteral("Image%1").arg(n),
                                             QRect(origin, origin, side, side));
        image->setStretch(true);

        m_panels.at(n - 1) = panel;
        m_images.at(n - 1) = image;
        tk::bind(panel, &tk::TPanel::clicked, [this, n] { PanelClick(n); });
    }
    m_focus = new game::BoardFocus(pnlEasy, m_panels);
}

void TfrmEasy::buildScoreBar()
{
    pnlScore = tk::create<tk::TPanel>(client(), "pnlScore", QRect(0, 0, 769, 25));
    pnlScore->setColor(Green);

    // Each count stands right of its underlined name, in the same colour.
    const QFont name = tk::Fonts::ui(16, true, true);
    const QFont count = tk::Fonts::ui(16, true);
    const QString zero = QStringLiteral("0");
    //: Score bar: the caption of the points, which stand right of it
    lblScore =
        tk::create<tk::TLabel>(pnlScore, "lblScore", QPoint(40, 0), name, tr("Points:"), Red);
    lblScorePoints =
        tk::create<tk::TLabel>(pnlScore, "lblScorePoints", QPoint(107, 0), count, zero, Red);
    //: Score bar: the caption of the seconds played
    lblTime = tk::create<tk::TLabel>(pnlScore, "lblTime", QPoint(280, 0), name, tr("Time:"), Blue);
    lblTimer = tk::create<tk::TLabel>(pnlScore, "lblTimer", QPoint(336, 0), count, zero, Blue);
    //: Score bar: the caption of the number of failed attempts (turns without a pair)
    lblTries =
        tk::create<tk::TLabel>(pnlScore, "lblTries", QPoint(528, 0), name, tr("Attempt:"), Yellow);
    lblTriesCount =
        tk::create<tk::TLabel>(pnlScore, "lblTriesCount", QPoint(608, 0), count, zero, Yellow);
}

void TfrmEasy::buildMenu()
{
    // Menu captions: "&" marks the letter that opens the entry with Alt, one
    // per menu.
    //: Menu
    Back1 = tk::addMenu(menuBar(), "Back1", tr("&Game"));
    //: Deals a new game on this board
    NewGame1 = tk::addEntry(Back1, "NewGame1", tr("&New Game"), Qt::Key_F1);
    N1 = tk::addSeparator(Back1, "N1");
    //: Closes the game window and goes back to the title window
    Back2 = tk::addEntry(Back1, "Back2", tr("&Back"), Qt::Key_F3);

    //: Menu
    Valg1 = tk::addMenu(menuBar(), "Valg1", tr("&Options"));
    //: Opens the colour picker for the board
    Farge1 = tk::addEntry(Valg1, "Farge1", tr("&Color"));
    //: Switches the background music on and off (a check mark)
    Music1 = tk::addEntry(Valg1, "Music1", tr("&Music"));
    Music1->setCheckable(true);
    Music1->setChecked(true);

    tk::bindClick(NewGame1, [this] { NewGame1Click(); });
    tk::bindClick(Back2, [this] { Back2Click(); });
    tk::bindClick(Farge1, [this] { Farge1Click(); });
    tk::bindClick(Music1, [this] { Music1Click(); });
}

void TfrmEasy::NewGame1Click()
{
    emit dealing();
    ++m_deal;
    Attempts = 0;
    ElapsedSeconds = 0;
    Points = 0;
    OpenedBox = 0;
    Temp->clearPicture();
    pnlEasy->show();

    // Deal: boxes 2k-1 and 2k get face slot k.
    for (int n = 1; n <= BoxCount; ++n) {
        const int k = (n + 1) / 2;
        Image(n)->setPicture(frmMain->Pic(k)->picture());
        Image(n)->setTag(k);
    }
    ShuffleBoard();

    for (int n = 1; n <= BoxCount; ++n)
        Panel(n)->show();
    for (int n = 1; n <= BoxCount; ++n)
        hideFace(n);
    focusBox(1);
    Timer1->setEnabled(true);

    // Not the time label: it keeps the last game's seconds until the next tick.
    lblScorePoints->setCaption(Points);
    lblTriesCount->setCaption(Attempts);
    emit dealt();
}

void TfrmEasy::ShuffleBoard()
{
    game::Random::randomize();
    for (int pass = 0; pass < 5; ++pass) {
        for (int p = 1; p <= BoxCount; ++p) {
            Temp->setPicture(Image(p)->picture());
            Temp->setTag(Image(p)->tag());
            const int k = 1 + game::Random::below(BoxCount);
            Image(p)->setPicture(Image(k)->picture());
            Image(k)->setPicture(Temp->picture());
            Image(p)->setTag(Image(k)->tag());
            Image(k)->setTag(Temp->tag());
        }
    }
}

void TfrmEasy::PanelClick(int k)
{
    if (Image(k)->visible())
        return;
    Image(k)->show();
    emit boxShown(k);
    Image(k)->repaintNow();
    if (OpenedBox == 0) {
        OpenedBox = k;
        return;
    }

    const int j = OpenedBox;
    if (Image(j)->tag() == Image(k)->tag()) {
        Points += MatchPoints;
    } else {
        // Holds the game on purpose: both faces stay on screen, and no
        // click, key, command or tick is handled until they close; the
        // desktop is still answered meanwhile (tk::Sleep).
        emit turnFailing(j, k);
        const QPointer<TfrmEasy> self = this;
        const quint64 deal = m_deal;
        tk::Sleep(MismatchDelay);
        // Nothing runs inside the pause; should a command slip in all the
        // same, a turn is never scored against a new deal or a window that
        // has closed meanwhile.
        if (!self || m_deal != deal || !isVisible() || !isEnabled())
            return;
        hideFace(j);
        hideFace(k);
        Points -= MismatchPenalty;
        ++Attempts;
        lblTriesCount->setCaption(Attempts);
    }
    if (Points < 0)
        Points = 0;
    lblScorePoints->setCaption(Points);
    OpenedBox = 0;
    emit turnSettled(j, k);
}

void TfrmEasy::Timer1Timer()
{
    ++ElapsedSeconds;
    lblTimer->setCaption(ElapsedSeconds);
    for (int n = 1; n <= BoxCount; ++n) {
        if (!Image(n)->visible())
            return;
    }
    Timer1->setEnabled(false);
    // A screen reader also says the final score, which a player sees on
    // the score bar.
    //: The message once every box is open
    tk::MessageBox::show(tr("Congratulations! You did it!"), QStringLiteral("Mnemora"),
                         tk::MessageBox::Icon::None, frmEasy, game::spokenScore());
}

void TfrmEasy::Music1Click()
{
    frmMain->switchMusic(Music1);
}

void TfrmEasy::Farge1Click()
{
    // Only a confirmed choice recolours the board; a cancel leaves it.
    if (ColorDialog1.execute(frmEasy))
        pnlEasy->setColor(ColorDialog1.color());
}

void TfrmEasy::Back2Click()
{
    frmMain->Music2->setChecked(Music1->isChecked());
    close();
}

// Hides box n's face, telling so when it showed.
void TfrmEasy::hideFace(int n)
{
    if (!Image(n)->visible())
        return;
    Image(n)->hide();
    emit boxHidden(n);
}

int TfrmEasy::boxNumber(const QObject* object) const
{
    for (int n = 1; n <= BoxCount; ++n) {
        if (object && m_panels.at(n - 1) == object)
            return n;
    }
    return 0;
}

int TfrmEasy::focusedBox() const
{
    return m_focus->focusedBox();
}

void TfrmEasy::focusBox(int n)
{
    m_focus->focusBox(n);
}

QWidget* TfrmEasy::focusFrame() const
{
    return m_focus->frame();
}

void TfrmEasy::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        m_focus->newShowing();
    tk::TForm::showEvent(event);
}

void TfrmEasy::keyPressEvent(QKeyEvent* event)
{
    const game::KeyStep step =
        game::keyStep(m_focus->focusedBox(), event->key(), event->modifiers());
    if (step.action == game::KeyAction::SayScore) {
        m_access->sayScore();
        return;
    }
    // Until the first deal there is no box to move to or open.
    if (step.action == game::KeyAction::None || Panel(1)->isHidden()) {
        tk::TForm::keyPressEvent(event);
        return;
    }
    if (step.action == game::KeyAction::Open) {
        // A held key opens one box, as a held mouse button does: its
        // repeats, queued during a failed turn's pause, would otherwise open
        // a box of the next turn.
        if (!event->isAutoRepeat())
            Panel(step.box)->click(); // the very handler a click runs
        return;
    }
    m_focus->moveByKey(step.box);
}

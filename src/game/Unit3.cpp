// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit3.h"

#include "art/Pictures.h"
#include "audio/MediaPlayer.h"
#include "game/Access.h"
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
#include "toolkit/Timer.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>

#include <cmath>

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

// The colour, white or black, that stands out more from `color`: the one
// with the higher contrast ratio of relative luminances. That ratio is never
// below 4.5 to 1, whatever the colour.
QColor contrastingColor(const QColor& color)
{
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const float luminance = 0.2126f * linear(color.redF()) + 0.7152f * linear(color.greenF())
        + 0.0722f * linear(color.blueF());
    const float againstWhite = 1.05f / (luminance + 0.05f);
    const float againstBlack = (luminance + 0.05f) / 0.05f;
    return againstWhite >= againstBlack ? QColor(Qt::white) : QColor(Qt::black);
}

// The frame around the box with the keyboard focus: a band in the colour
// that stands out from the board just outside the box, and a band in the
// other one just inside its edge, so that it shows on the board, on a
// closed box and on a light face alike. It lets clicks through to the box.
class FocusFrame : public QWidget {
public:
    static constexpr int Band = 3;

    explicit FocusFrame(tk::TPanel* board)
        : QWidget(board)
        , m_board(board)
    {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor outer = contrastingColor(m_board->color());
        const QColor inner = outer == Qt::white ? QColor(Qt::black) : QColor(Qt::white);
        for (int i = 0; i < 2 * Band; ++i) {
            painter.setPen(i < Band ? outer : inner);
            painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
        }
    }

private:
    tk::TPanel* m_board;
};

} // namespace

TfrmEasy::TfrmEasy()
{
    game::installAccess();
    tk::setUp(*this, "frmEasy", QStringLiteral("Mnemora - Small"), art::windowIcon(),
              Border::ToolWindow, {697, 501});
    setPosition(Position::ScreenCenter);
    setColor(Navy);
    // What a screen reader tells of the window, which opens with no box.
    setAccessibleDescription(
        QStringLiteral("F1 deals. The arrow keys move between the boxes, Space opens one, S says "
                       "the score, F3 goes back."));

    buildBoard();
    buildScoreBar();
    buildMenu();
    game::narrate(this);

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
        panel->installEventFilter(this);
    }
    m_focusFrame = new FocusFrame(pnlEasy);
}

void TfrmEasy::buildScoreBar()
{
    pnlScore = tk::create<tk::TPanel>(client(), "pnlScore", QRect(0, 0, 769, 25));
    pnlScore->setColor(Green);

    // Each count stands right of its underlined name, in the same colour.
    const QFont name = tk::Fonts::ui(16, true, true);
    const QFont count = tk::Fonts::ui(16, true);
    const QString zero = QStringLiteral("0");
    lblScore = tk::create<tk::TLabel>(pnlScore, "lblScore", QPoint(40, 0), name,
                                      QStringLiteral("Points:"), Red);
    lblScorePoints =
        tk::create<tk::TLabel>(pnlScore, "lblScorePoints", QPoint(107, 0), count, zero, Red);
    lblTime = tk::create<tk::TLabel>(pnlScore, "lblTime", QPoint(280, 0), name,
                                     QStringLiteral("Time:"), Blue);
    lblTimer = tk::create<tk::TLabel>(pnlScore, "lblTimer", QPoint(336, 0), count, zero, Blue);
    lblTries = tk::create<tk::TLabel>(pnlScore, "lblTries", QPoint(528, 0), name,
                                      QStringLiteral("Attempt:"), Yellow);
    lblTriesCount =
        tk::create<tk::TLabel>(pnlScore, "lblTriesCount", QPoint(608, 0), count, zero, Yellow);
}

void TfrmEasy::buildMenu()
{
    Back1 = tk::addMenu(menuBar(), "Back1", QStringLiteral("&Game"));
    NewGame1 = tk::addEntry(Back1, "NewGame1", QStringLiteral("&New Game"), Qt::Key_F1);
    N1 = tk::addSeparator(Back1, "N1");
    Back2 = tk::addEntry(Back1, "Back2", QStringLiteral("&Back"), Qt::Key_F3);

    Valg1 = tk::addMenu(menuBar(), "Valg1", QStringLiteral("&Options"));
    Farge1 = tk::addEntry(Valg1, "Farge1", QStringLiteral("&Color"));
    Music1 = tk::addEntry(Valg1, "Music1", QStringLiteral("&Music"));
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
        Image(n)->hide();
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
        tk::Sleep(MismatchDelay);
        Image(j)->hide();
        Image(k)->hide();
        Points -= MismatchPenalty;
        ++Attempts;
        lblTriesCount->setCaption(Attempts);
    }
    if (Points < 0)
        Points = 0;
    lblScorePoints->setCaption(Points);
    OpenedBox = 0;
    emit turnEnded(j, k);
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
    tk::MessageBox::show(QStringLiteral("Congratulations! You did it!"), QStringLiteral("Mnemora"),
                         tk::MessageBox::Icon::None, frmEasy, game::spokenScore());
}

void TfrmEasy::Music1Click()
{
    if (Music1->isChecked()) {
        Music1->setChecked(false);
        frmMain->Music1->stop();
        frmMain->Timer1->setEnabled(false);
    } else {
        Music1->setChecked(true);
        frmMain->Music1->rewind();
        frmMain->Music1->play();
        frmMain->Timer1->setEnabled(true);
    }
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

int TfrmEasy::boxNumber(const QObject* object) const
{
    for (int n = 1; n <= BoxCount; ++n) {
        if (object && m_panels.at(n - 1) == object)
            return n;
    }
    return 0;
}

void TfrmEasy::focusBox(int n)
{
    m_focusedBox = n;
    Panel(n)->setFocus(Qt::OtherFocusReason);
    placeFocusFrame();
}

void TfrmEasy::placeFocusFrame()
{
    if (!m_focusFrameWanted || m_focusedBox == 0) {
        m_focusFrame->hide();
        return;
    }
    constexpr int band = FocusFrame::Band;
    m_focusFrame->setGeometry(Panel(m_focusedBox)->geometry().adjusted(-band, -band, band, band));
    m_focusFrame->raise();
    m_focusFrame->show();
}

void TfrmEasy::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_focusFrameWanted = false;
        placeFocusFrame();
    }
    tk::TForm::showEvent(event);
}

void TfrmEasy::keyPressEvent(QKeyEvent* event)
{
    // The keypad carries a screen reader's commands (Orca's where-am-I is
    // keypad Enter): none of them may open or move anything here, even when
    // the reader is too slow to take its key before the program sees it.
    if (event->modifiers() != Qt::NoModifier) {
        tk::TForm::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_S) {
        game::sayScore(this);
        return;
    }
    // Until the first deal there is no box to move to or open.
    if (Panel(1)->isHidden()) {
        tk::TForm::keyPressEvent(event);
        return;
    }
    const int from = m_focusedBox == 0 ? 1 : m_focusedBox;
    const int column = (from - 1) % BoardColumns;
    const int row = (from - 1) / BoardColumns;
    int to = from;
    switch (event->key()) {
    case Qt::Key_Left: to = column > 0 ? from - 1 : from; break;
    case Qt::Key_Right: to = column < BoardColumns - 1 ? from + 1 : from; break;
    case Qt::Key_Up: to = row > 0 ? from - BoardColumns : from; break;
    case Qt::Key_Down: to = row < BoardRows - 1 ? from + BoardColumns : from; break;
    case Qt::Key_Home: to = 1; break;
    case Qt::Key_End: to = BoxCount; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
        // A held key opens one box, as a held mouse button does: its
        // repeats, queued during a failed turn's pause, would otherwise open
        // a box of the next turn.
        if (!event->isAutoRepeat())
            Panel(from)->click(); // the very handler a click runs
        return;
    default: tk::TForm::keyPressEvent(event); return;
    }
    m_focusFrameWanted = true;
    focusBox(to);
}

bool TfrmEasy::eventFilter(QObject* watched, QEvent* event)
{
    // The focus can also reach a box from outside the game's keys, from a
    // screen reader for one; the frame follows it.
    if (event->type() == QEvent::FocusIn) {
        if (const int n = boxNumber(watched); n != 0 && n != m_focusedBox) {
            m_focusedBox = n;
            placeFocusFrame();
        }
    }
    return tk::TForm::eventFilter(watched, event);
}

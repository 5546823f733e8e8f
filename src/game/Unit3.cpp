#include "Unit3.h"

#include "art/Pictures.h"
#include "game/Access.h"
#include "game/Random.h"
#include "shell/Unit1.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/MediaPlayer.h"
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
// with the higher contrast ratio of relative luminances. The lesser of the
// two is never below 4.5 to 1, whatever the colour.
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

tk::TLabel* scoreLabel(QWidget* bar, const char* name, const QString& caption, QPoint at,
                       const QColor& color, bool underline)
{
    auto* label = new tk::TLabel(bar, name, at, tk::Fonts::ui(16, true, underline), caption);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

} // namespace

TfrmEasy::TfrmEasy()
{
    game::installAccess();
    setObjectName(QStringLiteral("frmEasy"));
    setWindowTitle(QStringLiteral("Mnemora - Small"));
    setWindowIcon(art::windowIcon());
    setBorder(Border::ToolWindow);
    setPosition(Position::ScreenCenter);
    setColor(Navy);
    client()->setFont(tk::Fonts::ui(11));
    setClientSize(697, 501);

    buildBoard();
    buildScoreBar();
    buildMenu();
    game::announceFaces(this);

    Timer1 = new tk::TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    tk::bind(Timer1, &tk::TTimer::tick, [this] { Timer1Timer(); });
}

void TfrmEasy::buildBoard()
{
    pnlEasy = new tk::TPanel(client());
    pnlEasy->setObjectName(QStringLiteral("pnlEasy"));
    pnlEasy->setGeometry(-32, 20, 769, 501);
    pnlEasy->setColor(Navy);

    Temp = new tk::TImage(pnlEasy);
    Temp->setObjectName(QStringLiteral("Temp"));
    Temp->hide();

    for (int n = 1; n <= BoxCount; ++n) {
        const int column = (n - 1) % BoardColumns;
        const int row = (n - 1) / BoardColumns;
        auto* panel = new tk::TPanel(pnlEasy);
        panel->setObjectName(QStringLiteral("Panel%1").arg(n));
        panel->setGeometry(40 + 120 * column, 8 + 96 * row, 81, 81);
        panel->setSingleBorder(true);
        panel->setParentColor(true);
        panel->hide();

        // The face overhangs the panel's client area to the top left; box 10
        // was laid out one pixel further out and one pixel larger.
        auto* image = new tk::TImage(panel);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        const int origin = panel->borderWidth() + (n == 10 ? -4 : -3);
        const int side = n == 10 ? 81 : 80;
        image->setGeometry(origin, origin, side, side);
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
    pnlScore = new tk::TPanel(client());
    pnlScore->setObjectName(QStringLiteral("pnlScore"));
    pnlScore->setGeometry(0, 0, 769, 25);
    pnlScore->setColor(Green);

    lblScore = scoreLabel(pnlScore, "lblScore", QStringLiteral("Points:"), {40, 0}, Red, true);
    lblScorePoints =
        scoreLabel(pnlScore, "lblScorePoints", QStringLiteral("0"), {107, 0}, Red, false);
    lblTime = scoreLabel(pnlScore, "lblTime", QStringLiteral("Time:"), {280, 0}, Blue, true);
    lblTimer = scoreLabel(pnlScore, "lblTimer", QStringLiteral("0"), {336, 0}, Blue, false);
    lblTries = scoreLabel(pnlScore, "lblTries", QStringLiteral("Attempt:"), {528, 0}, Yellow, true);
    lblTriesCount =
        scoreLabel(pnlScore, "lblTriesCount", QStringLiteral("0"), {608, 0}, Yellow, false);
}

void TfrmEasy::buildMenu()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    Back1 = game->menuAction();
    NewGame1 = game->addAction(QStringLiteral("&New Game"));
    NewGame1->setShortcut(Qt::Key_F1);
    N1 = game->addSeparator();
    Back2 = game->addAction(QStringLiteral("&Back"));
    Back2->setShortcut(Qt::Key_F3);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Valg1 = options->menuAction();
    Farge1 = options->addAction(QStringLiteral("&Color"));
    Music1 = options->addAction(QStringLiteral("&Music"));
    Music1->setCheckable(true);
    Music1->setChecked(true);

    const std::pair<QAction*, const char*> names[] = {
        {Back1, "Back1"}, {NewGame1, "NewGame1"}, {N1, "N1"},         {Back2, "Back2"},
        {Valg1, "Valg1"}, {Farge1, "Farge1"},     {Music1, "Music1"},
    };
    for (auto [entry, name] : names)
        entry->setObjectName(QLatin1String(name));

    tk::bindClick(NewGame1, [this] { NewGame1Click(); });
    tk::bindClick(Back2, [this] { Back2Click(); });
    tk::bindClick(Farge1, [this] { Farge1Click(); });
    tk::bindClick(Music1, [this] { Music1Click(); });
}

void TfrmEasy::NewGame1Click()
{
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
    tk::MessageBox::show(QStringLiteral("Congratulations! You did it!"), QStringLiteral("Mnemora"));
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
    if (ColorDialog1.execute())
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
    // Until the first deal there is no box to move to or open.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || Panel(1)->isHidden()) {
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
    case Qt::Key_Enter:
        // The very handler a click runs, bound and guarded the same way.
        Panel(from)->click();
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

#include "Unit1.h"

#include "art/Pictures.h"
#include "audio/MediaPlayer.h"
#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/MusicFile.h"
#include "toolkit/Application.h"
#include "toolkit/Events.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Timer.h"

#include <QMenuBar>

#include <utility>

TfrmMain* frmMain = nullptr;

namespace {

constexpr int ReplayInterval = 150000; // ms between replay ticks

// Creates a fresh window into `ref`, shows it modally and destroys it.
template <class T, class Prepare>
void showFresh(T*& ref, Prepare prepare)
{
    tk::TApplication::instance()->createForm(ref);
    prepare(ref);
    ref->showModal();
    delete std::exchange(ref, nullptr);
}

} // namespace

TfrmMain::TfrmMain()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Mnemora"));
    setWindowIcon(art::windowIcon());
    setBorder(Border::Single);
    setPosition(Position::ScreenCenter);
    client()->setFont(tk::Fonts::ui(11));
    setClientSize(561, 281);

    Image1 = new tk::TImage(client());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 561, 281);
    Image1->setPicture(art::titlePicture());
    Image1->setAccessibleName(QStringLiteral("Mnemora"));

    for (int k = 1; k <= FaceCount; ++k) {
        auto* tall = new tk::TImage(client());
        tall->setObjectName(QStringLiteral("Tall%1").arg(k));
        // The faces are decoded when a game first needs them, not while
        // the title window waits for its first paint.
        tall->setPictureLoader([k] { return art::numberFace(k); });
        tall->hide();
        auto* pic = new tk::TImage(client());
        pic->setObjectName(QStringLiteral("Pic%1").arg(k));
        pic->hide();
        m_tall.at(k - 1) = tall;
        m_pic.at(k - 1) = pic;
    }

    buildMenu();

    Timer1 = new tk::TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(ReplayInterval);
    tk::bind(Timer1, &tk::TTimer::tick, [this] { Timer1Timer(); });

    Music1 = new tk::TMediaPlayer(this);
    Music1->setObjectName(QStringLiteral("Music1"));
    Music1->setFileName(musicFilePath());
    requireMusicFile();
    Music1->open();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::buildMenu()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    File1 = game->menuAction();
    QMenu* newGame = game->addMenu(QStringLiteral("&New Game"));
    NewGame1 = newGame->menuAction();
    Easy1 = newGame->addAction(QStringLiteral("&Small"));
    Easy1->setShortcut(Qt::Key_F1);
    N1 = game->addSeparator();
    Exit1 = game->addAction(QStringLiteral("E&xit"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    Options2 = options->menuAction();
    QMenu* picture = options->addMenu(QStringLiteral("&Picture"));
    Brikker1 = picture->menuAction();
    TallMeny1 = picture->addAction(QStringLiteral("Numbers"));
    TallMeny1->setShortcut(Qt::Key_F5);
    TallMeny1->setCheckable(true);
    TallMeny1->setChecked(true);
    Music2 = options->addAction(QStringLiteral("&Music"));
    Music2->setCheckable(true);
    Music2->setChecked(true);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Help1 = help->menuAction();
    Help2 = help->addAction(QStringLiteral("&Help"));
    About1 = help->addAction(QStringLiteral("&About Mnemora"));

    const std::pair<QAction*, const char*> names[] = {
        {File1, "File1"},       {NewGame1, "NewGame1"},
        {Easy1, "Easy1"},       {N1, "N1"},
        {Exit1, "Exit1"},       {Options2, "Options2"},
        {Brikker1, "Brikker1"}, {TallMeny1, "TallMeny1"},
        {Music2, "Music2"},     {Help1, "Help1"},
        {Help2, "Help2"},       {About1, "About1"},
    };
    for (auto [entry, name] : names)
        entry->setObjectName(QLatin1String(name));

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
    showFresh(frmEasy,
              [this](TfrmEasy* window) { window->Music1->setChecked(Music2->isChecked()); });
}

void TfrmMain::Exit1Click()
{
    close();
}

void TfrmMain::TallMeny1Click()
{
    TallMeny1->setChecked(true);
}

void TfrmMain::Help2Click()
{
    showFresh(frmHelp, [](TfrmHelp*) {});
}

void TfrmMain::About1Click()
{
    showFresh(frmAbout, [](TfrmAbout*) {});
}

void TfrmMain::Music2Click()
{
    if (Music2->isChecked()) {
        Music2->setChecked(false);
        Music1->stop();
        Timer1->setEnabled(false);
    } else {
        Music2->setChecked(true);
        Music1->rewind();
        Music1->play();
        Timer1->setEnabled(true);
    }
}

void TfrmMain::Timer1Timer()
{
    Music1->play();
}

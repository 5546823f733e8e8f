// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The title window and the game window as laid out, and the commands that
// pass between them: the lifetime of the game window (also when it closes
// during a failed turn's pause), the Music check mark hand-overs, "Numbers"
// and the colour command.
#include "Activate.h"
#include "Input.h"
#include "LastFrame.h"
#include "Modal.h"
#include "MusicFixture.h"
#include "TestMain.h"

#include "art/Pictures.h"
#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

#include <QColorDialog>
#include <QMenuBar>

namespace {

// The design colour of the game window and its board; several tests compare against it, and a
// recoloured board must differ from it.
const QColor Navy(0, 0, 128);

// "caption[shortcut](checked)" for each entry, submenus indented.
QStringList menuTree(const QList<QAction*>& entries, const QString& indent = {})
{
    // One line per entry, in menu order: the caption (or "-" for a separator), the shortcut in
    // brackets if it has one, "(checked)" or "(unchecked)" only for checkable entries, then a
    // space and the object name. For example, the title window's Music entry gives
    // "&Music(checked) Music2". A submenu's entries follow its title, indented two more spaces, so
    // nesting shows in the indent alone.
    QStringList lines;
    for (QAction* entry : entries) {
        QString line = indent + (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        if (!entry->shortcut().isEmpty())
            line += QLatin1Char('[') + entry->shortcut().toString() + QLatin1Char(']');
        if (entry->isCheckable())
            line +=
                entry->isChecked() ? QStringLiteral("(checked)") : QStringLiteral("(unchecked)");
        lines.append(line + QLatin1Char(' ') + entry->objectName());
        if (entry->menu())
            lines += menuTree(entry->menu()->actions(), indent + QStringLiteral("  "));
    }
    return lines;
}

// Starts from the menu bar's own actions, so the menu titles come out at indent zero and their
// entries below them.
QStringList menuTree(tk::TForm* form)
{
    return menuTree(form->menuBar()->actions());
}

// Opens the game window from the title window and runs `during` in it.
void inGameWindow(
    const std::function<void(TfrmEasy*)>& during,
    const std::function<void(TfrmEasy*)>& leave = [](TfrmEasy* w) { w->Back2Click(); })
{
    // Only the game window is acted on; any other window the answerer is handed passes untouched.
    // `during` runs first and `leave` after it, so `leave` sees whatever `during` left. The tests
    // that pass an empty `leave` close the window from inside `during` instead.
    ModalAnswerer answer([&](QWidget* w) {
        if (auto* game = qobject_cast<TfrmEasy*>(w)) {
            during(game);
            leave(game);
        }
    });
    // The tests read what `during` captured right after this returns, so the game window's checks
    // are finished by then.
    frmMain->Easy1Click();
}

} // namespace

// One title window, created in initTestCase, serves every test in turn. A test that changes its
// state, such as the Music mark, sets it back before it ends.
class TestWindows : public QObject {
    Q_OBJECT

    MusicFixture m_music;

private slots:
    // All four forms are created through the application here.
    // showingWindowsLeavesTheWindowListAsItWas counts on exactly these four being on the list.
    void initTestCase()
    {
        tk::TApplication* app = tk::TApplication::instance();
        app->createForm(frmMain);
        app->createForm(frmAbout);
        app->createForm(frmEasy);
        app->createForm(frmHelp);
        frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    }

    void cleanupTestCase() { tk::TApplication::instance()->destroyForms(); }
    // A hook left set by one test would otherwise fire during the pauses of the next test.
    void cleanup() { testClock().duringSleep = {}; }

    void theTitleWindowIsLaidOut()
    {
        QCOMPARE(frmMain->windowTitle(), QStringLiteral("Mnemora"));
        QCOMPARE(frmMain->clientSize(), QSize(561, 281));
        const Qt::WindowFlags flags = frmMain->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes, together with no maximise button, keep the window at
        // its designed size.
        QCOMPARE(frmMain->minimumSize(), frmMain->maximumSize());
        QVERIFY(!frmMain->windowIcon().isNull());

        QCOMPARE(frmMain->Image1->geometry(), QRect(0, 0, 561, 281));
        QVERIFY(!frmMain->Image1->stretch());
        // The picture is two pixels wider and one pixel shorter than the client area. It is
        // clipped on the right, and it leaves the bottom row to the window's colour; the next test
        // checks both.
        QCOMPARE(frmMain->Image1->picture().size(), QSize(563, 280));
        // The number faces are kept in the hidden Tall slots. The Pic slots start hidden too.
        for (int k = 1; k <= FaceCount; ++k) {
            QVERIFY(frmMain->Tall(k)->isHidden());
            QVERIFY(frmMain->Pic(k)->isHidden());
            QCOMPARE(frmMain->Tall(k)->picture(), art::numberFace(k));
        }
    }

    void theTitlePictureIsDrawnUnscaledAndClipped()
    {
        // The three sample points are the top-left corner, the middle, and the bottom-right pixel
        // that both the client area and the picture cover.
        const QImage shown = frmMain->client()->grab().toImage();
        const QImage title = art::titlePicture();
        for (const QPoint p : {QPoint(0, 0), QPoint(280, 140), QPoint(560, 279)})
            QCOMPARE(shown.pixelColor(p), title.pixelColor(p));
        // The bottom row is below the picture: the window's own colour.
        QCOMPARE(shown.pixelColor(300, 280), frmMain->color());
    }

    void theTitleMenuIsLaidOut()
    {
        const QStringList expected = {
            "&Game File1",
            "  &New Game NewGame1",
            "    &Small[F1] Easy1",
            "  - N1",
            "  E&xit Exit1",
            "&Options Options2",
            "  &Picture Brikker1",
            "    Numbers[F5](checked) TallMeny1",
            "  &Music(checked) Music2",
            "&Help Help1",
            "  &Help Help2",
            "  &About Mnemora About1",
        };
        // Object names are part of each line, so renaming an entry fails this test as surely as
        // changing its caption.
        QCOMPARE(menuTree(frmMain), expected);
    }

    void numbersStaysChecked()
    {
        // The F5 key only reaches the window's shortcut once the window is active. Together with
        // the two triggers below, Numbers is chosen three times and must still be checked.
        QVERIFY(activate(frmMain));
        QTest::keyClick(frmMain, Qt::Key_F5);
        frmMain->TallMeny1->trigger();
        frmMain->TallMeny1->trigger();
        QVERIFY(frmMain->TallMeny1->isChecked());
    }

    void theGameWindowIsLaidOut()
    {
        QStringList menu;
        QList<std::tuple<QString, QRect, QColor>> panels;
        // A failed QCOMPARE inside this lambda returns only from the lambda, and `leave` still
        // runs. The menu and the panels are therefore copied out and compared after the window is
        // gone.
        inGameWindow([&](TfrmEasy* game) {
            QCOMPARE(game->windowTitle(), QStringLiteral("Mnemora - Small"));
            QCOMPARE(game->clientSize(), QSize(697, 501));
            QVERIFY(game->windowFlags().testFlag(Qt::Tool));
            QVERIFY(!(game->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(game->windowFlags() & Qt::WindowMaximizeButtonHint));
            QCOMPARE(game->minimumSize(), game->maximumSize());
            QCOMPARE(game->color(), Navy);
            QVERIFY(!game->windowIcon().isNull());
            QVERIFY(!game->Timer1->enabled());
            QCOMPARE(game->Timer1->interval(), 1000);
            QCOMPARE(game->ColorDialog1.color(), QColor(Qt::black));
            menu = menuTree(game);
            for (tk::TPanel* p : {game->pnlEasy, game->pnlScore})
                panels.append({p->objectName(), p->geometry(), p->color()});
            // The score bar lies above the board.
            QVERIFY(game->client()->children().indexOf(game->pnlScore)
                    > game->client()->children().indexOf(game->pnlEasy));
        });
        QCOMPARE(menu,
                 QStringList({
                     "&Game Back1",
                     "  &New Game[F1] NewGame1",
                     "  - N1",
                     "  &Back[F3] Back2",
                     "&Options Valg1",
                     "  &Color Farge1",
                     "  &Music(checked) Music1",
                 }));
        // The board starts 32 pixels left of the client area and is 769 wide, so it reaches to x =
        // 737, past the 697-pixel client width.
        QCOMPARE(panels,
                 (QList<std::tuple<QString, QRect, QColor>>{
                     {"pnlEasy", QRect(-32, 20, 769, 501), Navy},
                     {"pnlScore", QRect(0, 0, 769, 25), QColor(0, 128, 0)},
                 }));
    }

    // Each row gives one score-bar label's design place, design text and colour. Only the captions
    // are underlined; the number fields are not.
    void theScoreBarLabelsAreLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("underline");
        const QColor red(255, 0, 0);
        const QColor blue(0, 0, 255);
        const QColor yellow(255, 255, 0);
        QTest::newRow("lblScore") << "lblScore" << QPoint(40, 0) << "Points:" << red << true;
        QTest::newRow("lblScorePoints")
            << "lblScorePoints" << QPoint(107, 0) << "0" << red << false;
        QTest::newRow("lblTime") << "lblTime" << QPoint(280, 0) << "Time:" << blue << true;
        QTest::newRow("lblTimer") << "lblTimer" << QPoint(336, 0) << "0" << blue << false;
        QTest::newRow("lblTries") << "lblTries" << QPoint(528, 0) << "Attempt:" << yellow << true;
        QTest::newRow("lblTriesCount")
            << "lblTriesCount" << QPoint(608, 0) << "0" << yellow << false;
    }

    void theScoreBarLabelsAreLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QFETCH(bool, underline);
        // This window is constructed directly and never shown; it is checked as it is built.
        TfrmEasy game;
        auto* label = game.pnlScore->findChild<tk::TLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QCOMPARE(label->font().pixelSize(), 16);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().underline(), underline);
        QVERIFY(!label->autoFillBackground());
        // Sized to its text, and growing to the right as the number grows.
        QCOMPARE(label->size(), label->sizeHint());
        // Five digits make a wider text. The position must not move while the size follows the
        // text, so the label grows to the right and must stay within the 25-pixel score bar.
        label->setCaption(12345);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->height() <= 25);
    }

    void theBoxesLieOnTheirGrid()
    {
        TfrmEasy game;
        // The boxes lie six to a row, 120 pixels apart across and 96 down, starting at (8, 28).
        // For example, n = 8 gives c = 1 and r = 1, so the box is at (128, 124).
        for (int n = 1; n <= BoxCount; ++n) {
            const int c = (n - 1) % 6;
            const int r = (n - 1) / 6;
            tk::TPanel* box = game.Panel(n);
            QCOMPARE(box->mapTo(game.client(), QPoint(0, 0)), QPoint(8 + 120 * c, 28 + 96 * r));
            QCOMPARE(box->size(), QSize(81, 81));
            QVERIFY(box->isHidden());
            QVERIFY(box->parentColor());
            // Box 10's image is designed one pixel larger than the others.
            QCOMPARE(game.Image(n)->size(), n == 10 ? QSize(81, 81) : QSize(80, 80));
            QVERIFY(game.Image(n)->stretch());
            QCOMPARE(game.Image(n)->tag(), 0);
            QVERIFY(game.Image(n)->picture().isNull());
        }
        QVERIFY(game.Temp->isHidden());
    }

    void everyShowingIsAFreshWindowInTheDesignedState()
    {
        QList<TfrmEasy*> seen;
        QList<bool> designed;
        // Records whether each showing is the current frmEasy in its designed state, then marks
        // and dirties it: a property, a new game, a click, a tick and a new board colour. A reused
        // window would therefore fail the next look.
        const auto look = [&](TfrmEasy* game) {
            seen.append(game);
            designed.append(frmEasy == game && game->property("played").isNull()
                            && game->pnlEasy->color() == Navy && game->Panel(1)->isHidden()
                            && game->lblScorePoints->text() == QLatin1String("0")
                            && game->lblTimer->text() == QLatin1String("0")
                            && game->lblTriesCount->text() == QLatin1String("0")
                            && !game->Timer1->enabled());
            game->setProperty("played", true);
            game->NewGame1Click();
            game->PanelClick(3);
            game->Timer1Timer();
            game->pnlEasy->setColor(Qt::darkRed);
        };
        inGameWindow(look);
        // The second showing is left by the close box rather than Back, so both ways of leaving
        // must free the window.
        inGameWindow(look, [](TfrmEasy* w) { w->close(); });
        QCOMPARE(designed, QList<bool>({true, true}));
        QCOMPARE(frmEasy, nullptr);
        // Two showings each ticked once, yet the count is 1. It is the second showing's single
        // tick after its new game, and closing that window did not clear it.
        QCOMPARE(ElapsedSeconds, 1); // the counters outlive the window
    }

    // Found by random play: during a failed turn's pause the player clicks
    // the last pair and then Back (or the close box). After the pause the
    // turn is settled, the last pair matched and the window closed; the
    // clock tick that fell due during the pause must die with the window,
    // not announce the end over the title window.
    void noEndMessageOnceTheGameWindowHasClosed_data()
    {
        QTest::addColumn<bool>("byBack");
        QTest::newRow("Back") << true;
        QTest::newRow("close box") << false;
    }

    void noEndMessageOnceTheGameWindowHasClosed()
    {
        QFETCH(bool, byBack);
        // The clock runs duringSleep whenever the program sleeps on it. This is how input is put
        // into the failed-turn pause.
        ManualClock& clock = testClock();
        bool complete = false;
        MessageBoxCatcher catcher;
        inGameWindow(
            [&](TfrmEasy* game) {
                game->NewGame1Click();
                // The boxes whose image tag is `t`, meaning the two halves of pair `t`, in box
                // order.
                const auto boxesOf = [game](int t) {
                    QList<int> boxes;
                    for (int n = 1; n <= BoxCount; ++n) {
                        if (game->Image(n)->tag() == t)
                            boxes.append(n);
                    }
                    return boxes;
                };
                const auto click = [game](int n, bool queued) {
                    deliverClick(game->Panel(n), QPoint(40, 40), queued);
                };
                // Matching pairs 1 to 13 leaves only pairs 14 and 15, four boxes, on the board.
                for (int t = 1; t <= 13; ++t) {
                    click(boxesOf(t).at(0), false);
                    click(boxesOf(t).at(1), false);
                }
                const QList<int> a = boxesOf(14);
                const QList<int> b = boxesOf(15);
                // The pause is longer than the clock's interval: a tick
                // falls due in it.
                clock.duringSleep = [&, game, a, b](int) {
                    // The clicks on both remaining pairs are queued, and the check-and-close is
                    // queued after them, so it runs once those clicks have been handled.
                    // `complete` ends true only if every image is visible by then.
                    for (int n : {a.at(0), a.at(1), b.at(0), b.at(1)})
                        click(n, true);
                    QMetaObject::invokeMethod(
                        game,
                        [game, byBack, &complete] {
                            complete = true;
                            for (int n = 1; n <= BoxCount; ++n)
                                complete = complete && game->Image(n)->visible();
                            if (byBack)
                                game->Back2->trigger();
                            else
                                game->close();
                        },
                        Qt::QueuedConnection);
                };
                click(a.at(0), false);
                // One half of pair 14 and then one of pair 15 make a mismatch, so the program
                // pauses and duringSleep runs.
                click(b.at(0), false); // a failed turn: the pause
                // The hook is cleared once the pause returns, so later sleeps do not queue the
                // same clicks again.
                clock.duringSleep = {};
            },
            [](TfrmEasy*) {});
        // Letting the driven time run well on brings due any tick left over from the pause. With
        // the window closed, it must show no message box.
        clock.advance(5000);

        QVERIFY(complete);
        QCOMPARE(catcher.boxes.size(), 0);
    }

    // The same road for input: the player presses Back during a failed
    // turn's pause and then clicks on, before the pause has ended. The
    // window system queues the clicks for the game window; once Back has
    // closed it they must go nowhere, not open boxes on the closed window
    // and pause the program there for another 1500 ms with nothing shown.
    void noClickReachesTheGameWindowOnceItHasClosed()
    {
        ManualClock& clock = testClock();
        int pausesAfterBack = 0;
        bool back = false;
        inGameWindow(
            [&](TfrmEasy* game) {
                game->NewGame1Click();
                // Two failed turns on four boxes of four different pairs.
                QList<int> boxes;
                // Box n is taken only if its tag differs from those of every box already taken,
                // stopping at four. Any two of them are then a failed turn.
                for (int n = 1; n <= BoxCount && boxes.size() < 4; ++n) {
                    bool newPair = true;
                    for (int b : boxes)
                        newPair = newPair && game->Image(b)->tag() != game->Image(n)->tag();
                    if (newPair)
                        boxes.append(n);
                }
                // The first pause queues Back, followed by clicks on the third and fourth boxes.
                // Any later pause can only come from one of those clicks reaching the closed
                // window, and it is counted.
                clock.duringSleep = [&, game, boxes](int) {
                    if (back) {
                        ++pausesAfterBack;
                        return;
                    }
                    back = true;
                    QMetaObject::invokeMethod(
                        game, [game] { game->Back2->trigger(); }, Qt::QueuedConnection);
                    deliverClick(game->Panel(boxes.at(2)), QPoint(40, 40), true);
                    deliverClick(game->Panel(boxes.at(3)), QPoint(40, 40), true);
                };
                deliverClick(game->Panel(boxes.at(0)), QPoint(40, 40), false);
                deliverClick(game->Panel(boxes.at(1)), QPoint(40, 40), false);
            },
            [](TfrmEasy*) {});
        // Delivers whatever clicks are still queued after the window has closed, so a pause they
        // would cause happens before the count is read.
        QCoreApplication::processEvents();
        clock.duringSleep = {};

        QVERIFY(back);
        QCOMPARE(pausesAfterBack, 0);
    }

    void theFaceSlotsAreFilledBeforeTheGameWindowOpens()
    {
        // The slots are emptied first, so a match inside the window shows they were filled on the
        // way to opening it.
        for (int k = 1; k <= FaceCount; ++k)
            frmMain->Pic(k)->clearPicture();
        bool filled = false;
        inGameWindow([&](TfrmEasy*) {
            filled = true;
            for (int k = 1; k <= FaceCount; ++k)
                filled = filled && frmMain->Pic(k)->picture() == frmMain->Tall(k)->picture();
        });
        QVERIFY(filled);
    }

    void theMusicMarkIsHandedOver_data()
    {
        QTest::addColumn<bool>("titleMark");
        QTest::addColumn<bool>("switchInGame");
        QTest::addColumn<bool>("byBack");
        QTest::addColumn<bool>("titleMarkAfter");
        // In these rows Back hands the game window's mark back to the title window. The close box
        // leaves the title mark as it was before, whatever was done in the game.
        QTest::newRow("on, untouched, Back") << true << false << true << true;
        QTest::newRow("on, switched off, Back") << true << true << true << false;
        QTest::newRow("on, switched off, close box") << true << true << false << true;
        QTest::newRow("off, switched on, Back") << false << true << true << true;
        QTest::newRow("off, switched on, close box") << false << true << false << false;
    }

    void theMusicMarkIsHandedOver()
    {
        QFETCH(bool, titleMark);
        QFETCH(bool, switchInGame);
        QFETCH(bool, byBack);
        QFETCH(bool, titleMarkAfter);
        frmMain->Music2->setChecked(titleMark);
        // Starting from the opposite of the title mark makes the comparison below fail if `during`
        // never ran.
        bool markInGame = !titleMark;
        inGameWindow(
            [&](TfrmEasy* game) {
                markInGame = game->Music1->isChecked();
                if (switchInGame)
                    game->Music1->trigger();
            },
            [&](TfrmEasy* game) {
                if (byBack) {
                    // F3 is Back's shortcut, as the game menu tree shows. The window must be
                    // active for the key to reach it.
                    QVERIFY(activate(game));
                    QTest::keyClick(game, Qt::Key_F3);
                } else {
                    game->close();
                }
            });
        QCOMPARE(markInGame, titleMark);
        QCOMPARE(frmMain->Music2->isChecked(), titleMarkAfter);
        // Puts the mark back on for the tests that follow.
        frmMain->Music2->setChecked(true);
    }

    void theColorCommandRecoloursOnlyWhenConfirmed()
    {
        const QColor chosen(200, 40, 90);
        QList<QColor> offered;
        QColor afterCancelFirst;
        QColor afterConfirm;
        QColor afterCancel;
        QColor closedBox;
        inGameWindow([&](TfrmEasy* game) {
            game->NewGame1Click();
            // Each pick opens the colour command with its own answerer. An empty colour cancels
            // the dialog; a colour is set and confirmed.
            const auto pick = [&](std::optional<QColor> color) {
                ModalAnswerer answer([&](QWidget* w) {
                    auto* dialog = qobject_cast<QColorDialog*>(w);
                    if (!dialog)
                        return;
                    offered.append(dialog->currentColor());
                    if (color) {
                        dialog->setCurrentColor(*color);
                        dialog->accept();
                    } else {
                        dialog->reject();
                    }
                });
                game->Farge1->trigger();
            };
            pick(std::nullopt);
            afterCancelFirst = game->pnlEasy->color();
            pick(chosen);
            afterConfirm = game->pnlEasy->color();
            // Box 17 takes the new colour along with the board.
            closedBox = game->Panel(17)->color();
            pick(std::nullopt);
            afterCancel = game->pnlEasy->color();
        });
        QCOMPARE(afterCancelFirst, Navy);
        QCOMPARE(afterConfirm, chosen);
        QCOMPARE(closedBox, chosen);
        QCOMPARE(afterCancel, chosen);
        // The dialog offers black on both of its first openings, since the cancelled one changed
        // nothing. It offers the confirmed colour only after a confirmation.
        QCOMPARE(offered, QList<QColor>({Qt::black, Qt::black, chosen}));
    }

    // Every showing creates a window through the application and destroys
    // it; a destroyed window must not stay on the application's list.
    void showingWindowsLeavesTheWindowListAsItWas()
    {
        const QList<tk::TForm*> before = tk::TApplication::instance()->forms();
        ModalAnswerer answer([](QWidget* w) {
            // Each window is let finish its last frame before it is closed.
            awaitLastFrame(w);
            w->close();
        });
        for (int i = 0; i < 100; ++i) {
            frmMain->Easy1Click();
            frmMain->Help2Click();
            frmMain->About1Click();
        }
        QCOMPARE(tk::TApplication::instance()->forms(), before);
        // The four windows created in initTestCase, and nothing else, both before and after the
        // three hundred showings.
        QCOMPARE(before.size(), 4);
    }

    void helpAndAboutShowAFreshWindowEachTime()
    {
        QList<bool> fresh;
        ModalAnswerer answer([&](QWidget* w) {
            // A window counts as fresh only if it has no "seen" mark and is the one the global
            // names. Marking it means a reused window would give false on its next showing.
            fresh.append(w->property("seen").isNull() && (w == frmHelp || w == frmAbout));
            w->setProperty("seen", true);
            w->close();
        });
        frmMain->Help2Click();
        frmMain->Help2Click();
        frmMain->About1Click();
        frmMain->About1Click();
        QCOMPARE(fresh, QList<bool>({true, true, true, true}));
        // Closing each of these windows leaves its global null.
        QCOMPARE(frmHelp, nullptr);
        QCOMPARE(frmAbout, nullptr);
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestWindows)
#include "tst_windows.moc"

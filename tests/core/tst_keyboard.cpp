// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Playing the game window with the keyboard alone: which key does what from
// which box, the focus over the boxes, the frame that marks it, and opening
// boxes with Space and Enter through the click's own handler, pause and
// queue included.
#include "GameWindowFixture.h"
#include "Modal.h"
#include "TestMain.h"

#include "game/Keyboard.h"
#include "game/Random.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Sleep.h"
#include "toolkit/Timer.h"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

const QColor Navy(0, 0, 128);

// A key pressed on the game window as the window system delivers it: to
// the widget with the keyboard focus, shortcuts first.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(frmEasy->windowHandle(), k, modifiers);
}

// A key press and release posted to `target` (from any thread), as the
// window system queues them while the game thread sleeps.
void postKey(QWidget* target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, k, modifiers));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, k, modifiers));
}

// Moves the focus from where it is to box n with the arrow keys.
void moveTo(int n)
{
    const int from = frmEasy->focusedBox();
    const int dc = (n - 1) % BoardColumns - (from - 1) % BoardColumns;
    const int dr = (n - 1) / BoardColumns - (from - 1) / BoardColumns;
    for (int i = 0; i < std::abs(dc); ++i)
        key(dc > 0 ? Qt::Key_Right : Qt::Key_Left);
    for (int i = 0; i < std::abs(dr); ++i)
        key(dr > 0 ? Qt::Key_Down : Qt::Key_Up);
}

int openCount()
{
    int open = 0;
    for (int n = 1; n <= BoxCount; ++n)
        open += frmEasy->Image(n)->visible() ? 1 : 0;
    return open;
}

// The relative luminance of a colour and the contrast ratio of two.
double luminance(QColor c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Box n's place in the window's client area.
QRect boxRect(int n)
{
    const tk::TPanel* panel = frmEasy->Panel(n);
    return {panel->mapTo(frmEasy->client(), QPoint(0, 0)), panel->size()};
}

// What the window's client area shows now.
QImage shown()
{
    return frmEasy->client()->grab().toImage();
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    GameWindowFixture m_game;
    ManualClock* const m_clock = &m_game.clock;

private slots:
    void initTestCase() { m_game.initTestCase(); }
    void init() { QVERIFY(m_game.init(true)); }
    void cleanup() { m_game.cleanup(); }
    void cleanupTestCase() { m_game.cleanupTestCase(); }

    // Which key does what, from which box: the step alone, without a window.
    void theStepOfEachKey_data()
    {
        using game::KeyAction;
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<KeyAction>("action");
        QTest::addColumn<int>("to");
        const auto row = [](const char* name, int from, int k, int modifiers, KeyAction action,
                            int to) {
            QTest::newRow(name) << from << k << modifiers << action << to;
        };
        const int plain = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const KeyAction move = KeyAction::Move;
        const KeyAction none = KeyAction::None;
        row("1 right", 1, Qt::Key_Right, plain, move, 2);
        row("1 down", 1, Qt::Key_Down, plain, move, 7);
        row("1 left: left edge", 1, Qt::Key_Left, plain, move, 1);
        row("1 up: top edge", 1, Qt::Key_Up, plain, move, 1);
        row("6 right: right edge", 6, Qt::Key_Right, plain, move, 6);
        row("7 left: no wrap", 7, Qt::Key_Left, plain, move, 7);
        row("12 right: no wrap", 12, Qt::Key_Right, plain, move, 12);
        row("15 up", 15, Qt::Key_Up, plain, move, 9);
        row("24 down", 24, Qt::Key_Down, plain, move, 30);
        row("25 down: bottom edge", 25, Qt::Key_Down, plain, move, 25);
        row("30 right: corner", 30, Qt::Key_Right, plain, move, 30);
        row("17 home", 17, Qt::Key_Home, plain, move, 1);
        row("17 end", 17, Qt::Key_End, plain, move, 30);
        row("no box yet: right from box 1", 0, Qt::Key_Right, plain, move, 2);
        row("no box yet: up stays on box 1", 0, Qt::Key_Up, plain, move, 1);
        row("9 space", 9, Qt::Key_Space, plain, KeyAction::Open, 9);
        row("9 return", 9, Qt::Key_Return, plain, KeyAction::Open, 9);
        row("no box yet: space opens box 1", 0, Qt::Key_Space, plain, KeyAction::Open, 1);
        row("S", 9, Qt::Key_S, plain, KeyAction::SayScore, 0);
        row("keypad Enter", 9, Qt::Key_Enter, keypad, none, 0);
        row("keypad 8 / Up", 9, Qt::Key_Up, keypad, none, 0);
        row("keypad 1 / End", 9, Qt::Key_End, keypad, none, 0);
        row("keypad 5", 9, Qt::Key_5, keypad, none, 0);
        row("shift right", 9, Qt::Key_Right, Qt::ShiftModifier, none, 0);
        row("control space", 9, Qt::Key_Space, Qt::ControlModifier, none, 0);
        row("shift S", 9, Qt::Key_S, Qt::ShiftModifier, none, 0);
        row("F1: the menu's", 9, Qt::Key_F1, plain, none, 0);
        row("A", 9, Qt::Key_A, plain, none, 0);
    }

    void theStepOfEachKey()
    {
        QFETCH(int, from);
        QFETCH(int, k);
        QFETCH(int, modifiers);
        QFETCH(game::KeyAction, action);
        QFETCH(int, to);
        const game::KeyStep step = game::keyStep(from, k, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(step.action, action);
        QCOMPARE(step.box, to);
    }

    // From every box, every move stays on the board and goes one box along
    // a row or a column at most (Home and End aside).
    void noMoveLeavesTheBoard()
    {
        for (int from = 1; from <= BoxCount; ++from) {
            for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
                const game::KeyStep step = game::keyStep(from, k, Qt::NoModifier);
                QCOMPARE(step.action, game::KeyAction::Move);
                QVERIFY(step.box >= 1 && step.box <= BoxCount);
                const int dc = (step.box - 1) % BoardColumns - (from - 1) % BoardColumns;
                const int dr = (step.box - 1) / BoardColumns - (from - 1) / BoardColumns;
                QVERIFY2(std::abs(dc) + std::abs(dr) <= 1,
                         qPrintable(QStringLiteral("from %1 to %2").arg(from).arg(step.box)));
            }
        }
    }

    void beforeTheFirstDealNoKeyReachesABox()
    {
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_Space})
            key(k);
        QCOMPARE(frmEasy->focusedBox(), 0);
        QVERIFY(frmEasy->focusFrame()->isHidden());
        QCOMPARE(openCount(), BoxCount); // the design's visible faces, in hidden boxes
        QCOMPARE(OpenedBox, 0);
    }

    void newGamePutsTheFocusOnBoxOne()
    {
        key(Qt::Key_F1);
        QCOMPARE(frmEasy->focusedBox(), 1);
        QCOMPARE(frmEasy->focusWidget(), frmEasy->Panel(1));
        key(Qt::Key_End);
        key(Qt::Key_F1); // a new deal, also after moving
        QCOMPARE(frmEasy->focusedBox(), 1);
        QCOMPARE(QApplication::focusWidget(), frmEasy->Panel(1));
    }

    void aKeyMovesTheFocusOneBoxAndStopsAtTheEdges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("to");
        QTest::newRow("1 right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("1 down") << 1 << int(Qt::Key_Down) << 7;
        QTest::newRow("1 left: left edge") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("1 up: top edge") << 1 << int(Qt::Key_Up) << 1;
        QTest::newRow("6 right: right edge") << 6 << int(Qt::Key_Right) << 6;
        QTest::newRow("6 left") << 6 << int(Qt::Key_Left) << 5;
        QTest::newRow("7 left: no wrap to the row above") << 7 << int(Qt::Key_Left) << 7;
        QTest::newRow("12 right: no wrap to the row below") << 12 << int(Qt::Key_Right) << 12;
        QTest::newRow("15 up") << 15 << int(Qt::Key_Up) << 9;
        QTest::newRow("15 down") << 15 << int(Qt::Key_Down) << 21;
        QTest::newRow("27 down: bottom edge") << 27 << int(Qt::Key_Down) << 27;
        QTest::newRow("30 right: corner") << 30 << int(Qt::Key_Right) << 30;
        QTest::newRow("30 down: corner") << 30 << int(Qt::Key_Down) << 30;
        QTest::newRow("17 home") << 17 << int(Qt::Key_Home) << 1;
        QTest::newRow("17 end") << 17 << int(Qt::Key_End) << 30;
        QTest::newRow("1 home") << 1 << int(Qt::Key_Home) << 1;
        QTest::newRow("30 end") << 30 << int(Qt::Key_End) << 30;
    }

    void aKeyMovesTheFocusOneBoxAndStopsAtTheEdges()
    {
        QFETCH(int, from);
        QFETCH(int, k);
        QFETCH(int, to);
        key(Qt::Key_F1);
        moveTo(from);
        QCOMPARE(frmEasy->focusedBox(), from);
        key(Qt::Key(k));
        QCOMPARE(frmEasy->focusedBox(), to);
        QCOMPARE(QApplication::focusWidget(), frmEasy->Panel(to));
        // The frame stands around that box, three pixels out on every side.
        QCOMPARE(frmEasy->focusFrame()->geometry(),
                 frmEasy->Panel(to)->geometry().adjusted(-3, -3, 3, 3));
        QCOMPARE(openCount(), 0); // moving opens nothing
    }

    void aKeyWithAModifierMovesNothing()
    {
        key(Qt::Key_F1);
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(frmEasy->focusedBox(), 1);
        QCOMPARE(openCount(), 0);
    }

    void spaceAndEnterOpenTheFocusedBox_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void spaceAndEnterOpenTheFocusedBox()
    {
        QFETCH(int, k);
        key(Qt::Key_F1);
        moveTo(9);
        // The repeats of a held key open nothing, as a held button does not.
        QKeyEvent repeat(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        QCOMPARE(OpenedBox, 0);
        key(Qt::Key(k));
        QCOMPARE(OpenedBox, 9);
        QCOMPARE(openCount(), 1);
        key(Qt::Key(k)); // on an open box: nothing, as a click
        QCOMPARE(OpenedBox, 9);
        QCOMPARE(openCount(), 1);
        QCOMPARE(frmEasy->lblScorePoints->text(), QStringLiteral("0"));
    }

    // The keypad carries the screen reader's commands (Orca's where-am-I is
    // keypad Enter, its flat review the digits): a key of it that reaches
    // the game, as the window system sends it with the keypad flag, neither
    // opens nor moves anything, also when it waited out a failed turn.
    void theKeypadActsOnNothing_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("keypad 8 / Up") << int(Qt::Key_Up);
        QTest::newRow("keypad 6 / Right") << int(Qt::Key_Right);
        QTest::newRow("keypad 1 / End") << int(Qt::Key_End);
        QTest::newRow("keypad 5") << int(Qt::Key_5);
    }

    void theKeypadActsOnNothing()
    {
        QFETCH(int, k);
        key(Qt::Key_F1);
        moveTo(8);
        key(Qt::Key(k), Qt::KeypadModifier);
        QCOMPARE(frmEasy->focusedBox(), 8);
        QCOMPARE(openCount(), 0);

        // During the pause of a failed turn, then handled after it.
        QVERIFY(frmEasy->Image(1)->tag() != frmEasy->Image(2)->tag());
        moveTo(1);
        key(Qt::Key_Space);
        moveTo(2);
        m_clock->duringSleep = [&](int) {
            postKey(frmEasy->focusWidget(), Qt::Key(k), Qt::KeypadModifier);
        };
        key(Qt::Key_Space);
        m_clock->duringSleep = {};
        QCOMPARE(Attempts, 1);
        QCoreApplication::processEvents();
        QCOMPARE(frmEasy->focusedBox(), 2);
        QCOMPARE(openCount(), 0);
        QCOMPARE(OpenedBox, 0);
    }

    void theFrameShowsOnlyOnceAKeyHasMovedTheFocus()
    {
        key(Qt::Key_F1);
        key(Qt::Key_Space); // opening alone does not show it
        QVERIFY(frmEasy->focusFrame()->isHidden());
        // The board as designed: navy right up to the closed box 2.
        const QRect two = boxRect(2);
        QImage image = shown();
        for (int d = 1; d <= 3; ++d)
            QCOMPARE(image.pixelColor(two.left() - d, two.center().y()), Navy);

        key(Qt::Key_Right);
        QVERIFY(frmEasy->focusFrame()->isVisible());
        image = shown();
        // Around the closed box: white on the navy board, black inside.
        QCOMPARE(image.pixelColor(two.left() - 2, two.center().y()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(two.left() + 1, two.center().y()), QColor(Qt::black));

        // Around an open face: the black band lies on the face's light ground.
        key(Qt::Key_Left);
        const QRect one = boxRect(1);
        image = shown();
        QCOMPARE(image.pixelColor(one.left() - 2, one.center().y()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(one.left() + 1, one.center().y()), QColor(Qt::black));
        QVERIFY(contrast(image.pixelColor(one.left() + 1, one.center().y()),
                         image.pixelColor(one.left() + 8, one.top() + 8))
                > 4.5);
        // The previous box is back to its design.
        QCOMPARE(image.pixelColor(two.left() - 2, two.center().y()), Navy);

        key(Qt::Key_F1); // a new deal keeps it, on box 1
        QVERIFY(frmEasy->focusFrame()->isVisible());
        QCOMPARE(frmEasy->focusFrame()->geometry(),
                 frmEasy->Panel(1)->geometry().adjusted(-3, -3, 3, 3));
    }

    void aNewShowingStartsWithoutTheFrame()
    {
        key(Qt::Key_F1);
        key(Qt::Key_Down);
        QVERIFY(frmEasy->focusFrame()->isVisible());
        frmEasy->hide();
        frmEasy->show();
        QVERIFY(QTest::qWaitForWindowActive(frmEasy));
        QVERIFY(frmEasy->focusFrame()->isHidden());
    }

    void aClickNeitherMovesNorShowsTheFrame()
    {
        key(Qt::Key_F1);
        QTest::mouseClick(frmEasy->Panel(20), Qt::LeftButton, {}, QPoint(40, 40));
        QCOMPARE(OpenedBox, 20);
        QCOMPARE(frmEasy->focusedBox(), 1);
        QVERIFY(frmEasy->focusFrame()->isHidden());
    }

    void theFrameStandsOutFromAnyBoardColour_data()
    {
        QTest::addColumn<QColor>("board");
        QTest::newRow("navy") << Navy;
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("white") << QColor(Qt::white);
        QTest::newRow("yellow") << QColor(Qt::yellow);
        QTest::newRow("mid grey") << QColor(119, 119, 119);
        QTest::newRow("green") << QColor(0, 160, 0);
        QTest::newRow("red") << QColor(Qt::red);
    }

    void theFrameStandsOutFromAnyBoardColour()
    {
        QFETCH(QColor, board);
        key(Qt::Key_F1);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        frmEasy->pnlEasy->setColor(board);
        const QRect box = boxRect(8);
        const QImage image = shown();
        const QColor boardShown = image.pixelColor(box.left() - 10, box.center().y());
        QCOMPARE(boardShown, board);
        const QColor frame = image.pixelColor(box.left() - 2, box.center().y());
        QVERIFY2(contrast(frame, board) >= 4.5,
                 qPrintable(QStringLiteral("frame %1 on board %2: %3 to 1")
                                .arg(frame.name(), board.name())
                                .arg(contrast(frame, board))));
    }

    // A whole game with the keyboard alone: F1 deals, the arrows and Space
    // play, a failed turn pauses with keys waiting in the queue, and Enter
    // dismisses the end message.
    void aWholeGameWithKeysOnly()
    {
        key(Qt::Key_F1);
        frmEasy->Timer1->setInterval(20);
        // Neither of the two is box 1 in the known deal.
        const int first = pairOf(1).first;
        const int other = pairOf(2).first;
        QVERIFY(first != 1 && other != 1);

        // The failed turn; during its pause the player moves to box 1 and
        // opens it. Those keys wait until the turn is settled.
        bool paused = false;
        m_clock->duringSleep = [&](int ms) {
            paused = true;
            QCOMPARE(ms, MismatchDelay);
            QCOMPARE(openCount(), 2);
            QWidget* focus = frmEasy->focusWidget();
            postKey(focus, Qt::Key_Home);
            postKey(focus, Qt::Key_Space);
        };
        moveTo(first);
        key(Qt::Key_Space);
        moveTo(other);
        key(Qt::Key_Space);
        QVERIFY(paused);
        m_clock->duringSleep = {};
        QCOMPARE(Attempts, 1);
        QCOMPARE(frmEasy->lblTriesCount->text(), QStringLiteral("1"));
        QTRY_COMPARE(OpenedBox, 1); // the queued keys, after the turn
        QCOMPARE(frmEasy->focusedBox(), 1);
        QVERIFY(!frmEasy->Image(first)->visible());
        QVERIFY(!frmEasy->Image(other)->visible());

        // Box 1 is open as the first box of a turn: finish its pair (box 1
        // comes first, so its partner is the second of the two), then every
        // other pair.
        moveTo(pairOf(frmEasy->Image(1)->tag()).second);
        key(Qt::Key_Space);
        QCOMPARE(Points, MatchPoints);

        QList<QString> endTexts;
        ModalAnswerer enter([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                endTexts << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        for (int t = 1; t <= 15; ++t) {
            const auto [a, b] = pairOf(t);
            if (frmEasy->Image(a)->visible())
                continue;
            moveTo(a);
            QCOMPARE(frmEasy->focusedBox(), a);
            key(Qt::Key_Space);
            moveTo(b);
            QCOMPARE(frmEasy->focusedBox(), b);
            key(Qt::Key_Space);
        }
        QCOMPARE(openCount(), BoxCount);
        QCOMPARE(Points, 15 * MatchPoints);
        QCOMPARE(Attempts, 1);
        m_clock->advance(1000); // the game ends on the clock's next tick
        QTRY_COMPARE(endTexts, QList<QString>{QStringLiteral("Congratulations! You did it!")});
        QVERIFY(!frmEasy->Timer1->enabled());
        QVERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == frmEasy);
    }

    void keysDuringTheRealPauseAreHandledAfterItInOrder()
    {
        key(Qt::Key_F1);
        // Boxes 1 and 2 do not match in the known deal.
        QVERIFY(frmEasy->Image(1)->tag() != frmEasy->Image(2)->tag());
        key(Qt::Key_Space);
        key(Qt::Key_Right);

        // While the thread sleeps: Right, then Space. In that order they
        // open box 3; the other way round they would open box 2 again.
        // The thread really blocks for the pause while another one types.
        int focusAtTheEnd = 0;
        m_clock->duringSleep = [&](int ms) {
            QWidget* focus = frmEasy->focusWidget();
            std::thread input([focus] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                postKey(focus, Qt::Key_Right);
                postKey(focus, Qt::Key_Space);
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            input.join();
            focusAtTheEnd = frmEasy->focusedBox();
        };
        key(Qt::Key_Space);
        m_clock->duringSleep = {};
        QCOMPARE(focusAtTheEnd, 2); // nothing handled during the pause
        QCOMPARE(Attempts, 1);

        QTRY_COMPARE(OpenedBox, 3);
        QCOMPARE(frmEasy->focusedBox(), 3);
        QVERIFY(!frmEasy->Image(1)->visible());
        QVERIFY(!frmEasy->Image(2)->visible());
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

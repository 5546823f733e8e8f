// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on a real game window: dealing, the four results of a click,
// scoring, the failed turn's pause and the clock.
#include "GameWindowFixture.h"
#include "Modal.h"
#include "TestMain.h"

#include "game/Random.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

#include <QElapsedTimer>
#include <QMouseEvent>

#include <chrono>
#include <thread>

namespace {

// The pair number of every box, box 1 first.
QList<int> layout()
{
    // The list reads each box's pair number in box order, 1 to BoxCount, so two deals compare
    // equal only when every box holds the same pair number.
    QList<int> tags;
    for (int n = 1; n <= BoxCount; ++n)
        tags.append(frmEasy->Image(n)->tag());
    return tags;
}

// Two boxes that do not match.
std::pair<int, int> failedPair()
{
    // The first box of pair 1 and the first box of pair 2 belong to different pairs, so clicking
    // one after the other always makes a failed turn. The second boxes are bound only to fill the
    // structured bindings.
    const auto [a, b] = pairOf(1);
    const auto [c, d] = pairOf(2);
    Q_UNUSED(b);
    Q_UNUSED(d);
    return {a, c};
}

// A box counts as open when its face image is visible, so the result runs from 0 for a closed
// board to BoxCount for a finished one.
int openCount()
{
    int open = 0;
    for (int n = 1; n <= BoxCount; ++n)
        open += frmEasy->Image(n)->visible() ? 1 : 0;
    return open;
}

void click(int n)
{
    // The click lands at (40, 40) on the panel, not on its image. QTest::mouseClick sends the
    // press and release directly, so the game's click handler, pause included, has returned before
    // this does.
    QTest::mouseClick(frmEasy->Panel(n), Qt::LeftButton, {}, QPoint(40, 40));
}

// A left click on box n, queued as the window system queues it while the
// game thread sleeps (it may be posted from another thread).
void postClick(int n)
{
    // Unlike click(), nothing is handled here. Both events wait in the queue until the receiving
    // thread next processes events, which is what lets a test queue clicks during a pause.
    tk::TPanel* panel = frmEasy->Panel(n);
    const QPointF at(40, 40);
    // The global position is worked out now, when the events are posted, from where the panel is
    // at that moment.
    const QPointF global = panel->mapToGlobal(at);
    // postEvent takes ownership of the heap-allocated event, and Qt deletes it after delivery.
    QCoreApplication::postEvent(
        panel,
        new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {}));
    // The release lists NoButton as the buttons still held, while the press lists LeftButton.
    QCoreApplication::postEvent(
        panel,
        new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {}));
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // The counter watches w from the moment it is constructed, so only paints after that point are
    // counted.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event, paints included, go on to the widget; the filter only
        // counts.
        return false;
    }
};

} // namespace

// Each slot plays on the window that GameWindowFixture prepares. Time is driven through m_clock:
// advance() delivers the ticks that fall due, and duringSleep runs inside the failed turn's pause
// with the pause length.
class TestGame : public QObject {
    Q_OBJECT

    GameWindowFixture m_game;
    // The clock belongs to m_game. The pointer is only a shorthand and stays valid as long as the
    // fixture does.
    ManualClock* const m_clock = &m_game.clock;

private slots:
    void initTestCase() { m_game.initTestCase(); }
    // If the fixture cannot prepare the window, the test fails here before its body runs.
    void init() { QVERIFY(m_game.init()); }
    void cleanup() { m_game.cleanup(); }
    void cleanupTestCase() { m_game.cleanupTestCase(); }

    // Every counter is set to non-zero first, so the check that the deal zeroes all four catches
    // any one that it leaves alone.
    void newGameDealsFifteenPairsFromTheFaceSlots()
    {
        Points = 40;
        Attempts = 3;
        OpenedBox = 7;
        ElapsedSeconds = 12;
        frmEasy->NewGame1Click();

        // For each pair number t from 1 to 15, both boxes exist, t occurs exactly twice in the
        // layout, and both faces equal the title window's picture in slot t.
        for (int t = 1; t <= 15; ++t) {
            const auto [a, b] = pairOf(t);
            QVERIFY2(a && b, qPrintable(QStringLiteral("pair %1").arg(t)));
            QCOMPARE(layout().count(t), 2);
            QCOMPARE(frmEasy->Image(a)->picture(), frmMain->Pic(t)->picture());
            QCOMPARE(frmEasy->Image(b)->picture(), frmMain->Pic(t)->picture());
        }
        // After the deal every panel is shown with its face hidden, meaning every box is closed.
        for (int n = 1; n <= BoxCount; ++n) {
            QVERIFY(frmEasy->Panel(n)->isVisible());
            QVERIFY(!frmEasy->Image(n)->visible());
        }
        QVERIFY(!frmEasy->Temp->visible());
        QCOMPARE(std::tuple(Points, Attempts, OpenedBox, ElapsedSeconds), std::tuple(0, 0, 0, 0));
        QCOMPARE(frmEasy->lblScorePoints->text(), QStringLiteral("0"));
        QCOMPARE(frmEasy->lblTriesCount->text(), QStringLiteral("0"));
        QVERIFY(frmEasy->Timer1->enabled());
    }

    // Only faces of consecutive pair numbers are compared, t against t - 1.
    void theFacesDifferFromPairToPair()
    {
        frmEasy->NewGame1Click();
        for (int t = 2; t <= 15; ++t)
            QVERIFY(frmEasy->Image(pairOf(t).first)->picture()
                    != frmEasy->Image(pairOf(t - 1).first)->picture());
    }

    // The deal is seeded through testServices().seed. With the fixture's seed, two deals in a row
    // give the same board, and the literal list pins that exact board.
    void theLayoutFollowsTheSecond()
    {
        frmEasy->NewGame1Click();
        const QList<int> first = layout();
        frmEasy->NewGame1Click();
        QCOMPARE(layout(), first); // the same second, the same board

        // A known second gives a known board (worked out independently from
        // the generator's definition and the 150 exchanges).
        const QList<int> known = {8,  4,  11, 6, 15, 13, 3, 3, 5,  9, 1, 2,  15, 14, 2,
                                  14, 10, 9,  1, 7,  10, 7, 6, 11, 8, 5, 12, 4,  13, 12};
        QCOMPARE(first, known);

        // A different seed must give a different board. The lambda stays installed for the rest of
        // this test.
        testServices().seed = [] { return KnownSeed + 1; };
        frmEasy->NewGame1Click();
        QVERIFY(layout() != first);
    }

    void theRandomSourceDrawsBelowN_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("30") << 30;
        QTest::newRow("1") << 1;
        QTest::newRow("0 gives 0") << 0;
    }

    // With n = 30 every draw must lie in 0 to 29. Because the bound is std::max(n, 1), both n = 1
    // and n = 0 accept only 0.
    void theRandomSourceDrawsBelowN()
    {
        QFETCH(int, n);
        game::Random::seed(KnownSeed);
        for (int i = 0; i < 1000; ++i) {
            const int r = game::Random::below(n);
            QVERIFY(r >= 0 && r < std::max(n, 1));
        }
    }

    // Each row gives a comma-separated click sequence, with the names resolved in the test, and
    // the expected Points, Attempts, open count and whether a turn is left open. Every row starts
    // from Points 40 and Attempts 2. Worked: a pair takes 40 to 60, and a failed turn takes 40 to
    // 35 and 2 to 3.
    void aClickHasOneOfFourResults_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<int>("pointsAfter");
        QTest::addColumn<int>("attemptsAfter");
        QTest::addColumn<int>("openAfter");
        QTest::addColumn<bool>("turnOpen");
        QTest::newRow("on an open box") << "first,first" << 40 << 2 << 1 << true;
        QTest::newRow("first box of a turn") << "first" << 40 << 2 << 1 << true;
        QTest::newRow("a pair") << "first,partner" << 60 << 2 << 2 << false;
        QTest::newRow("a failed turn") << "first,other" << 35 << 3 << 0 << false;
    }

    void aClickHasOneOfFourResults()
    {
        QFETCH(QString, turn);
        QFETCH(int, pointsAfter);
        QFETCH(int, attemptsAfter);
        QFETCH(int, openAfter);
        QFETCH(bool, turnOpen);

        frmEasy->NewGame1Click();
        Points = 40;
        Attempts = 2;
        // Both captions are set to a marker so the checks can tell which labels the clicks
        // rewrote.
        frmEasy->lblScorePoints->setCaption(QStringLiteral("untouched"));
        frmEasy->lblTriesCount->setCaption(QStringLiteral("untouched"));
        // first and partner share pair 3. other comes from pair 4, so it can never match first.
        const auto [first, partner] = pairOf(3);
        const int other = pairOf(4).first;
        const QMap<QString, int> boxes{{"first", first}, {"partner", partner}, {"other", other}};
        for (const QString& box : turn.split(QLatin1Char(',')))
            click(boxes.value(box));

        QCOMPARE(Points, pointsAfter);
        QCOMPARE(Attempts, attemptsAfter);
        QCOMPARE(openCount(), openAfter);
        // OpenedBox holds the turn's first box while a turn is open and 0 once the turn is
        // settled.
        QCOMPARE(OpenedBox, turnOpen ? first : 0);
        // Only the two-click rows that settle a turn, the pair and the failed turn, rewrite the
        // score label. Only the failed turn, whose attempts reach 3, rewrites the tries label.
        // "first,first" has one comma but leaves its turn open, so it counts as neither.
        const bool secondClick = turn.count(QLatin1Char(',')) == 1 && !turnOpen;
        QCOMPARE(frmEasy->lblScorePoints->text(),
                 secondClick ? QString::number(pointsAfter) : QStringLiteral("untouched"));
        QCOMPARE(frmEasy->lblTriesCount->text(),
                 attemptsAfter == 3 ? QStringLiteral("3") : QStringLiteral("untouched"));
    }

    // A failed turn costs 5 points, floored at zero: 25 gives 20, 5 gives 0, 3 gives 0 rather than
    // -2, and 0 stays 0.
    void pointsNeverFallBelowZero_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("25") << 25 << 20;
        QTest::newRow("5") << 5 << 0;
        QTest::newRow("3") << 3 << 0;
        QTest::newRow("0") << 0 << 0;
    }

    void pointsNeverFallBelowZero()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        frmEasy->NewGame1Click();
        Points = before;
        frmEasy->lblScorePoints->setCaption(QStringLiteral("stale"));
        const auto [a, b] = failedPair();
        click(a);
        click(b);
        QCOMPARE(Points, after);
        QCOMPARE(frmEasy->lblScorePoints->text(), QString::number(after));
    }

    // Every ordered pair of distinct boxes is played both ways on a fresh deal, 30 × 29 = 870
    // pairs and so 1740 games. Matches and failed turns must give the same open boxes and counters
    // in either order.
    void theOrderOfTheTwoBoxesDoesNotMatter()
    {
        struct Outcome {
            QList<bool> open;
            int points, attempts;
            // The defaulted equality compares open, points and attempts member by member.
            bool operator==(const Outcome&) const = default;
        };
        const auto play = [](int x, int y) {
            frmEasy->NewGame1Click();
            click(x);
            click(y);
            // Aggregate order: open starts empty, then points and attempts take the counters.
            Outcome outcome{{}, Points, Attempts};
            for (int n = 1; n <= BoxCount; ++n)
                outcome.open.append(frmEasy->Image(n)->visible());
            return outcome;
        };
        for (int a = 1; a <= BoxCount; ++a) {
            for (int b = 1; b <= BoxCount; ++b) {
                if (a != b)
                    QVERIFY2(play(a, b) == play(b, a),
                             qPrintable(QStringLiteral("%1, %2").arg(a).arg(b)));
            }
        }
    }

    // Each pair is clicked second box first. Every match adds 20, so after pair t the score is
    // 20·t, ending at 300 with no attempts and all 30 boxes open.
    void aFlawlessGameScoresThreeHundred()
    {
        frmEasy->NewGame1Click();
        for (int t = 1; t <= 15; ++t) {
            const auto [a, b] = pairOf(t);
            click(b);
            click(a);
            QCOMPARE(Points, 20 * t);
        }
        QCOMPARE(Points, 300);
        QCOMPARE(Attempts, 0);
        QCOMPARE(frmEasy->lblScorePoints->text(), QStringLiteral("300"));
        QCOMPARE(openCount(), 30);
    }

    // The paint counter is installed after a is opened, so it counts only paints of b from the
    // second click onward.
    void theFailedTurnPausesWithBothFacesOnScreen()
    {
        frmEasy->NewGame1Click();
        const auto [a, b] = failedPair();
        click(a);
        PaintCounter paints(frmEasy->Image(b));
        bool checked = false;
        // The lambda copies a and b into init-captures and takes the rest by reference. Inside the
        // pause, both faces are visible, b has been painted exactly once, and both labels still
        // read 0, so scoring waits until the pause is over. A failure inside the lambda is
        // recorded but returns only from the lambda.
        m_clock->duringSleep = [&, a = a, b = b](int ms) {
            checked = true;
            QCOMPARE(ms, MismatchDelay);
            QVERIFY(frmEasy->Image(a)->visible());
            QVERIFY(frmEasy->Image(b)->visible());
            QCOMPARE(paints.paints, 1); // painted, not just scheduled
            QCOMPARE(frmEasy->lblScorePoints->text(), QStringLiteral("0"));
            QCOMPARE(frmEasy->lblTriesCount->text(), QStringLiteral("0"));
        };
        click(b);
        // checked proves the pause happened at all.
        QVERIFY(checked);
        QVERIFY(!frmEasy->Image(a)->visible());
        QVERIFY(!frmEasy->Image(b)->visible());
        QCOMPARE(frmEasy->lblTriesCount->text(), QStringLiteral("1"));
        click(b); // closed again, so it opens again
        QCOMPARE(OpenedBox, b);
    }

    void clicksDuringThePauseAreHandledAfterItInOrder()
    {
        frmEasy->NewGame1Click();
        const auto [a, b] = failedPair();
        const auto [c, partner] = pairOf(9);
        click(a);

        // While the thread sleeps: c, its partner (a pair), then a again,
        // which by then has closed and so starts the next turn.
        m_clock->duringSleep = [c = c, partner = partner, a = a](int) {
            postClick(c);
            postClick(partner);
            postClick(a);
        };
        const int secondsBefore = ElapsedSeconds;
        click(b);
        QCOMPARE(OpenedBox, 0); // nothing handled during the pause

        // Processing the queue handles the clicks in posting order. The failed turn left 0 points
        // (0 − 5 floored at 0), and c with partner then add 20. Box a opens as the first box of
        // the next turn.
        QCoreApplication::processEvents();
        QCOMPARE(Points, 20);
        QCOMPARE(Attempts, 1);
        QVERIFY(frmEasy->Image(c)->visible());
        QVERIFY(frmEasy->Image(partner)->visible());
        QCOMPARE(OpenedBox, a);
        QVERIFY(!frmEasy->Image(b)->visible());
        // One tick fell due during the pause; it arrives once, and the
        // clock goes on at its old phase.
        QCOMPARE(ElapsedSeconds, secondsBefore + 1);
        // After the pause the next tick is exactly 500 ms away: 499 ms brings none, and one more
        // brings it.
        m_clock->advance(499);
        QCOMPARE(ElapsedSeconds, secondsBefore + 1);
        m_clock->advance(1);
        QCOMPARE(ElapsedSeconds, secondsBefore + 2);
    }

    // The one test of the pause as the machine's clock makes it: it blocks
    // the thread for its full length, and what the window system queued
    // meanwhile is handled after it, in order.
    void theRealPauseBlocksTheThread()
    {
        // With realPause set, the clock's pause blocks the thread for its length, as the comment
        // above describes.
        m_clock->realPause = true;
        frmEasy->NewGame1Click();
        const auto [a, b] = failedPair();
        const auto [c, partner] = pairOf(9);
        click(a);

        // The helper thread waits 300 ms so that its clicks are posted while click(b) is still
        // blocked. postEvent may be called from another thread.
        std::thread input([c = c, partner = partner, a = a] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            postClick(c);
            postClick(partner);
            postClick(a);
        });
        QElapsedTimer timer;
        timer.start();
        click(b);
        const qint64 paused = timer.elapsed();
        // Joining before the checks makes sure all three clicks are queued before processEvents
        // runs.
        input.join();
        // The time measured around click(b) must cover at least the whole pause.
        QVERIFY2(paused >= MismatchDelay, qPrintable(QString::number(paused)));
        QCOMPARE(OpenedBox, 0); // nothing handled during the pause

        QCoreApplication::processEvents();
        QCOMPARE(Points, 20);
        QCOMPARE(Attempts, 1);
        QVERIFY(frmEasy->Image(c)->visible());
        QVERIFY(frmEasy->Image(partner)->visible());
        QCOMPARE(OpenedBox, a);
        QVERIFY(!frmEasy->Image(b)->visible());
    }

    void theFirstTickAfterNewGameShowsOne_data()
    {
        QTest::addColumn<bool>("clockRunning");
        QTest::newRow("clock stopped") << false;
        QTest::newRow("clock running") << true;
    }

    void theFirstTickAfterNewGameShowsOne()
    {
        QFETCH(bool, clockRunning);
        // In the running case, 3400 ms give three ticks and leave 400 ms of the old interval
        // unused before the new deal.
        if (clockRunning) {
            frmEasy->NewGame1Click();
            m_clock->advance(3400);
            QCOMPARE(ElapsedSeconds, 3);
        }
        const QString shownBefore = frmEasy->lblTimer->text();
        frmEasy->NewGame1Click();
        QCOMPARE(ElapsedSeconds, 0);
        // The new game zeroes the counter but leaves the timer label unchanged until the next tick
        // rewrites it.
        QCOMPARE(frmEasy->lblTimer->text(), shownBefore);

        // Read the label as each tick leaves it; this slot runs after the
        // game's own handler, which was connected when the window was made.
        // The first tick comes at most one interval later.
        QStringList shownAfterTicks;
        const QObject watch; // ends the connection however the test leaves
        connect(frmEasy->Timer1, &tk::TTimer::tick, &watch,
                [&] { shownAfterTicks << frmEasy->lblTimer->text(); });
        m_clock->advance(1000);
        // Within 1000 ms exactly one tick must arrive, and it must leave the label reading "1".
        QCOMPARE(shownAfterTicks, QStringList({QStringLiteral("1")}));
    }

    // Fourteen pairs plus one box of the last pair leave 29 boxes open. The tick handler, called
    // directly, then only counts a second, keeps the clock running and shows no message.
    void aTickWithABoxStillClosedOnlyCounts()
    {
        frmEasy->NewGame1Click();
        for (int t = 1; t <= 14; ++t) {
            click(pairOf(t).first);
            click(pairOf(t).second);
        }
        click(pairOf(15).first);
        QCOMPARE(openCount(), 29);
        MessageBoxCatcher catcher;
        frmEasy->Timer1Timer();
        QCOMPARE(ElapsedSeconds, 1);
        QVERIFY(frmEasy->Timer1->enabled());
        QVERIFY(catcher.boxes.isEmpty());
    }

    void theTickAfterTheLastPairEndsTheGameOnce()
    {
        frmEasy->NewGame1Click();
        for (int t = 1; t <= 15; ++t) {
            click(pairOf(t).first);
            click(pairOf(t).second);
        }
        bool clockStoppedFirst = false;
        // The callback runs while the message is up. It records whether the clock had already
        // stopped, then advances 5000 ms, which would bring five more ticks if the clock were
        // still running.
        MessageBoxCatcher catcher([&] {
            clockStoppedFirst = !frmEasy->Timer1->enabled();
            m_clock->advance(5000); // the box stays open for a while
        });
        // At 999 ms no tick has come, so the finished board alone shows no message.
        m_clock->advance(999);
        QCOMPARE(catcher.boxes.size(), 0);
        m_clock->advance(1); // the tick shows the box and returns once it is closed
        QCOMPARE(catcher.boxes.size(), 1);
        const int final = ElapsedSeconds;
        // Another 5000 ms brings no second message, and the seconds stay at their final value.
        m_clock->advance(5000);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().caption, QStringLiteral("Mnemora"));
        QCOMPARE(catcher.boxes.first().text, QStringLiteral("Congratulations! You did it!"));
        QCOMPARE(catcher.boxes.first().icon, QMessageBox::NoIcon);
        QVERIFY(clockStoppedFirst);
        QCOMPARE(ElapsedSeconds, final);
        QCOMPARE(frmEasy->lblTimer->text(), QString::number(final));
    }

    // The counters are set to non-zero before a second window is built, so its labels reading 0
    // show they are not taken from the counters. Its panels stay hidden until a deal.
    void aFreshWindowShowsZerosWhateverTheCounters()
    {
        Points = 120;
        Attempts = 4;
        ElapsedSeconds = 77;
        TfrmEasy fresh;
        QCOMPARE(fresh.lblScorePoints->text(), QStringLiteral("0"));
        QCOMPARE(fresh.lblTimer->text(), QStringLiteral("0"));
        QCOMPARE(fresh.lblTriesCount->text(), QStringLiteral("0"));
        QVERIFY(!fresh.Timer1->enabled());
        for (int n = 1; n <= BoxCount; ++n)
            QVERIFY(fresh.Panel(n)->isHidden());
    }

    // Pair 5 is matched, then a box of pair 6 opens as a turn's first. The new deal must close
    // matched and half-turn boxes alike and end the turn.
    void newGameMidTurnClosesEveryBox()
    {
        frmEasy->NewGame1Click();
        click(pairOf(5).first);
        click(pairOf(5).second);
        click(pairOf(6).first);
        QVERIFY(OpenedBox != 0);
        frmEasy->NewGame1Click();
        QCOMPARE(OpenedBox, 0);
        QCOMPARE(openCount(), 0);
    }

    // Nothing runs inside the pause; a command that slipped in all the same
    // (here, straight from the sleep) leaves the turn unscored rather than
    // charged to a new deal or a window that has closed.
    void aTurnBelongsToItsDeal_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("New Game") << "New Game";
        QTest::newRow("close box") << "close box";
    }

    void aTurnBelongsToItsDeal()
    {
        QFETCH(QString, meanwhile);
        frmEasy->NewGame1Click();
        const auto [a, b] = failedPair();
        click(a);
        // One of the two commands runs from inside the pause, chosen by the row.
        m_clock->duringSleep = [&](int) {
            if (meanwhile == QLatin1String("New Game"))
                frmEasy->NewGame1Click();
            else
                frmEasy->close();
        };
        click(b);
        // The failed turn is scored in neither case. After New Game, the fresh board also stays
        // closed and the tries label reads 0.
        QCOMPARE(Attempts, 0);
        QCOMPARE(Points, 0);
        if (meanwhile == QLatin1String("New Game")) {
            QCOMPARE(openCount(), 0);
            QCOMPARE(frmEasy->lblTriesCount->text(), QStringLiteral("0"));
        }
    }

    // Whoever presses them, a window's controls do nothing where the player
    // could not reach them: once the window has closed, behind a modal
    // window.
    void aControlOutOfReachDoesNothing_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("closed window") << "closed window";
        QTest::newRow("behind a modal window") << "behind a modal window";
    }

    void aControlOutOfReachDoesNothing()
    {
        QFETCH(QString, where);
        // blocker is declared before the branch so it lives to the end of the test. It blocks
        // input only in the modal row, once it has been exposed.
        QWidget blocker;
        frmEasy->NewGame1Click();
        if (where == QLatin1String("closed window")) {
            frmEasy->close();
        } else if (where == QLatin1String("behind a modal window")) {
            blocker.setWindowModality(Qt::ApplicationModal);
            blocker.show();
            QVERIFY(QTest::qWaitForWindowExposed(&blocker));
        }
        bool slept = false;
        m_clock->duringSleep = [&](int) { slept = true; };
        // Two clicks that would otherwise open a box and then start a turn's pause. Neither may
        // open a box or reach the sleep.
        frmEasy->Panel(1)->click();
        frmEasy->Panel(2)->click();
        QCOMPARE(OpenedBox, 0);
        QCOMPARE(openCount(), 0);
        QVERIFY(!slept);
        if (where == QLatin1String("behind a modal window")) {
            // The title window's entries too.
            const bool music = frmMain->Music2->isChecked();
            frmMain->Music2->trigger();
            QCOMPARE(frmMain->Music2->isChecked(), music);
        }
    }

    // The end is found at the tick after the last box opens, whichever box
    // that is, and not before.
    void theEndIsFoundWhicheverBoxOpensLast_data()
    {
        QTest::addColumn<int>("last");
        // The chosen boxes cover both ends of the board and both ends of its first row.
        for (int n : {1, 2, 15, 29, 30})
            QTest::addRow("box %d", n) << n;
    }

    void theEndIsFoundWhicheverBoxOpensLast()
    {
        QFETCH(int, last);
        frmEasy->NewGame1Click();
        int partner = 0;
        for (int t = 1; t <= 15; ++t) {
            const auto [p, q] = pairOf(t);
            // The pair holding last is skipped in the loop. Its other box is opened afterwards, so
            // it stands as a turn's open first box.
            if (p == last || q == last) {
                partner = p == last ? q : p;
                continue;
            }
            click(p);
            click(q);
        }
        click(partner);
        MessageBoxCatcher catcher;
        // A tick with box last still closed shows no message. Once last opens, the next tick shows
        // exactly one.
        m_clock->advance(1000);
        QCOMPARE(catcher.boxes.size(), 0);
        click(last);
        m_clock->advance(1000);
        QCOMPARE(catcher.boxes.size(), 1);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp file.
MNEMORA_DRIVEN_TEST_MAIN(TestGame)
#include "tst_game.moc"

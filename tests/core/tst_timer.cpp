// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's timer on a clock the tests move on: it keeps its phase when
// enabled again, and ticks that fell due while the thread was blocked
// arrive once. tst_toolkit runs one on the machine's clock.
#include "TestMain.h"

#include "toolkit/Timer.h"

#include <QSignalSpy>

class TestTimer : public QObject {
    Q_OBJECT

    ManualClock& clock = testClock();

private slots:
    void enablingARunningTimerKeepsItsPhase()
    {
        tk::TTimer timer;
        QSignalSpy ticks(&timer, &tk::TTimer::tick);
        timer.setEnabled(true);
        clock.advance(600);
        timer.setEnabled(true); // no restart
        clock.advance(399);
        QCOMPARE(ticks.count(), 0);
        clock.advance(1);
        QCOMPARE(ticks.count(), 1);
        clock.advance(2500);
        QCOMPARE(ticks.count(), 3); // one a second as the loop runs
    }

    void enablingAStoppedTimerStartsAFullInterval()
    {
        tk::TTimer timer;
        QSignalSpy ticks(&timer, &tk::TTimer::tick);
        timer.setEnabled(true);
        clock.advance(600);
        timer.setEnabled(false); // cancels the pending tick
        timer.setEnabled(true);
        clock.advance(999);
        QCOMPARE(ticks.count(), 0);
        clock.advance(1);
        QCOMPARE(ticks.count(), 1);
    }

    void ticksThatFellDueWhileBlockedArriveOnce()
    {
        tk::TTimer timer;
        timer.setInterval(20);
        QSignalSpy ticks(&timer, &tk::TTimer::tick);
        timer.setEnabled(true);
        clock.sleep(310); // the thread is blocked: nothing ticks meanwhile
        QCOMPARE(ticks.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(ticks.count(), 1);
        clock.advance(9); // the old phase goes on: the next tick is at 320
        QCOMPARE(ticks.count(), 1);
        clock.advance(1);
        QCOMPARE(ticks.count(), 2);
    }

    void aTimerStoppedByItsOwnTickStaysStopped()
    {
        tk::TTimer timer;
        int ticks = 0;
        connect(&timer, &tk::TTimer::tick, this, [&] {
            ++ticks;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        clock.advance(5000);
        QCOMPARE(ticks, 1);
        QVERIFY(!timer.enabled());
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestTimer)
#include "tst_timer.moc"

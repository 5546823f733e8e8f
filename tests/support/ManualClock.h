// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/Clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

// A clock that stands still until the test moves it on. A test program on
// driven time puts one in place of the machine's before its first test
// (TestMain.h), so every timer and piece of that program runs on it.
class ManualClock final : public tk::Clock {
public:
    qint64 now() const override { return m_now; }

    // Moves the time on by `ms` at once, as if the thread had been blocked
    // that long: the alarms that fell due meanwhile ring once, from the
    // event loop. Runs duringSleep first, if set; with realPause, first
    // holds the program for `ms` as the machine's clock does.
    void sleep(int ms) override
    {
        if (duringSleep)
            duringSleep(ms);
        if (realPause)
            tk::machineClock().sleep(ms);
        m_now += ms;
        postDueAlarms();
    }
    // What happens while the thread sleeps, seen from the thread's point of
    // view: what it finds on screen, what the player does meanwhile.
    std::function<void(int ms)> duringSleep;
    // For the tests of the pause itself, which lasts as long as in the
    // program, while the timers stay on this clock.
    bool realPause = false;

    // Moves the time on by `ms` as if the event loop ran meanwhile: first
    // what is already queued is handled, then each alarm rings at its own
    // time, in order (a periodic timer ticks once for each interval).
    void advance(qint64 ms)
    {
        const qint64 until = m_now + ms;
        QCoreApplication::sendPostedEvents();
        while (nextAlarm() <= until) {
            m_now = std::max(m_now, nextAlarm());
            ringNextAlarm();
            QCoreApplication::sendPostedEvents();
        }
        m_now = std::max(m_now, until); // a handler may have moved it on further
    }

private:
    qint64 m_now = 0;
};

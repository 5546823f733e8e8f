// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <QObject>

namespace tk {

// A periodic timer on the clock in use (Clock.h), 1000 ms unless set.
// Enabling a timer that already runs changes nothing (its ticks keep their
// phase); enabling a stopped one starts a fresh full interval. Ticks that
// fall due while the thread is busy arrive as one, and the ticks after it
// keep the old phase. With an interval of 0 it never ticks.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    int interval() const { return m_interval; }
    // A new interval restarts a running timer from now.
    void setInterval(int ms);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

signals:
    void tick();

private:
    // A fresh full interval from now if the timer runs; none if it stops.
    void restart();
    void onAlarm();

    int m_interval = 1000;
    bool m_enabled = false;
    Alarm m_alarm; // the next tick
};

} // namespace tk

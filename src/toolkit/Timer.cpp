// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timer.h"

#include <algorithm>
#include <utility>

namespace tk {

TTimer::TTimer(QObject* parent)
    : QObject(parent)
{
    connect(&m_alarm, &Alarm::rang, this, &TTimer::onAlarm);
}

void TTimer::setInterval(int ms)
{
    if (std::exchange(m_interval, ms) != ms)
        restart();
}

void TTimer::setEnabled(bool on)
{
    if (std::exchange(m_enabled, on) != on)
        restart();
}

void TTimer::restart()
{
    if (m_enabled && m_interval > 0)
        m_alarm.setAt(clock().now() + m_interval);
    else
        m_alarm.cancel();
}

void TTimer::onAlarm()
{
    // The next tick is the first one of the old phase still ahead: those
    // that fell due while the thread was busy are this one. It is set
    // before the tick is handled, so that a handler which stops the timer
    // stops it for good.
    const qint64 now = clock().now();
    qint64 next = m_alarm.at() + m_interval;
    if (next <= now)
        next += (now - next) / m_interval * m_interval + m_interval;
    next = std::min(next, now + m_interval); // after a change of clock
    m_alarm.setAt(next);
    emit tick();
}

} // namespace tk

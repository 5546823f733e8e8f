// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace tk {

namespace {

constexpr qint64 Never = std::numeric_limits<qint64>::max();

// The machine's monotonic clock. One Qt timer wakes the thread for the
// earliest alarm; a thread that was blocked past it wakes once.
class SystemClock final : public Clock {
public:
    SystemClock()
    {
        m_elapsed.start();
        m_wake.setSingleShot(true);
        m_wake.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_wake, &QTimer::timeout, &m_wake, [this] { postDueAlarms(); });
    }

    qint64 now() const override { return m_elapsed.elapsed(); }

    void sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

protected:
    void alarmsChanged() override
    {
        const qint64 next = nextAlarm();
        if (next == Never) {
            m_wake.stop();
            return;
        }
        const qint64 wait = std::clamp<qint64>(next - now(), 0, std::numeric_limits<int>::max());
        m_wake.start(int(wait));
    }

private:
    QElapsedTimer m_elapsed;
    QTimer m_wake;
};

Clock* current = nullptr; // a ManualClock, while one lives

Clock& systemClock()
{
    // Never destroyed: alarms may be cancelled while the program ends.
    static auto* const system = new SystemClock;
    return *system;
}

} // namespace

Clock::~Clock()
{
    for (Alarm* alarm : m_alarms)
        alarm->m_clock = nullptr;
}

qint64 Clock::nextAlarm() const
{
    qint64 next = Never;
    for (const Alarm* alarm : m_alarms)
        next = std::min(next, alarm->m_at);
    return next;
}

void Clock::postDueAlarms()
{
    const qint64 time = now();
    std::vector<Alarm*> due;
    std::erase_if(m_alarms, [&](Alarm* alarm) {
        if (alarm->m_at > time)
            return false;
        due.push_back(alarm);
        return true;
    });
    for (Alarm* alarm : due) {
        alarm->m_clock = nullptr;
        alarm->m_ringPosted = true;
        QMetaObject::invokeMethod(
            alarm, [alarm, generation = alarm->m_generation] { alarm->ring(generation); },
            Qt::QueuedConnection);
    }
    alarmsChanged();
}

void Clock::ringNextAlarm()
{
    const auto first = std::min_element(m_alarms.begin(), m_alarms.end(),
                                        [](auto* a, auto* b) { return a->m_at < b->m_at; });
    if (first == m_alarms.end())
        return;
    Alarm* alarm = *first;
    m_alarms.erase(first);
    alarm->m_clock = nullptr;
    alarmsChanged();
    emit alarm->rang();
}

void Clock::moveAlarms(Clock& from, Clock& to)
{
    const qint64 shift = to.now() - from.now();
    for (Alarm* alarm : std::exchange(from.m_alarms, {})) {
        alarm->m_at += shift;
        alarm->m_clock = &to;
        to.m_alarms.push_back(alarm);
    }
    from.alarmsChanged();
    to.alarmsChanged();
}

void Clock::add(Alarm* alarm)
{
    m_alarms.push_back(alarm);
    alarmsChanged();
}

void Clock::remove(Alarm* alarm)
{
    std::erase(m_alarms, alarm);
    alarmsChanged();
}

Clock& clock()
{
    return current ? *current : systemClock();
}

Alarm::Alarm(QObject* parent)
    : QObject(parent)
{}

Alarm::~Alarm()
{
    cancel();
}

void Alarm::setAt(qint64 at)
{
    cancel();
    m_at = at;
    m_clock = &clock();
    m_clock->add(this);
}

void Alarm::cancel()
{
    ++m_generation;
    m_ringPosted = false;
    if (m_clock)
        std::exchange(m_clock, nullptr)->remove(this);
}

void Alarm::ring(quint64 generation)
{
    if (generation != m_generation || !m_ringPosted)
        return;
    m_ringPosted = false;
    emit rang();
}

ManualClock::ManualClock()
    : m_replaced(&clock())
    , m_now(m_replaced->now())
{
    current = this;
    moveAlarms(*m_replaced, *this);
}

ManualClock::~ManualClock()
{
    current = m_replaced == &systemClock() ? nullptr : m_replaced;
    moveAlarms(*this, *m_replaced);
}

void ManualClock::sleep(int ms)
{
    if (duringSleep)
        duringSleep(ms);
    m_now += ms;
    postDueAlarms();
}

void ManualClock::advance(qint64 ms)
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

} // namespace tk

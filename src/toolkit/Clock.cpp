// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include "Pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <utility>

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

    // The pause of a failed turn holds the program, not the desktop. The
    // thread could simply block, but then the window system and the
    // accessibility bus would go unanswered for the whole pause: on Wayland
    // the frame that shows the second face stays in the program's queue
    // (Qt sends it only when its event loop is about to wait), so the
    // player never sees that face, and a screen reader's questions time
    // out. So the pause runs a local event loop that leaves the window
    // system's input events queued where they are (Qt delivers them in
    // order at the next ordinary pass of the loop), and holds back in order
    // whatever else would run the program's code (Pause.h).
    void sleep(int ms) override
    {
        // Timed from the call itself: the clock's whole milliseconds would
        // cut up to one off the pause.
        QElapsedTimer paused;
        paused.start();
        if (!QCoreApplication::instance()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            return;
        }
        const PauseHold hold;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&loop] { loop.quit(); });
        for (qint64 left = ms - paused.elapsed(); left > 0; left = ms - paused.elapsed()) {
            timer.start(int(left));
            // A loop that will not run (the program is quitting) still
            // makes the pause last.
            if (loop.exec(QEventLoop::ExcludeUserInputEvents) != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms - paused.elapsed()));
        }
    }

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

Clock* installed = nullptr; // a test's clock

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

Clock& machineClock()
{
    // Never destroyed: alarms may be cancelled while the program ends.
    static auto* const system = new SystemClock;
    return *system;
}

Clock& clock()
{
    return installed ? *installed : machineClock();
}

void setClock(Clock* clock)
{
    installed = clock;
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
    if (isSleeping()) {
        postInput(this, [this, generation] { ring(generation); });
        return;
    }
    m_ringPosted = false;
    emit rang();
}

} // namespace tk

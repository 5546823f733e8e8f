// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include "Sleep.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <utility>

namespace tk {

namespace {

constexpr qint64 Never = std::numeric_limits<qint64>::max();

// What a pause holds back from the program, in the order it came: input
// events sent to it, the window system's requests to close a window, the
// input the program queues itself (postInput) and the rings of alarms.
// Everything else goes on: painting, the window system's and the
// accessibility bus's messages.
class Hold final : public QObject {
public:
    static Hold& instance()
    {
        static auto* const hold = new Hold; // lives as long as the program
        return *hold;
    }

    bool holding() const { return m_depth > 0; }

    void begin()
    {
        if (m_depth++ == 0)
            QCoreApplication::instance()->installEventFilter(this);
    }

    // Queues what was held, in order; it is handled once the thread is back
    // in its event loop.
    void end()
    {
        if (--m_depth > 0)
            return;
        QCoreApplication::instance()->removeEventFilter(this);
        for (Held& held : std::exchange(m_held, {})) {
            if (!held.receiver)
                continue;
            if (held.event)
                QCoreApplication::postEvent(held.receiver, held.event.release());
            else
                QMetaObject::invokeMethod(held.receiver, std::move(held.call),
                                          Qt::QueuedConnection);
        }
    }

    void hold(QObject* receiver, std::function<void()> call)
    {
        m_held.push_back({receiver, nullptr, std::move(call)});
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(watched, event))
            return false;
        m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone()), {}});
        // Taken: an input event goes no further (to the parent widget), a
        // close request closes nothing yet.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::function<void()> call;
    };

    static bool isInput(const QObject* receiver, const QEvent* event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease: return true;
        case QEvent::Close:
            // A click on a window's close box, as the window system passes
            // it on (on Wayland it is no input event to Qt).
            return receiver->isWindowType() && event->spontaneous();
        default: return false;
        }
    }

    int m_depth = 0;
    std::vector<Held> m_held;
};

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
    // whatever else would run the program's code: input events posted to
    // it, close requests, the program's own queued input and its alarms.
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
        Hold& hold = Hold::instance();
        hold.begin();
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
        hold.end();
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
    if (Hold::instance().holding()) {
        Hold::instance().hold(this, [this, generation] { ring(generation); });
        return;
    }
    m_ringPosted = false;
    emit rang();
}

bool isSleeping()
{
    return Hold::instance().holding();
}

void postInput(QObject* receiver, std::function<void()> call)
{
    if (Hold::instance().holding())
        Hold::instance().hold(receiver, std::move(call));
    else
        QMetaObject::invokeMethod(receiver, std::move(call), Qt::QueuedConnection);
}

} // namespace tk

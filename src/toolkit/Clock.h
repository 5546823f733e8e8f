// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace tk {

class Alarm;

// Where the toolkit's timers and the pause take their time from: the
// machine's monotonic clock in the program, a ManualClock that the test
// moves on in the tests. Times are milliseconds on the clock's own scale;
// only differences between them mean anything.
//
// A clock keeps the alarms set on it. An alarm that falls due rings from
// the event loop, once, however long the thread was busy meanwhile.
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock();

    virtual qint64 now() const = 0;

    // Holds the program for `ms`: no input, alarm or close request reaches
    // it meanwhile; they are handled once the thread is back in its event
    // loop, in order, and the alarms that fell due ring once.
    virtual void sleep(int ms) = 0;

protected:
    // The time of the earliest alarm set on this clock, or the largest
    // qint64 when there is none.
    qint64 nextAlarm() const;
    // Takes every alarm that has reached its time off the clock and has it
    // ring once control is back in the event loop.
    void postDueAlarms();
    // Takes the earliest alarm off the clock and rings it at once.
    void ringNextAlarm();
    // Moves every alarm of `from` over to `to`, each due as far ahead of
    // to.now() as it was ahead of from.now().
    static void moveAlarms(Clock& from, Clock& to);
    // Called whenever the set of alarms or their times change.
    virtual void alarmsChanged() {}

private:
    friend class Alarm;
    void add(Alarm* alarm);
    void remove(Alarm* alarm);

    std::vector<Alarm*> m_alarms;
};

// The clock in use: the machine's own, unless a ManualClock lives.
Clock& clock();

// One wake-up at a time on the clock in use: rang() is emitted from the
// event loop once clock().now() has reached at(). Setting it again
// replaces the time; a ring already on its way is dropped by cancel() and
// by setting it again.
class Alarm : public QObject {
    Q_OBJECT
public:
    explicit Alarm(QObject* parent = nullptr);
    ~Alarm() override;

    void setAt(qint64 at);
    void cancel();
    // Set and not rung yet.
    bool isSet() const { return m_clock != nullptr || m_ringPosted; }
    // The time it was last set to (it keeps it after ringing).
    qint64 at() const { return m_at; }

signals:
    void rang();

private:
    friend class Clock;
    void ring(quint64 generation);

    Clock* m_clock = nullptr; // while set and not yet due
    qint64 m_at = 0;
    bool m_ringPosted = false;
    quint64 m_generation = 0; // tells a posted ring which setting it is for
};

// A clock that stands still until the test moves it on. While it lives it
// is the clock in use; it starts at the time of the clock it replaces, and
// the alarms set on that one move over to it; when it dies they move back,
// each as far ahead as it was.
class ManualClock final : public Clock {
public:
    ManualClock();
    ~ManualClock() override;

    qint64 now() const override { return m_now; }

    // Moves the time on by `ms` at once, as if the thread had been blocked
    // that long: the alarms that fell due meanwhile ring once, from the
    // event loop. Runs duringSleep first, if set.
    void sleep(int ms) override;
    // What happens while the thread sleeps, seen from the thread's point of
    // view: what it finds on screen, what the player does meanwhile.
    std::function<void(int ms)> duringSleep;

    // Moves the time on by `ms` as if the event loop ran meanwhile: first
    // what is already queued is handled, then each alarm rings at its own
    // time, in order (a periodic timer ticks once for each interval).
    void advance(qint64 ms);

private:
    Clock* m_replaced;
    qint64 m_now;
};

} // namespace tk

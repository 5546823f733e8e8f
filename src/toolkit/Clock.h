// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

namespace tk {

class Alarm;

// Where the toolkit's timers and the pause take their time from: the
// machine's monotonic clock in the program, a clock that the test moves on
// in the tests. Times are milliseconds on the clock's own scale;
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
    // Called whenever the set of alarms or their times change.
    virtual void alarmsChanged() {}

private:
    friend class Alarm;
    void add(Alarm* alarm);
    void remove(Alarm* alarm);

    std::vector<Alarm*> m_alarms;
};

// The clock in use: the machine's own, unless the program's services put
// another in place before anything ran.
Clock& clock();

// The machine's monotonic clock, whichever is in use.
Clock& machineClock();

// The seam for a test's clock: set once, before the first alarm is set, so
// that no alarm ever changes clocks. nullptr keeps the machine's.
void setClock(Clock* clock);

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

} // namespace tk

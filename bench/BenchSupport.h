// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmark programs share: the clock their times are read from,
// the process's own memory and processor use, and a watcher that sees the
// first paint of a window. Only Qt Core and Widgets, so that the bare
// baseline program can use it too without linking anything more.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QString>
#include <QWidget>

#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace bench {

inline std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// When the process started, on the monotonic clock: the driver takes the
// time just before it spawns the process and passes it in
// MNEMORA_BENCH_T0_NS. Without it, the kernel's start time, which is only
// as fine as one clock tick (10 ms).
inline std::int64_t processStartNs()
{
    if (const char* t0 = std::getenv("MNEMORA_BENCH_T0_NS"))
        return std::strtoll(t0, nullptr, 10);
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // Field 22, counted after the command name in parentheses.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    const std::int64_t ticks = fields.value(19).toLongLong();
    return ticks * (1'000'000'000 / sysconf(_SC_CLK_TCK));
}

inline double msSinceProcessStart()
{
    return double(monotonicNs() - processStartNs()) / 1e6;
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
inline long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Processor time (user and system, ms) and voluntary context switches
// (the times a thread went to sleep and was woken again).
struct Usage {
    double cpuMs = 0;
    long wakeups = 0;
};

inline Usage usage(int who)
{
    rusage ru{};
    getrusage(who, &ru);
    const auto ms = [](const timeval& tv) {
        return double(tv.tv_sec) * 1e3 + double(tv.tv_usec) / 1e3;
    };
    return {ms(ru.ru_utime) + ms(ru.ru_stime), ru.ru_nvcsw};
}

// Calls `then` once, at the first paint event of the widget named `name`
// (the start of the window's first paint; its children are painted right
// after, in the same pass).
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QString name, std::function<void()> then)
        : m_name(std::move(name))
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_then && event->type() == QEvent::Paint && watched->isWidgetType()
            && watched->objectName() == m_name) {
            QCoreApplication::instance()->removeEventFilter(this);
            std::exchange(m_then, nullptr)();
        }
        return false;
    }

private:
    QString m_name;
    std::function<void()> m_then;
};

// One result line for the driver: "key value".
inline void report(const char* key, double value)
{
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

} // namespace bench

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The measurements that the start-up probe and the bare baseline both
// make, chosen on their command line:
//
//   paint               report the first paint, then end
//   hold MS             stay MS ms after the first paint, then report the
//                       resident memory (now and at its peak)
//   idle WARM MS        wait WARM ms after the first paint, then report the
//                       processor time and wake-ups over the next MS ms
//
// Each reports "first_paint_ms" first. The probe adds a mode of its own
// (idle in a game window), so parsing leaves unknown modes to the caller.

#include "BenchSupport.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstring>

namespace bench {

struct Mode {
    QString name = QStringLiteral("paint");
    int warmMs = 0;
    int ms = 0;
};

inline Mode parseMode(int argc, char** argv)
{
    Mode mode;
    if (argc > 1)
        mode.name = QString::fromLatin1(argv[1]);
    if (mode.name == QLatin1String("hold") && argc > 2) {
        mode.ms = std::atoi(argv[2]);
    } else if (mode.name.startsWith(QLatin1String("idle")) && argc > 3) {
        mode.warmMs = std::atoi(argv[2]);
        mode.ms = std::atoi(argv[3]);
    }
    return mode;
}

inline void reportMemory()
{
    report("rss_kb", double(statusKb("VmRSS")));
    report("peak_rss_kb", double(statusKb("VmHWM")));
}

// How often the sound output's thread has been woken so far (the times it
// gave up the processor to wait, as for the main thread), or -1 while
// there is none.
inline double soundThreadWakeups()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "mnemora-sound")
            continue;
        QFile status(tasks.filePath(tid + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        double switches = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                switches += line.split(':').last().trimmed().toDouble();
        }
        return switches;
    }
    return -1;
}

// Measures the processor use of the whole process (every thread, the audio
// back end's included) and of the main thread alone over `ms`, and the
// sound thread's wake-ups, then calls `done`.
inline void measureIdle(int ms, const std::function<void()>& done)
{
    const Usage all = usage(RUSAGE_SELF);
    const Usage main = usage(RUSAGE_THREAD);
    const double sound = soundThreadWakeups();
    const std::int64_t start = monotonicNs();
    QTimer::singleShot(ms, Qt::PreciseTimer, [=] {
        const Usage allEnd = usage(RUSAGE_SELF);
        const Usage mainEnd = usage(RUSAGE_THREAD);
        report("idle_wall_ms", double(monotonicNs() - start) / 1e6);
        report("idle_cpu_ms", allEnd.cpuMs - all.cpuMs);
        report("idle_main_cpu_ms", mainEnd.cpuMs - main.cpuMs);
        report("idle_main_wakeups", double(mainEnd.wakeups - main.wakeups));
        report("idle_all_wakeups", double(allEnd.wakeups - all.wakeups));
        const double soundEnd = soundThreadWakeups();
        if (sound >= 0 && soundEnd >= 0)
            report("idle_sound_wakeups", soundEnd - sound);
        done();
    });
}

// Runs the common modes once the first paint has been seen. Returns false
// for a mode it does not know.
inline bool runCommonMode(const Mode& mode, const std::function<void()>& extraReport = {})
{
    const auto quit = [] { QCoreApplication::exit(0); };
    if (mode.name == QLatin1String("paint")) {
        quit();
    } else if (mode.name == QLatin1String("hold")) {
        QTimer::singleShot(mode.ms, [=] {
            reportMemory();
            if (extraReport)
                extraReport();
            quit();
        });
    } else if (mode.name == QLatin1String("idle")) {
        QTimer::singleShot(mode.warmMs, [=] {
            measureIdle(mode.ms, [=] {
                if (extraReport)
                    extraReport();
                quit();
            });
        });
    } else {
        return false;
    }
    return true;
}

} // namespace bench

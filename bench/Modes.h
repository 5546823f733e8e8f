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

// Measures the processor use of the whole process (every thread, the audio
// back end's included) and of the main thread alone over `ms`, then calls
// `done`.
inline void measureIdle(int ms, const std::function<void()>& done)
{
    const Usage all = usage(RUSAGE_SELF);
    const Usage main = usage(RUSAGE_THREAD);
    const std::int64_t start = monotonicNs();
    QTimer::singleShot(ms, Qt::PreciseTimer, [=] {
        const Usage allEnd = usage(RUSAGE_SELF);
        const Usage mainEnd = usage(RUSAGE_THREAD);
        report("idle_wall_ms", double(monotonicNs() - start) / 1e6);
        report("idle_cpu_ms", allEnd.cpuMs - all.cpuMs);
        report("idle_main_cpu_ms", mainEnd.cpuMs - main.cpuMs);
        report("idle_main_wakeups", double(mainEnd.wakeups - main.wakeups));
        report("idle_all_wakeups", double(allEnd.wakeups - all.wakeups));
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

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, watched from outside: the same steps as
// src/shell/main.cpp (the same environment, the same application object,
// shell::runMnemora), with a watcher on the application object that sees
// the title window's first paint. The program itself has no benchmark
// hooks. The modes are those of Modes.h, and one more:
//
//   idle-game WARM MS   open the game window, deal, wait WARM ms, then
//                       report the processor time over MS ms while the
//                       clock runs, then go back
//   idle-quiet WARM MS  as idle, with the music switched off first: what
//                       wakes up without the music playing
#include "Modes.h"

#include "audio/MediaPlayer.h"
#include "game/Unit3.h"
#include "shell/Startup.h"
#include "shell/Unit1.h"
#include "toolkit/Application.h"

namespace {

void reportMusic()
{
    if (!frmMain)
        return;
    // Whether the music is heard, the driver asks the sound server.
    bench::report("music_playing", frmMain->Music1->isPlaying() ? 1 : 0);
    bench::report("music_position_ms", double(frmMain->Music1->position()));
}

void idleInGame(const bench::Mode& mode)
{
    QTimer::singleShot(mode.warmMs, [=] {
        // These run in the game window's own loop, once it is shown.
        QTimer::singleShot(0, [=] {
            frmEasy->NewGame1Click();
            QTimer::singleShot(mode.warmMs, [=] {
                bench::measureIdle(mode.ms, [] {
                    bench::report("game_seconds", ElapsedSeconds);
                    frmEasy->Back2Click();
                });
            });
        });
        frmMain->Easy1Click();
        reportMusic();
        QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char** argv)
{
    const bench::Mode mode = bench::parseMode(argc, argv);

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    tk::TApplication app(qtArgc, qtArgv);

    bench::FirstPaintWatcher watcher(QStringLiteral("frmMain"), [&] {
        bench::report("first_paint_ms", bench::msSinceProcessStart());
        if (mode.name == QLatin1String("idle-game")) {
            idleInGame(mode);
        } else if (mode.name == QLatin1String("idle-quiet")) {
            frmMain->Music2Click();
            bench::Mode idle = mode;
            idle.name = QStringLiteral("idle");
            bench::runCommonMode(idle, reportMusic);
        } else if (!bench::runCommonMode(mode, reportMusic)) {
            std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode.name));
            QCoreApplication::exit(2);
        }
    });
    return shell::runMnemora(app);
}

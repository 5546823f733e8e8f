// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace audio {
class SoundOutput;
}
namespace tk {
class Clock;
}

namespace shell {

// What the program takes from the machine, in one place: a test program
// puts its stand-ins here once, before its first test, so that nothing
// changes under a window, timer or piece that lives. Each member left empty
// is the machine's: its monotonic clock, the desktop's sound server, the
// program's own folders for the music, the calendar's seconds for the deal;
// so are an output factory that makes none and an empty list of folders.
struct Services {
    tk::Clock* clock = nullptr;
    std::function<std::unique_ptr<audio::SoundOutput>()> soundOutput;
    std::function<QStringList()> musicFolders;
    std::function<std::int64_t()> seed;
};

// Puts `services` in place for the rest of the run; at most once, before
// any timer is set or any window made.
void installServices(Services services);

} // namespace shell

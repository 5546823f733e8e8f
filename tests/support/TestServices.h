// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ManualClock.h"

#include "audio/SoundOutput.h"
#include "shell/Services.h"
#include "shell/Startup.h"

#include <QStringList>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

// The stand-ins of a test program, put in place of the machine's services
// once, before its first test (TestMain.h). A test changes what they give,
// never the services themselves; each member left empty gives the
// machine's.
struct TestServices {
    ManualClock clock; // in place in the programs on driven time only
    std::function<std::unique_ptr<audio::SoundOutput>()> soundOutput;
    QStringList musicFolders;
    std::function<std::int64_t()> seed;
};

inline TestServices& testServices()
{
    static TestServices services;
    return services;
}

inline ManualClock& testClock()
{
    return testServices().clock;
}

inline void installTestServices(bool drivenTime)
{
    // The language as the program chooses it: English in the suites, whose
    // environment asks for it (tests/CMakeLists.txt).
    shell::chooseLanguage();
    TestServices& s = testServices();
    shell::installServices({
        drivenTime ? &s.clock : nullptr,
        [&s] { return s.soundOutput ? s.soundOutput() : nullptr; },
        [&s] { return s.musicFolders; },
        [&s] { return s.seed ? s.seed() : std::int64_t(std::time(nullptr)); },
    });
}

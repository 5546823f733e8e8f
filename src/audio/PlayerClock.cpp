// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerClock.h"

#include <chrono>

namespace tk {

namespace {

// Reads the machine's steady clock, which by the C++ standard never runs backwards when the wall
// clock is set.
class SteadyClock final : public PlayerClock {
public:
    qint64 nowMs() const override
    {
        using namespace std::chrono;
        // duration_cast truncates to whole milliseconds, and the steady clock's epoch is
        // unspecified, so only the difference between two readings means anything.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

} // namespace

const PlayerClock& steadyClock()
{
    // Built once, on the first call, in a thread-safe way, and kept until the program exits, so
    // every caller shares this one clock and the reference stays valid.
    static const SteadyClock clock;
    return clock;
}

} // namespace tk

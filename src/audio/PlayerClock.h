// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace tk {

// Where the media player takes its time from while it plays without a sound
// output: a steady count of milliseconds. Tests put in a clock they drive,
// so that a piece can play to its end without waiting for it.
class PlayerClock {
public:
    virtual ~PlayerClock() = default;
    virtual qint64 nowMs() const = 0;
};

// The machine's monotonic clock.
const PlayerClock& steadyClock();

} // namespace tk

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QObject;

namespace tk {

// While one lives, the program is paused: every command that reaches it
// (input, the window system's close requests, the accessibility bus's
// actions, its own queued input and its timers) waits, and runs once the
// last one has gone, in the order it came. Pause.cpp says why each is held.
class PauseHold {
public:
    PauseHold();
    ~PauseHold();
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;
};

// Whether the thread is inside such a pause now.
bool isSleeping();

// Runs `call` from the event loop, in order with the player's input:
// queued at once, or, during a pause, queued once the pause has ended.
// For input that does not come through the window system, such as a
// screen reader's actions. Dropped if `receiver` is gone by then.
void postInput(QObject* receiver, std::function<void()> call);

// Puts the guard in front of the accessibility bridge once Qt's bridge to
// the accessibility bus is up (it connects some time after start-up), so
// that no action of a screen reader or another assistive tool slips into a
// pause. Nothing happens while no assistive technology is in use.
void guardAccessibilityCommands();

} // namespace tk

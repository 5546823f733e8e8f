// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QObject;

namespace tk {

// Holds the program for `ms` milliseconds on the clock in use (Clock.h):
// no click, key, command, close request or timer tick of the program is
// handled meanwhile; what arrives waits and is handled after it, in order.
// The window system and the accessibility bus are still answered.
void Sleep(int ms);

// Whether the thread is inside such a pause now.
bool isSleeping();

// Runs `call` from the event loop, in order with the player's input:
// queued at once, or, during a pause, queued once the pause has ended.
// For input that does not come through the window system, such as a
// screen reader's actions. Dropped if `receiver` is gone by then.
void postInput(QObject* receiver, std::function<void()> call);

} // namespace tk

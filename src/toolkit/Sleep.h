// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Pause.h"

namespace tk {

// Holds the program for `ms` milliseconds on the clock in use (Clock.h):
// no click, key, command, close request or timer tick of the program is
// handled meanwhile; what arrives waits and is handled after it, in order.
// The window system and a screen reader's questions are still answered
// (Pause.h).
void Sleep(int ms);

} // namespace tk

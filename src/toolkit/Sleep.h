// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tk {

// Blocks the calling thread for `ms` milliseconds on the clock in use
// (Clock.h): no event of the thread is handled meanwhile; what arrives
// waits in the queue.
void Sleep(int ms);

} // namespace tk

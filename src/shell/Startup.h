// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tk {
class TApplication;
}

namespace shell {

// Whether there is a desktop to show the windows on, asked before the
// application object is made (Qt gives up with an abort when it finds
// none). When there is none it says so in one line on standard error.
bool findDesktop();

// Sets up the window set, runs the program until the title window closes
// and returns its exit code: 0 after a normal run, 1 when start-up failed
// (the failure has been reported to the player by then).
int runMnemora(tk::TApplication& app);

} // namespace shell

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tk {
class TApplication;
}

namespace shell {

// Chooses the player's language from the desktop's (its locale) and loads
// its catalogues, into the application once it exists; English where the
// desktop asks for none of the program's languages. Returns the
// catalogue's name ("de", "pt_BR"). Called once, before anything is said;
// later calls keep the first choice.
QString chooseLanguage();

// Whether there is a desktop to show the windows on, asked before the
// application object is made (Qt gives up with an abort when it finds
// none). When there is none it says so in one line on standard error.
bool findDesktop();

// Held while the application object is made, which is when Qt connects to
// the display. Should Qt give up there (the display went away since
// findDesktop(), QT_QPA_PLATFORM names a platform Qt does not have), the
// program says why in one line on standard error and ends with exit code
// 1, where Qt would abort. Qt's warnings meanwhile are held back, and
// passed on once Qt has connected.
class ConnectionGuard {
public:
    ConnectionGuard();
    // Qt has connected: lets go of findDesktop()'s connection too.
    ~ConnectionGuard();
    ConnectionGuard(const ConnectionGuard&) = delete;
    ConnectionGuard& operator=(const ConnectionGuard&) = delete;
};

// Whether there is a font to write the windows' text in; asked once the
// application object exists. Without the windows' own face the program
// says so on standard error and goes on in another. With no font at all
// every caption, menu entry and score would be an empty box and the game
// could not be found in its menus: it says so and returns false.
bool findFonts();

// Sets up the window set, runs the program until the title window closes
// and returns its exit code: 0 after a normal run, 1 when start-up failed
// (the failure has been reported to the player by then).
int runMnemora(tk::TApplication& app);

} // namespace shell

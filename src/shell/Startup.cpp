// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "art/Pictures.h"

#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Application.h"
#include "toolkit/Desktop.h"

#include <cstdio>

namespace shell {

bool findDesktop()
{
    if (tk::desktop::findDisplay())
        return true;
    std::fputs("Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, "
               "and none was found.\n",
               stderr);
    return false;
}

int runMnemora(tk::TApplication& app)
{
    int code = 0;
    try {
        app.setTitle(QStringLiteral("Mnemora"));
        // The name under which docks and task bars find the program's icon
        // and name (on Wayland, the windows' app id).
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Mnemora"));
        // The icon of every window that has none of its own: the end
        // message, the colour picker and the exception report.
        QApplication::setWindowIcon(art::windowIcon());
        app.createForm(frmMain);
        app.createForm(frmAbout);
        app.createForm(frmEasy);
        app.createForm(frmHelp);
        app.run();
    } catch (const std::exception& e) {
        app.showException(e);
        code = 1;
    }
    app.destroyForms();
    frmMain = nullptr;
    frmAbout = nullptr;
    frmEasy = nullptr;
    frmHelp = nullptr;
    return code;
}

} // namespace shell

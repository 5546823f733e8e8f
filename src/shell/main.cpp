// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Startup.h"
#include "toolkit/Application.h"

#include <optional>

int main(int, char** argv)
{
    shell::chooseLanguage();
    if (!shell::findDesktop())
        return 1;
    // The program takes no arguments: Qt sees none either.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<shell::ConnectionGuard> connecting(std::in_place);
    tk::TApplication app(qtArgc, qtArgv);
    connecting.reset();
    if (!shell::findFonts())
        return app.finish(1);
    return app.finish(shell::runMnemora(app));
}

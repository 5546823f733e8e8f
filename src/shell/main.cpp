// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Startup.h"
#include "toolkit/Application.h"

int main(int, char** argv)
{
    if (!shell::findDesktop())
        return 1;
    // The program takes no arguments: Qt sees none either.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    tk::TApplication app(qtArgc, qtArgv);
    return shell::runMnemora(app);
}

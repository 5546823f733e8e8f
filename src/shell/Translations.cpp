// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "toolkit/Language.h"

// The catalogues are compiled into the game's static library; a reference
// to the resource's initialiser keeps the linker from dropping it.
static void initTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace shell {

QString chooseLanguage()
{
    initTranslations();
    // English is the language the program is written in: its catalogue
    // only gives the plurals their forms ("1 second", "2 seconds").
    return tk::language::choose(QStringLiteral(":/translations"), QStringLiteral("mnemora_"),
                                QStringLiteral("en"));
}

} // namespace shell

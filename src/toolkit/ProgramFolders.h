// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace tk {

// Where the program finds a file it ships with: first its own folder (the
// build tree keeps everything beside the program), then the program's own
// folder under `installedUnder` beside the bin/ folder of an installed copy
// ("share" gives <prefix>/share/mnemora).
inline QStringList programFolders(const QString& installedUnder)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir,
            QDir::cleanPath(programDir + QStringLiteral("/../") + installedUnder
                            + QStringLiteral("/mnemora"))};
}

} // namespace tk

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Where the music "music1.wav" is looked up: first the program's own
// folder (QCoreApplication::applicationDirPath()), then the data folder of
// an installed copy, <program folder>/../share/mnemora. The current folder
// is never searched.

// The full path of the first "music1.wav" found in the search folders (a
// folder, a named pipe or a broken symbolic link of that name counts too,
// so that opening it fails with a clear message). If there is none, the
// path in the first search folder; start-up has by then called
// requireMusicFile(), which names every folder looked in.
QString musicFilePath();

// Throws a tk::Exception when no search folder holds the music, naming
// every folder that was looked in.
void requireMusicFile();

// The folders searched, in order.
QStringList musicSearchDirectories();

// The seam for a test's music: where musicSearchDirectories() takes the
// folders from instead; an empty function, or an empty list, keeps the
// folders above.
void setMusicSearchDirectories(std::function<QStringList()> dirs);

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MusicFile.h"

#include "audio/SoundFile.h"
#include "toolkit/Exception.h"
#include "toolkit/Language.h"
#include "toolkit/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MusicName = QStringLiteral("music1.wav");

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation; it starts empty.
std::function<QStringList()>& searchDirectories()
{
    static std::function<QStringList()> dirs;
    return dirs;
}

} // namespace

QStringList musicSearchDirectories()
{
    // An empty hook, or one that returns an empty list, falls through to the program's own
    // folders.
    if (searchDirectories()) {
        if (QStringList dirs = searchDirectories()(); !dirs.isEmpty())
            return dirs;
    }
    return tk::programFolders(QStringLiteral("share"));
}

void setMusicSearchDirectories(std::function<QStringList()> dirs)
{
    searchDirectories() = std::move(dirs);
}

QString musicFilePath()
{
    const QStringList dirs = musicSearchDirectories();
    for (const QString& dir : dirs) {
        QString path = QDir(dir).absoluteFilePath(MusicName);
        const QFileInfo info(path);
        // isSymLink also accepts a broken link, whose exists() is false, so opening it later fails
        // with a clear message rather than the search moving on.
        if (info.exists() || info.isSymLink())
            return path;
    }
    // With no match, the path in the first folder; value(0) does not fail on an empty list.
    return QDir(dirs.value(0)).absoluteFilePath(MusicName);
}

void requireMusicFile()
{
    const QString path = musicFilePath();
    const QFileInfo info(path);
    // The same test as musicFilePath's loop, so any path it found there passes here.
    if (info.exists() || info.isSymLink())
        return;
    QString places;
    // Nests each folder through "%1 and in %2": folders a, b, c give ("a" and in "b") and in "c".
    for (const QString& dir : musicSearchDirectories()) {
        const QString place = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(dir));
        //: Folders the music was looked for in: "%1 and in %2", %2 being one more folder
        places = places.isEmpty()
            ? place
            : tk::language::translate("MusicFile", "%1 and in %2").arg(places, place);
    }
    //: %1 is the folders, each in quotes ("/usr/games" and in "/usr/share/mnemora")
    const QString reason = tk::language::translate("MusicFile",
                                                   "there is no file of that name; the music "
                                                   "was looked for in %1")
                               .arg(places);
    throw tk::Exception(audio::SoundFile::refusal(path, reason).toStdString());
}

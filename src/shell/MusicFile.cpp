#include "MusicFile.h"

#include "toolkit/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString MusicName = QStringLiteral("music1.wav");

QStringList& overrideDirs()
{
    static QStringList dirs;
    return dirs;
}

} // namespace

QStringList musicSearchDirectories()
{
    if (!overrideDirs().isEmpty())
        return overrideDirs();
    return tk::programFolders(QStringLiteral("share"));
}

void setMusicSearchDirectories(const QStringList& dirs)
{
    overrideDirs() = dirs;
}

QString musicFilePath()
{
    const QStringList dirs = musicSearchDirectories();
    for (const QString& dir : dirs) {
        QString path = QDir(dir).absoluteFilePath(MusicName);
        if (QFileInfo::exists(path))
            return path;
    }
    return QDir(dirs.value(0)).absoluteFilePath(MusicName);
}

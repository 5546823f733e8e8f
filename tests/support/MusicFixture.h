#pragma once

#include "shell/MusicFile.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

// Writes a WAV file of `ms` milliseconds of 16-bit mono silence.
inline void writeSilentWav(const QString& path, int ms)
{
    const quint32 rate = 8000;
    const quint32 dataSize = rate * 2 * ms / 1000;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << rate * 2 << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    file.write(QByteArray(static_cast<int>(dataSize), '\0'));
}

// A folder holding a short, valid "music1.wav" where the program looks for
// its music while this object lives.
class MusicFixture {
public:
    explicit MusicFixture(int ms = 300)
    {
        writeSilentWav(path(), ms);
        setMusicSearchDirectories({m_dir.path()});
    }
    ~MusicFixture() { setMusicSearchDirectories({}); }

    QString path() const { return m_dir.filePath(QStringLiteral("music1.wav")); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

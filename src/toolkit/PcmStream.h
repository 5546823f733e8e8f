#pragma once

#include "SoundOutput.h"
#include "WavFile.h"

#include <QFile>
#include <QIODevice>

namespace tk {

// The samples of a WAV file, read from the file as a sound output pulls
// them, from any point of the piece on. 24-bit samples come out as 32-bit
// ones (the high three bytes), since sound outputs take no 24-bit format.
class PcmStream : public QIODevice {
    Q_OBJECT
public:
    explicit PcmStream(QObject* parent = nullptr);

    // Opens `fileName` for reading and checks that its header still says
    // `expected` (what was read when the piece was opened). Throws a
    // tk::Exception when the file cannot be read or has changed; the stream
    // then stays closed.
    void openFile(const QString& fileName, const WavFormat& expected);

    // The layout of the bytes read() gives.
    SampleLayout layout() const;

    // The next read starts at the frame that plays `ms` milliseconds into
    // the piece (the end, for any later time).
    void seekToMs(qint64 ms);
    bool atEndOfPiece() const { return m_frame >= m_format.frames; }

    bool isSequential() const override { return true; }
    bool atEnd() const override { return atEndOfPiece(); }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    int outputFrameBytes() const;

    QFile m_file;
    WavFormat m_format;
    qint64 m_frame = 0; // the next frame to read
};

} // namespace tk

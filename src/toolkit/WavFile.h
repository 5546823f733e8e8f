#pragma once

#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace tk {

// What the header of a playable WAV file says.
struct WavFormat {
    int channels = 0;
    int sampleRate = 0;    // frames per second
    int bitsPerSample = 0; // 8, 16, 24 or 32
    int blockAlign = 0;    // bytes per frame
    qint64 dataOffset = 0; // where the samples start in the file
    qint64 dataSize = 0;   // bytes of samples
    qint64 frames = 0;     // whole frames in the data
    qint64 durationMs = 0; // frames / sampleRate, in milliseconds, rounded down
};

// A strict reader of WAV headers. It accepts a RIFF/WAVE file with an
// uncompressed PCM format (plain, or the extensible header with a PCM
// subformat), 8, 16, 24 or 32 bits, at least one channel and a non-zero
// sample rate, and a non-empty data chunk that lies wholly inside the file,
// after the format chunk. Everything else is refused with a tk::Exception
// whose message names the file and says in plain words what is wrong.
//
// Only the chunk headers and the format chunk are read; every size in the
// file is checked against the file's length before anything is read.
namespace WavFile {

// Reads the header of the file `fileName`, as given (relative to the
// current directory if it is relative).
WavFormat read(const QString& fileName);

// Reads the header from `bytes`, the whole content of a file; `fileName` is
// the name the messages use.
WavFormat parse(QByteArrayView bytes, const QString& fileName);

// Reads the header from an open, random-access device holding the whole
// file.
WavFormat parse(QIODevice& device, const QString& fileName);

} // namespace WavFile

} // namespace tk

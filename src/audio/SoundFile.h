// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

struct sf_private_tag; // libsndfile's SNDFILE

namespace audio {

// What an open sound file holds.
struct SoundFormat {
    int channels = 0;
    int sampleRate = 0;    // frames per second
    qint64 frames = 0;     // at least 1
    qint64 durationMs = 0; // frames / sampleRate, in milliseconds, rounded down
};

// A WAV file, decoded by libsndfile: RIFF/WAVE, the extensible header and
// RF64; integer samples of 8 to 32 bits, 32- and 64-bit floating point,
// u-law, A-law, IMA and MS ADPCM, GSM 6.10; headers whose sizes are unknown
// (a recorder writing to a pipe) or disagree with the file.
//
// open() is strict and synchronous. It refuses, with a tk::Exception whose
// message names the file and says in plain words what is wrong:
// - anything that is not a regular file once symbolic links are followed
//   (a folder, a named pipe, a device, a socket), before opening it, so
//   that the open can never block;
// - files that are not WAV files, even ones libsndfile reads (FLAC, Ogg);
// - WAV files that libsndfile cannot read;
// - sound the output cannot play as given: fewer than 1,000 or more than
//   384,000 frames a second, more than 8 channels, no frames at all.
//
// The file stays open until the object is destroyed, so removing or
// renaming it afterwards changes nothing. Reading is not thread-safe: one
// thread at a time.
class SoundFile {
    Q_DECLARE_TR_FUNCTIONS(audio::SoundFile)

public:
    static constexpr int kMinRate = 1000;
    static constexpr int kMaxRate = 384000;
    static constexpr int kMaxChannels = 8;

    static std::unique_ptr<SoundFile> open(const QString& fileName);
    // The message of a refusal: "The sound file "<name>" cannot be played:
    // <reason>."
    static QString refusal(const QString& fileName, const QString& reason);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    const QString& fileName() const { return m_fileName; }
    const SoundFormat& format() const { return m_format; }

    // The next read starts at `frame` (0 to frames). For encodings that
    // cannot seek (GSM), the file is decoded again from its start.
    bool seek(qint64 frame);
    // Reads up to `frames` frames of interleaved samples, full scale ±1.
    // Returns how many it read: fewer at the end of the sound, or where the
    // file turns out to be damaged or cut short.
    qint64 read(float* out, qint64 frames);
    // The same as 16-bit integer samples, full scale ±32767, rounded and
    // clipped.
    qint64 read(qint16* out, qint64 frames);

private:
    SoundFile(QString fileName, int fd, sf_private_tag* file, const SoundFormat& format,
              bool seekable);

    QString m_fileName;
    int m_fd;
    sf_private_tag* m_file;
    SoundFormat m_format;
    bool m_seekable;
};

} // namespace audio

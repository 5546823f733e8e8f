// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Builders for WAV files, good and broken, made byte by byte so that every
// field can be set to what a test needs.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <optional>

namespace wav {

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk with its body, padded to an even length; `size` replaces the
// size field.
inline QByteArray chunk(const char* id, const QByteArray& body, std::optional<quint32> size = {})
{
    QByteArray c = QByteArray(id, 4) + le32(size.value_or(quint32(body.size()))) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// The 16-byte body of a format chunk with a consistent block size and byte
// rate.
inline QByteArray fmtBody(quint16 code, quint16 channels, quint32 rate, quint16 bits)
{
    const auto block = quint16(channels * (bits / 8));
    return le16(code) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(bits);
}

// The 40-byte body of an extensible format chunk with subformat `sub`.
inline QByteArray fmtExtensibleBody(quint16 sub, quint16 channels, quint32 rate, quint16 bits)
{
    static const char tail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(0) + le16(sub)
        + QByteArray(tail, 14);
}

// A RIFF file around `chunks`; `size` replaces the RIFF size field.
inline QByteArray riff(const QByteArray& chunks, const char* form = "WAVE",
                       std::optional<quint32> size = {})
{
    return "RIFF" + le32(size.value_or(quint32(4 + chunks.size()))) + QByteArray(form, 4) + chunks;
}

// Samples of a quiet 440 Hz tone, `ms` long.
inline QByteArray samples(quint16 channels, quint32 rate, quint16 bits, int ms)
{
    const qint64 frames = qint64(rate) * ms / 1000;
    QByteArray data;
    data.reserve(int(frames * channels * (bits / 8)));
    for (qint64 i = 0; i < frames; ++i) {
        const double v = 0.2 * std::sin(2 * std::numbers::pi * 440.0 * double(i) / rate);
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                data += char(quint8(128 + int(v * 127)));
            else if (bits == 16)
                data += le16(quint16(qint16(v * 32767)));
            else if (bits == 24)
                data += le32(quint32(qint32(v * 8388607))).left(3);
            else
                data += le32(quint32(qint32(v * 2147483647.0)));
        }
    }
    return data;
}

// A complete, valid PCM file.
inline QByteArray tone(quint16 channels, quint32 rate, quint16 bits, int ms)
{
    return riff(chunk("fmt ", fmtBody(1, channels, rate, bits))
                + chunk("data", samples(channels, rate, bits, ms)));
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace wav

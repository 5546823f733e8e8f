// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The file formats the generator writes. Every writer creates missing folders
// and throws std::runtime_error when a file cannot be written.
namespace artgen::writers {

// Baseline JPEG, YCbCr with 4:2:0 subsampling and the standard example
// tables scaled to `quality` (Qt's writer, which uses libjpeg's defaults).
void jpeg(const QString& path, const QImage& image, int quality);

// A picture with transparency is drawn premultiplied
// (Format_ARGB32_Premultiplied), where painting is exact integer arithmetic,
// and turned into the file's straight colours here.
void png(const QString& path, const QImage& image);

void bytes(const QString& path, const QByteArray& data);

// A 16-colour icon: one 32 x 32 image, 4 bits a pixel, with a 1-bit mask.
struct Icon16 {
    std::array<QRgb, 16> palette{};
    std::array<std::uint8_t, std::size_t{32} * 32>
        index{}; // palette index per pixel, rows top down
    std::array<bool, std::size_t{32} * 32> transparent{};
};
QByteArray ico(const Icon16& icon);

// 16-bit PCM wave file; samples interleaved if there is more than one channel.
QByteArray wav(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

} // namespace artgen::writers

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Writers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <algorithm>
#include <stdexcept>

namespace artgen::writers {

namespace {

void makeFolder(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        throw std::runtime_error("cannot create the folder " + dir.toStdString());
}

void put16(QByteArray& out, std::uint32_t v)
{
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray& out, std::uint32_t v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

void writeImage(const QString& path, const QImage& image, const QByteArray& format, int quality)
{
    makeFolder(path);
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": "
                                 + writer.errorString().toStdString());
}

} // namespace

void jpeg(const QString& path, const QImage& image, int quality)
{
    writeImage(path, image.convertToFormat(QImage::Format_RGB32), "jpeg", quality);
}

void png(const QString& path, const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        writeImage(path, image, "png", -1);
        return;
    }
    // PNG keeps colours not multiplied by their alpha. Qt's own conversion
    // divides by the alpha with the processor's approximate reciprocal
    // (SSE4.1), which rounds some colours of half-transparent pixels one
    // step apart on different processors; this division is exact everywhere.
    QImage straight(image.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(in[x]);
            const auto divide = [a](int c) { return std::min(255, (c * 255 + a / 2) / a); };
            out[x] = a == 0
                ? qRgba(0, 0, 0, 0)
                : qRgba(divide(qRed(in[x])), divide(qGreen(in[x])), divide(qBlue(in[x])), a);
        }
    }
    writeImage(path, straight, "png", -1);
}

void bytes(const QString& path, const QByteArray& data)
{
    makeFolder(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray ico(const Icon16& icon)
{
    constexpr int side = 32;
    constexpr int xorRow = side / 2;               // 4 bits a pixel, already a multiple of 4 bytes
    constexpr int andRow = ((side + 31) / 32) * 4; // 1 bit a pixel, padded to 32 bits
    constexpr int header = 40;
    constexpr int image = header + 16 * 4 + xorRow * side + andRow * side;

    QByteArray out;
    // ICONDIR
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, 1); // one image
    // ICONDIRENTRY
    out.append(static_cast<char>(side));
    out.append(static_cast<char>(side));
    out.append(static_cast<char>(16)); // colours in the palette
    out.append(static_cast<char>(0));
    put16(out, 1); // planes
    put16(out, 4); // bits a pixel
    put32(out, image);
    put32(out, 6 + 16); // offset of the image
    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    put32(out, header);
    put32(out, side);
    put32(out, side * 2);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0); // BI_RGB
    put32(out, xorRow * side + andRow * side);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0); // every colour of a 4-bit palette
    put32(out, 0);
    for (const QRgb c : icon.palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append(static_cast<char>(0));
    }
    // Colour bitmap, bottom row first; transparent pixels are black there.
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; x += 2) {
            auto at = [&](int px) {
                const int i = y * side + px;
                return icon.transparent[i] ? 0 : (icon.index[i] & 0x0f);
            };
            out.append(static_cast<char>((at(x) << 4) | at(x + 1)));
        }
    }
    // Mask, bottom row first: a set bit lets the background through.
    for (int y = side - 1; y >= 0; --y) {
        for (int b = 0; b < andRow; ++b) {
            int bits = 0;
            for (int i = 0; i < 8; ++i) {
                const int x = b * 8 + i;
                if (x < side && icon.transparent[y * side + x])
                    bits |= 0x80 >> i;
            }
            out.append(static_cast<char>(bits));
        }
    }
    return out;
}

QByteArray wav(const std::vector<std::int16_t>& samples, int sampleRate, int channels)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, static_cast<std::uint32_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2)); // bytes a second
    put16(out, static_cast<std::uint32_t>(channels * 2));              // bytes a frame
    put16(out, 16);
    out.append("data", 4);
    put32(out, dataBytes);
    for (const std::int16_t s : samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

} // namespace artgen::writers

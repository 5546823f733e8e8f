// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QString>

// The pictures are compiled into the game's static library; a reference to
// the resource's initialiser keeps the linker from dropping it.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace art {

namespace {

// Whether the screens are dense enough for the pictures drawn at twice
// their size: at a device pixel ratio above 1 (1.5 as well, where the
// larger picture is scaled down as it is drawn, more smoothly than the
// smaller one would be scaled up).
bool dense()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

// A picture of the resources, decoded once; the controls it is assigned to
// share it (QImage copies on write, and nothing writes to these).
QImage resource(const QString& file, qreal ratio = 1.0)
{
    static const bool ready = (initPictures(), true);
    Q_UNUSED(ready);
    static QHash<QString, QImage> decoded;
    auto it = decoded.find(file);
    if (it == decoded.end()) {
        QImage image(QStringLiteral(":/pictures/") + file);
        // Drawn at its own size, a picture at twice the size shows each of
        // its pixels as one device pixel.
        image.setDevicePixelRatio(ratio);
        it = decoded.insert(file, image);
    }
    return *it;
}

// The design's icon: one 32 x 32 picture of 16 colours with a mask of the
// pixels the background shows through, decoded straight into a picture with
// alpha. Qt's reader applies the mask with QImage::setAlphaChannel, which
// builds a colour-transfer table first: most of the icon's decoding time.
// Null when the file is not laid out so.
QImage icoPicture(const QString& file)
{
    static const bool ready = (initPictures(), true);
    Q_UNUSED(ready);
    QFile ico(QStringLiteral(":/pictures/") + file);
    if (!ico.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = ico.readAll();
    constexpr int side = 32;
    constexpr qsizetype colours = 16;
    constexpr qsizetype colourRow = side / 2; // 4 bits a pixel
    constexpr qsizetype maskRow = side / 8;   // 1 bit a pixel
    const auto byte = [&](qsizetype at) { return quint8(bytes[at]); };
    const auto word = [&](qsizetype at) { return byte(at) | byte(at + 1) << 8; };
    constexpr qsizetype entry = 6; // after the ICONDIR
    if (bytes.size() < entry + 16 || byte(entry) != side || byte(entry + 1) != side
        || word(entry + 6) != 4)
        return {};
    const qsizetype palette = word(entry + 12) + 40; // after the BITMAPINFOHEADER
    const qsizetype colourBits = palette + colours * 4;
    const qsizetype maskBits = colourBits + colourRow * side;
    if (bytes.size() < maskBits + maskRow * side)
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y) {
        const int row = side - 1 - y; // bottom row first
        for (int x = 0; x < side; ++x) {
            const bool through = byte(maskBits + row * maskRow + x / 8) & (0x80 >> (x % 8));
            const qsizetype index =
                (byte(colourBits + row * colourRow + x / 2) >> (x % 2 ? 0 : 4)) & 0x0f;
            const qsizetype c = palette + index * 4; // blue, green, red
            image.setPixel(x, y, through ? 0 : qRgb(byte(c + 2), byte(c + 1), byte(c)));
        }
    }
    return image;
}

// `base` + ".jpg", or `base` + "@2x.jpg" on dense screens.
QImage load(const QString& base)
{
    if (dense())
        return resource(base + QStringLiteral("@2x.jpg"), 2.0);
    return resource(base + QStringLiteral(".jpg"));
}

} // namespace

QImage titlePicture()
{
    return load(QStringLiteral("title"));
}

QImage numberFace(int k)
{
    return load(QStringLiteral("face%1").arg(k, 2, 10, QLatin1Char('0')));
}

QImage musicLogo()
{
    return load(QStringLiteral("logo"));
}

QIcon windowIcon()
{
    // Made once and shared. Under X11, an icon made afresh for each new
    // game window stayed in memory after the window had gone: 16 kB a
    // game, 8 MiB over the growth benchmark's 500 games. Never destroyed:
    // a pixmap must not outlive the application object.
    static const QIcon* const icon = [] {
        // Every size, whatever the screens: Qt hands the window manager
        // every size an icon has, and it picks the one that fits where it
        // draws it, so a title bar's 16 pixels get the face set for 16
        // pixels rather than the 32-pixel one shrunk. 16 to 64 pixels, and
        // twice those sizes for dense screens.
        auto* made = new QIcon(QPixmap::fromImage(icoPicture(QStringLiteral("mnemora.ico"))));
        made->addPixmap(QPixmap::fromImage(resource(QStringLiteral("mnemora@2x.png"))));
        for (const int size : {16, 22, 24, 44, 48, 96, 128})
            made->addPixmap(
                QPixmap::fromImage(resource(QStringLiteral("mnemora%1.png").arg(size))));
        return made;
    }();
    return *icon;
}

} // namespace art

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The stored pictures and the music file, read from the committed files:
// JPEG structure and quantisation, sizes, the title's colour, the faces, the
// icon's format and the WAV format.
#include <QFile>
#include <QImage>
#include <QTest>

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

const QString AssetsDir = QStringLiteral(MNEMORA_ASSETS_DIR);

QByteArray readAll(const QString& relative)
{
    QFile file(AssetsDir + QLatin1Char('/') + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

int u8(const QByteArray& b, qsizetype i)
{
    return static_cast<unsigned char>(b.at(i));
}
int be16(const QByteArray& b, qsizetype i)
{
    return (u8(b, i) << 8) | u8(b, i + 1);
}
std::uint32_t le16(const QByteArray& b, qsizetype i)
{
    return static_cast<std::uint32_t>(u8(b, i) | (u8(b, i + 1) << 8));
}
std::uint32_t le32(const QByteArray& b, qsizetype i)
{
    return le16(b, i) | (le16(b, i + 2) << 16);
}

// --- JPEG ---------------------------------------------------------------

struct Component {
    int id = 0;
    int sampling = 0; // high nibble horizontal, low nibble vertical
    int table = 0;
};

struct JpegHeader {
    QList<int> frameMarkers; // every SOFn seen
    int precision = 0;
    int width = 0;
    int height = 0;
    QList<Component> components;
    std::array<std::optional<std::array<int, 64>>, 4> tables; // in zigzag order
    bool scanFound = false;
};

// Walks the marker segments up to the first scan.
JpegHeader parseJpeg(const QByteArray& b)
{
    JpegHeader h;
    if (b.size() < 4 || u8(b, 0) != 0xFF || u8(b, 1) != 0xD8)
        return h;
    qsizetype i = 2;
    while (i + 4 <= b.size()) {
        if (u8(b, i) != 0xFF)
            return h;
        const int marker = u8(b, i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        const int length = be16(b, i + 2);
        const qsizetype body = i + 4;
        if (body + length - 2 > b.size())
            return h;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC) {
            h.frameMarkers.append(marker);
            h.precision = u8(b, body);
            h.height = be16(b, body + 1);
            h.width = be16(b, body + 3);
            const int n = u8(b, body + 5);
            for (qsizetype c = 0; c < n; ++c)
                h.components.append(
                    {u8(b, body + 6 + 3 * c), u8(b, body + 7 + 3 * c), u8(b, body + 8 + 3 * c)});
        } else if (marker == 0xDB) {
            qsizetype p = body;
            while (p < body + length - 2) {
                const int pq = u8(b, p) >> 4;
                const int tq = u8(b, p) & 0x0F;
                std::array<int, 64> table{};
                for (qsizetype k = 0; k < 64; ++k)
                    table[std::size_t(k)] = pq == 0 ? u8(b, p + 1 + k) : be16(b, p + 1 + 2 * k);
                if (tq < 4)
                    h.tables[tq] = table;
                p += 1 + 64 * (pq == 0 ? 1 : 2);
            }
        } else if (marker == 0xDA) {
            h.scanFound = true;
            return h;
        }
        i = body + length - 2;
    }
    return h;
}

// Position in natural (row-major) order of each coefficient in zigzag order.
constexpr std::array<int, 64> Zigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
};

// The example tables of the JPEG standard (Annex K), natural order.
constexpr std::array<int, 64> AnnexKLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99,
};
constexpr std::array<int, 64> AnnexKChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
};

// An Annex K table scaled to a quality on the usual 1..100 scale, in zigzag
// order as a file stores it.
std::array<int, 64> scaledTable(const std::array<int, 64>& base, int quality)
{
    const int factor = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> out{};
    for (int k = 0; k < 64; ++k)
        out[k] = std::clamp((base[Zigzag[k]] * factor + 50) / 100, 1, 255);
    return out;
}

struct FaceFile {
    const char* file;
    int width;
    int height;
};

constexpr FaceFile FaceFiles[27] = {
    {"face01.jpg", 85, 98},   {"face02.jpg", 83, 92},   {"face03.jpg", 81, 96},
    {"face04.jpg", 86, 100},  {"face05.jpg", 88, 96},   {"face06.jpg", 91, 93},
    {"face07.jpg", 91, 95},   {"face08.jpg", 92, 93},   {"face09.jpg", 90, 94},
    {"face10.jpg", 95, 98},   {"face11.jpg", 103, 104}, {"face12.jpg", 112, 105},
    {"face13.jpg", 118, 109}, {"face14.jpg", 123, 114}, {"face15.jpg", 124, 118},
    {"face16.jpg", 114, 106}, {"face17.jpg", 118, 114}, {"face18.jpg", 120, 107},
    {"face19.jpg", 125, 116}, {"face20.jpg", 135, 119}, {"face21.jpg", 129, 132},
    {"face22.jpg", 106, 98},  {"face23.jpg", 114, 107}, {"face24.jpg", 116, 105},
    {"face25.jpg", 126, 108}, {"face26.jpg", 128, 115}, {"face27.jpg", 136, 137},
};

QImage picture(const QString& name)
{
    return QImage(AssetsDir + QStringLiteral("/pictures/") + name)
        .convertToFormat(QImage::Format_RGB32);
}

// --- ICO ----------------------------------------------------------------

constexpr std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void jpegFormat_data();
    void jpegFormat();
    void titleMeanColour();
    void facesDistinctAndFilled();
    void facesWholeWithinAMargin_data();
    void facesWholeWithinAMargin();
    void numeralsOfOneHeight();
    void icon();
    void twiceTheSizeIsTheSamePicture_data();
    void twiceTheSizeIsTheSamePicture();
    void music();
};

void TestAssets::jpegFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("quality");
    QTest::newRow("title") << QStringLiteral("title.jpg") << 563 << 280 << 75;
    for (const FaceFile& face : FaceFiles)
        QTest::newRow(face.file) << QString::fromLatin1(face.file) << face.width << face.height
                                 << 75;
    QTest::newRow("logo") << QStringLiteral("logo.jpg") << 121 << 61 << 85;
    // The same pictures at twice the size, for dense screens, in the same format.
    QTest::newRow("title@2x") << QStringLiteral("title@2x.jpg") << 2 * 563 << 2 * 280 << 75;
    for (const FaceFile& face : FaceFiles) {
        const QString file =
            QString::fromLatin1(face.file).replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg"));
        QTest::newRow(qPrintable(file)) << file << 2 * face.width << 2 * face.height << 75;
    }
    QTest::newRow("logo@2x") << QStringLiteral("logo@2x.jpg") << 2 * 121 << 2 * 61 << 85;
}

void TestAssets::jpegFormat()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, quality);

    const QByteArray bytes = readAll(QStringLiteral("pictures/") + file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file));
    const JpegHeader h = parseJpeg(bytes);
    QVERIFY(h.scanFound);
    // One frame, and it is baseline DCT (SOF0), 8 bits.
    QCOMPARE(h.frameMarkers, QList<int>{0xC0});
    QCOMPARE(h.precision, 8);
    QCOMPARE(h.width, width);
    QCOMPARE(h.height, height);
    // Y at 2 x 2, Cb and Cr at 1 x 1: 4:2:0. Y uses table 0, the colour
    // components table 1.
    QCOMPARE(h.components.size(), 3);
    QCOMPARE(h.components[0].sampling, 0x22);
    QCOMPARE(h.components[1].sampling, 0x11);
    QCOMPARE(h.components[2].sampling, 0x11);
    QCOMPARE(h.components[0].table, 0);
    QCOMPARE(h.components[1].table, 1);
    QCOMPARE(h.components[2].table, 1);
    QVERIFY(h.tables[0].has_value());
    QVERIFY(h.tables[1].has_value());
    QCOMPARE(*h.tables[0], scaledTable(AnnexKLuminance, quality));
    QCOMPARE(*h.tables[1], scaledTable(AnnexKChrominance, quality));

    // And it decodes to a picture of that size.
    QCOMPARE(picture(file).size(), QSize(width, height));
}

void TestAssets::titleMeanColour()
{
    const QImage title = picture(QStringLiteral("title.jpg"));
    QVERIFY(!title.isNull());
    double r = 0;
    double g = 0;
    double b = 0;
    for (int y = 0; y < title.height(); ++y) {
        for (int x = 0; x < title.width(); ++x) {
            const QRgb p = title.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    }
    const double n = double(title.width()) * title.height();
    const double tolerance = 3.0;
    QVERIFY2(std::fabs(r / n - 191) <= tolerance, qPrintable(QString::number(r / n)));
    QVERIFY2(std::fabs(g / n - 136) <= tolerance, qPrintable(QString::number(g / n)));
    QVERIFY2(std::fabs(b / n - 135) <= tolerance, qPrintable(QString::number(b / n)));
}

void TestAssets::facesDistinctAndFilled()
{
    // As the board shows them: stretched to 80 x 80.
    QList<QImage> boxes;
    for (const FaceFile& entry : FaceFiles) {
        const QImage face = picture(QString::fromLatin1(entry.file));
        QVERIFY2(!face.isNull(), entry.file);

        // A figure on pure white that fills most of the picture: the corners
        // are white, and what is not white spans most of either side.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(face.width() - 1, 0), QPoint(0, face.height() - 1)}) {
            QVERIFY2(qGray(face.pixel(corner)) >= 248, entry.file);
        }
        int left = face.width();
        int right = -1;
        int top = face.height();
        int bottom = -1;
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (qGray(face.pixel(x, y)) < 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY2(right - left + 1 >= face.width() * 3 / 4, entry.file);
        QVERIFY2(bottom - top + 1 >= face.height() * 3 / 4, entry.file);

        boxes.append(face.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    // No two faces look alike on the board.
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            double diff = 0;
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 80; ++x)
                    diff += std::abs(qGray(boxes[i].pixel(x, y)) - qGray(boxes[j].pixel(x, y)));
            diff /= 80.0 * 80.0;
            QVERIFY2(diff > 8.0,
                     qPrintable(QStringLiteral("faces %1 and %2 differ by only %3")
                                    .arg(i + 1)
                                    .arg(j + 1)
                                    .arg(diff)));
        }
    }
}

void TestAssets::facesWholeWithinAMargin_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("margin");
    for (const FaceFile& face : FaceFiles) {
        const QString file = QString::fromLatin1(face.file);
        QString twice = file;
        twice.replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg"));
        QTest::newRow(face.file) << file << 2;
        QTest::newRow(qPrintable(twice)) << twice << 4;
    }
}

// The figure and its shadow lie whole inside the picture: a band of plain
// white runs round every side, so nothing is cut off by the picture's edge
// and the shadow has faded out before it.
void TestAssets::facesWholeWithinAMargin()
{
    QFETCH(QString, file);
    QFETCH(int, margin);
    const QImage face = picture(file);
    QVERIFY(!face.isNull());
    // White up to the ripples that the compression spreads from the
    // figure's edge a few pixels in (they stay above grey 228, while the
    // shadow that ran into the edge was 193 to 201), and white on average
    // along every side.
    int darkest = 255;
    QPoint where;
    double sides[4] = {};
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const int grey = qGray(face.pixel(x, y));
            const bool in[4] = {x < margin, y < margin, x >= face.width() - margin,
                                y >= face.height() - margin};
            for (int side = 0; side < 4; ++side)
                sides[side] += in[side] ? grey : 0;
            if ((in[0] || in[1] || in[2] || in[3]) && grey < darkest) {
                darkest = grey;
                where = QPoint(x, y);
            }
        }
    }
    QVERIFY2(
        darkest >= 228,
        qPrintable(QStringLiteral("grey %1 at %2, %3").arg(darkest).arg(where.x()).arg(where.y())));
    for (int side = 0; side < 4; ++side) {
        const double mean = sides[side] / (margin * (side % 2 ? face.width() : face.height()));
        QVERIFY2(mean >= 250.0,
                 qPrintable(QStringLiteral("side %1: mean grey %2").arg(side).arg(mean)));
    }
}

// On the board every face is stretched to the same box, so the numerals
// look the same size only if each stands the same share of its picture's
// height: 10 looking smaller than 9 would be a clue of its own.
void TestAssets::numeralsOfOneHeight()
{
    double lowest = 1.0;
    double highest = 0.0;
    for (const FaceFile& entry : FaceFiles) {
        const QImage face = picture(QString::fromLatin1(entry.file));
        // The wood's rows: well darker than the background, and not just
        // the shadow's grey (which is neutral, the wood is yellow).
        int top = face.height();
        int bottom = -1;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QRgb p = face.pixel(x, y);
                if (qRed(p) - qBlue(p) > 20) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        const double share = double(bottom - top + 1) / face.height();
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
    }
    qInfo("numeral heights %.3f to %.3f of the picture", lowest, highest);
    // Round digits rise a little above flat ones, as type does.
    QVERIFY2(highest - lowest <= 0.05,
             qPrintable(QStringLiteral("%1 to %2").arg(lowest).arg(highest)));
    QVERIFY(lowest >= 0.75);
}

void TestAssets::icon()
{
    const QByteArray b = readAll(QStringLiteral("pictures/mnemora.ico"));
    QVERIFY(b.size() >= 22 + 40);
    // One icon image, 32 x 32, 16 colours, 4 bits a pixel.
    QCOMPARE(le16(b, 0), 0u);
    QCOMPARE(le16(b, 2), 1u);
    QCOMPARE(le16(b, 4), 1u);
    QCOMPARE(u8(b, 6), 32);
    QCOMPARE(u8(b, 7), 32);
    QCOMPARE(u8(b, 8), 16);
    QCOMPARE(le16(b, 12), 4u);
    const std::uint32_t size = le32(b, 14);
    const std::uint32_t offset = le32(b, 18);
    QCOMPARE(qsizetype(offset + size), b.size());

    // The bitmap: colour bitmap and mask stacked, so twice the height.
    const qsizetype bmp = offset;
    QCOMPARE(le32(b, bmp), 40u);
    QCOMPARE(le32(b, bmp + 4), 32u);
    QCOMPARE(le32(b, bmp + 8), 64u);
    QCOMPARE(le16(b, bmp + 14), 4u);
    QCOMPARE(le32(b, bmp + 16), 0u); // uncompressed
    const qsizetype palette = bmp + 40;
    for (qsizetype i = 0; i < 16; ++i) {
        const QRgb c =
            qRgb(u8(b, palette + 4 * i + 2), u8(b, palette + 4 * i + 1), u8(b, palette + 4 * i));
        QCOMPARE(c, StandardPalette[std::size_t(i)]);
    }
    const qsizetype colours = palette + 64;              // 16 bytes a row, bottom row first
    const qsizetype mask = colours + qsizetype(16) * 32; // 4 bytes a row, bottom row first
    QCOMPARE(mask + qsizetype(4) * 32, b.size());
    auto index = [&](int x, int y) {
        const int v = u8(b, colours + qsizetype(31 - y) * 16 + x / 2);
        return x % 2 ? v & 0x0F : v >> 4;
    };
    auto transparent = [&](int x, int y) {
        return (u8(b, mask + qsizetype(31 - y) * 4 + x / 8) & (0x80 >> (x % 8))) != 0;
    };

    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QVERIFY(transparent(corner.x(), corner.y()));
    QVERIFY(!transparent(16, 16));
    QCOMPARE(StandardPalette[std::size_t(index(16, 16))], qRgb(255, 255, 0));

    // Only yellow, black and red are drawn, and each of them is.
    QSet<QRgb> used;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!transparent(x, y))
                used.insert(StandardPalette[std::size_t(index(x, y))]);
    QCOMPARE(used, (QSet<QRgb>{qRgb(255, 255, 0), qRgb(0, 0, 0), qRgb(255, 0, 0)}));

    // Qt reads it the same way (the windows take their icon from it).
    const QImage image(AssetsDir + QStringLiteral("/pictures/mnemora.ico"));
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(image.pixel(16, 16), qRgb(255, 255, 0));
}

// Scaled down to half, each picture drawn at twice the size comes out
// close to the picture at its own size: the same drawing with more pixels.
void TestAssets::twiceTheSizeIsTheSamePicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("twice");
    QTest::addColumn<bool>("same");
    QTest::newRow("title") << "title.jpg"
                           << "title@2x.jpg" << true;
    for (const FaceFile& face : FaceFiles) {
        const QString file = QString::fromLatin1(face.file);
        QString twice = file;
        twice.replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg"));
        QTest::newRow(face.file) << file << twice << true;
    }
    QTest::newRow("logo") << "logo.jpg"
                          << "logo@2x.jpg" << true;
    QTest::newRow("icon") << "mnemora.ico"
                          << "mnemora@2x.png" << true;
    // What the measure tells apart: two numerals of much the same size.
    QTest::newRow("face 6 is not face 9") << "face06.jpg"
                                          << "face09@2x.jpg" << false;
}

void TestAssets::twiceTheSizeIsTheSamePicture()
{
    QFETCH(QString, file);
    QFETCH(QString, twice);
    QFETCH(bool, same);
    const QImage one = picture(file).convertToFormat(QImage::Format_ARGB32);
    const QImage two = picture(twice).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!one.isNull() && !two.isNull());
    if (same)
        QCOMPARE(two.size(), one.size() * 2);
    const QImage half = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The mean difference of the colour channels, transparent pixels
    // counting as black.
    double sum = 0.0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = qPremultiply(one.pixel(x, y));
            const QRgb b = qPremultiply(half.pixel(x, y));
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                + std::abs(qBlue(a) - qBlue(b));
        }
    }
    const double mean = sum / (3.0 * one.width() * one.height());
    // Measured: 3 to 5 for the faces and the logo, 8 for the title's fine
    // veins and the icon's smooth edges; 31 between two different faces.
    QVERIFY2((mean < 12.0) == same, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
}

void TestAssets::music()
{
    const QByteArray b = readAll(QStringLiteral("music1.wav"));
    QVERIFY(b.size() >= 44);
    // About 2.5 minutes of 16-bit mono at 22.05 kHz is 6.3 MiB.
    QVERIFY2(b.size() <= qsizetype(8) * 1024 * 1024,
             "the music should stay within a few megabytes");
    QCOMPARE(b.left(4), QByteArray("RIFF"));
    QCOMPARE(qsizetype(le32(b, 4)) + 8, b.size());
    QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));

    // Walk the chunks for "fmt " and "data".
    qsizetype fmt = -1;
    qsizetype data = -1;
    std::uint32_t dataSize = 0;
    for (qsizetype p = 12; p + 8 <= b.size();) {
        const QByteArray id = b.mid(p, 4);
        const std::uint32_t len = le32(b, p + 4);
        if (id == "fmt ")
            fmt = p + 8;
        if (id == "data") {
            data = p + 8;
            dataSize = len;
        }
        p += 8 + len + (len & 1);
    }
    QVERIFY(fmt > 0);
    QVERIFY(data > 0);
    QVERIFY(data + qsizetype(dataSize) <= b.size());

    const std::uint32_t format = le16(b, fmt);
    const std::uint32_t channels = le16(b, fmt + 2);
    const std::uint32_t rate = le32(b, fmt + 4);
    const std::uint32_t byteRate = le32(b, fmt + 8);
    const std::uint32_t blockAlign = le16(b, fmt + 12);
    const std::uint32_t bits = le16(b, fmt + 14);
    QCOMPARE(format, 1u); // PCM
    QCOMPARE(bits, 16u);
    QVERIFY(channels == 1 || channels == 2);
    QVERIFY(rate == 22050 || rate == 44100);
    QCOMPARE(blockAlign, channels * 2);
    QCOMPARE(byteRate, rate * blockAlign);
    QCOMPARE(dataSize % blockAlign, 0u);

    const double seconds = double(dataSize) / byteRate;
    // Long enough that the 150-second replay tick starts it again after a
    // breath, short enough that the tick finds it ended (tst_piece).
    QVERIFY2(seconds >= 148.0 && seconds <= 148.1, qPrintable(QString::number(seconds)));

    // Not clipped, not silent, and it starts and ends at silence so that the
    // repeat does not click.
    int loudest = 0;
    const qsizetype samples = dataSize / 2;
    for (qsizetype i = 0; i < samples; ++i)
        loudest = std::max(loudest, std::abs(int(std::int16_t(le16(b, data + 2 * i)))));
    QVERIFY2(loudest < 32767, "the music clips");
    QVERIFY2(loudest > 8000, "the music is nearly silent");
    for (const qsizetype i : {qsizetype(0), samples - 1})
        QVERIFY(std::abs(int(std::int16_t(le16(b, data + 2 * i)))) < 64);
}

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"

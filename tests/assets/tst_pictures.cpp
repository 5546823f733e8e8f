// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program takes its pictures from its own resources: with an empty
// working folder, what the picture functions return is the committed
// pictures, and the resources hold those files byte for byte. Run at
// scale factors 1, 1.5 and 2: on dense screens the pictures come at twice
// their size with a device pixel ratio of 2, drawn at the same size.
#include "art/Pictures.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

const QString AssetsDir = QStringLiteral(MNEMORA_ASSETS_DIR);

QImage decoded(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using PictureSource = std::function<QImage()>;
Q_DECLARE_METATYPE(PictureSource)

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fromResources_data();
    void fromResources();
    void windowIcon();
    void smallIconsSetPixelByPixel_data();
    void smallIconsSetPixelByPixel();

private:
    QTemporaryDir empty_;
    QString previous_;
};

void TestPictures::initTestCase()
{
    QVERIFY(empty_.isValid());
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty_.path()));
}

void TestPictures::cleanupTestCase()
{
    QDir::setCurrent(previous_);
}

void TestPictures::fromResources_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureSource>("source");
    QTest::newRow("title") << QStringLiteral("title.jpg") << PictureSource(art::titlePicture);
    for (int k = 1; k <= 27; ++k) {
        const QString name = QStringLiteral("face%1.jpg").arg(k, 2, 10, QLatin1Char('0'));
        QTest::newRow(qPrintable(name))
            << name << PictureSource([k] { return art::numberFace(k); });
    }
    QTest::newRow("logo") << QStringLiteral("logo.jpg") << PictureSource(art::musicLogo);
}

void TestPictures::fromResources()
{
    QFETCH(QString, file);
    QFETCH(PictureSource, source);

    for (const QString& name :
         {file, QString(file).replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg"))}) {
        const QString resource = QStringLiteral(":/pictures/") + name;
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
        QCOMPARE(bytesOf(resource), bytesOf(AssetsDir + QStringLiteral("/pictures/") + name));
    }

    const bool dense = qApp->devicePixelRatio() > 1.0;
    QString expected = file;
    if (dense)
        expected.replace(QLatin1String(".jpg"), QLatin1String("@2x.jpg"));
    const QImage committed = decoded(AssetsDir + QStringLiteral("/pictures/") + expected);
    const QImage picture = source();
    QCOMPARE(picture.devicePixelRatio(), dense ? 2.0 : 1.0);
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), committed.size());
    QVERIFY(shown == committed);
}

void TestPictures::windowIcon()
{
    const QString resource = QStringLiteral(":/pictures/mnemora.ico");
    QCOMPARE(bytesOf(resource), bytesOf(AssetsDir + QStringLiteral("/pictures/mnemora.ico")));
    QCOMPARE(bytesOf(QStringLiteral(":/pictures/mnemora@2x.png")),
             bytesOf(AssetsDir + QStringLiteral("/pictures/mnemora@2x.png")));
    const QIcon icon = art::windowIcon();
    QVERIFY(!icon.isNull());
    // Every size a title bar, task bar or switcher asks for, from 16 to 64
    // pixels, and twice those for dense screens.
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QList<QSize> wanted;
    for (const int n : {16, 22, 24, 32, 44, 48, 64, 96, 128})
        wanted << QSize(n, n);
    QCOMPARE(sizes, wanted);
    // At its own size, on a screen of ratio 1, the hand-set 16-colour icon.
    const QImage image = icon.pixmap(QSize(32, 32), 1.0).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
             QImage(AssetsDir + QStringLiteral("/pictures/mnemora.ico"))
                 .convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    // At twice the size, the one drawn for it.
    const QImage twice = icon.pixmap(QSize(32, 32), 2.0).toImage();
    QCOMPARE(twice.size(), QSize(64, 64));
    QCOMPARE(twice.convertToFormat(QImage::Format_ARGB32),
             QImage(AssetsDir + QStringLiteral("/pictures/mnemora@2x.png"))
                 .convertToFormat(QImage::Format_ARGB32));
}

void TestPictures::smallIconsSetPixelByPixel_data()
{
    QTest::addColumn<int>("size");
    for (const int n : {16, 22, 24, 32})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

// Up to 32 pixels the window icon is not a larger one shrunk (olive
// outline, grey eyes) but set for its size: every pixel opaque yellow,
// black or red, or transparent, with a one-pixel black outline round the
// face, and eyes and mouth in black and red.
void TestPictures::smallIconsSetPixelByPixel()
{
    QFETCH(int, size);
    const QImage image = art::windowIcon()
                             .pixmap(QSize(size, size), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb red = qRgb(255, 0, 0);
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && qAlpha(image.pixel(x, y)) == 255;
    };
    QMap<QRgb, int> count;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(x, y);
            if (!opaque(x, y)) {
                QVERIFY2(qAlpha(p) == 0, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                continue;
            }
            QVERIFY2(p == yellow || p == black || p == red,
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            ++count[p];
            const bool rim =
                !opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1);
            if (rim)
                QVERIFY2(p == black, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        }
    }
    QVERIFY(!opaque(0, 0) && !opaque(size - 1, size - 1));
    // A face: mostly yellow, with its features drawn.
    QVERIFY(count[yellow] > size * size / 2);
    QVERIFY(count[red] >= 2);
    QVERIFY(count[black] > 4 * size);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

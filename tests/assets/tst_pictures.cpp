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
#include <QTemporaryDir>
#include <QTest>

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
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(64, 64)}));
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

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

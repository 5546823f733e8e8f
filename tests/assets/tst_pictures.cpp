// The program takes its pictures from its own resources: with an empty
// working folder, what the picture functions return is the committed
// pictures, and the resources hold those files byte for byte.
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

    const QString committed = AssetsDir + QStringLiteral("/pictures/") + file;
    const QString resource = QStringLiteral(":/pictures/") + file;
    QVERIFY2(QFile::exists(resource), qPrintable(resource));
    QCOMPARE(bytesOf(resource), bytesOf(committed));

    const QImage shown = source().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), decoded(committed).size());
    QVERIFY(shown == decoded(committed));
}

void TestPictures::windowIcon()
{
    const QString resource = QStringLiteral(":/pictures/mnemora.ico");
    QCOMPARE(bytesOf(resource), bytesOf(AssetsDir + QStringLiteral("/pictures/mnemora.ico")));
    const QIcon icon = art::windowIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage();
    QCOMPARE(image.size(), QSize(32, 32));
    QCOMPARE(image.pixel(16, 16), qRgb(255, 255, 0));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

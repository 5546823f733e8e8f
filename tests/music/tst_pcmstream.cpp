// The samples that go to the sound output, read from the file as it is
// pulled.

#include "WavFixtures.h"

#include "toolkit/Exception.h"
#include "toolkit/PcmStream.h"
#include "toolkit/WavFile.h"

#include <QTemporaryDir>
#include <QTest>

using namespace wav;

// Each test writes a WAV into m_dir, reads its format with WavFile::read, hands both the path and
// that format to openFile, and then pulls bytes from the stream as a sound output would.
class TestPcmStream : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Every call writes to the same name, piece.wav, so a second call replaces the first file;
    // aFileThatChangedIsRefused relies on this to change the file behind a format it has already
    // read. If the write fails, qFatal ends the whole run.
    QString writeFile(const QByteArray& bytes)
    {
        QString path = m_dir.filePath(QStringLiteral("piece.wav"));
        if (!write(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Everything the stream gives from where it stands, in reads of the
    // size a sound output asks for.
    static QByteArray readAll(tk::PcmStream& stream)
    {
        QByteArray all;
        for (;;) {
            const QByteArray piece = stream.read(4096);
            // The first empty read is taken as the end of the samples.
            if (piece.isEmpty())
                return all;
            all += piece;
        }
    }

private slots:
    void theSamplesComeOutInTheOutputsFormat_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("outputBits");
        QTest::newRow("8-bit mono") << 1 << 8 << 8;
        QTest::newRow("16-bit stereo") << 2 << 16 << 16;
        // 24-bit samples come out as 32-bit ones; all other sizes keep their width.
        QTest::newRow("24-bit mono") << 1 << 24 << 32;
        QTest::newRow("24-bit stereo") << 2 << 24 << 32;
        QTest::newRow("32-bit stereo") << 2 << 32 << 32;
    }

    void theSamplesComeOutInTheOutputsFormat()
    {
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(int, outputBits);
        const QByteArray data = samples(quint16(channels), 8000, quint16(bits), 700);
        // A chunk the reader skips lies between the format and the samples.
        const QString path =
            writeFile(riff(chunk("fmt ", fmtBody(1, quint16(channels), 8000, quint16(bits)))
                           + chunk("LIST", "INFOx") + chunk("data", data)));
        tk::PcmStream stream;
        stream.openFile(path, tk::WavFile::read(path));

        const tk::SampleLayout layout = stream.layout();
        QCOMPARE(layout.sampleRate, 8000);
        QCOMPARE(layout.channels, channels);
        QCOMPARE(layout.bits, outputBits);

        QByteArray expected = data;
        if (bits == 24) {
            // Each sample becomes the high three bytes of a 32-bit one.
            expected.clear();
            for (qsizetype i = 0; i < data.size(); i += 3)
                expected += '\0' + data.mid(i, 3);
        }
        // Before any read, the stream reports the whole converted size, and after the last read it
        // reports zero.
        QCOMPARE(stream.bytesAvailable(), qint64(expected.size()));
        QCOMPARE(readAll(stream), expected);
        QVERIFY(stream.atEndOfPiece());
        QCOMPARE(stream.bytesAvailable(), qint64(0));
    }

    void aSeekStartsAtTheFrameOfThatTime_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<qint64>("frame");
        QTest::newRow("start") << qint64(0) << qint64(0);
        QTest::newRow("inside") << qint64(250) << qint64(2000);
        // 599 ms at 8000 frames a second is 599 × 8 = 4792 frames.
        QTest::newRow("last millisecond") << qint64(599) << qint64(4792);
        QTest::newRow("end") << qint64(600) << qint64(4800);
        // Times past the end stop at the last frame (4800, since 600 ms × 8 = 4800), and times
        // before zero go to the first frame.
        QTest::newRow("after the end") << qint64(90000) << qint64(4800);
        QTest::newRow("before the start") << qint64(-5) << qint64(0);
    }

    void aSeekStartsAtTheFrameOfThatTime()
    {
        QFETCH(qint64, ms);
        QFETCH(qint64, frame);
        const QByteArray data = samples(2, 8000, 16, 600);
        const QString path =
            writeFile(riff(chunk("fmt ", fmtBody(1, 2, 8000, 16)) + chunk("data", data)));
        tk::PcmStream stream;
        stream.openFile(path, tk::WavFile::read(path));
        // The stream is read to its end first, so the seek has to go back as well as forward.
        QVERIFY(!readAll(stream).isEmpty());
        stream.seekToMs(ms);
        // A frame is two 16-bit channels, 4 bytes, so the rest of the data starts at byte frame ×
        // 4.
        QCOMPARE(readAll(stream), data.mid(frame * 4));
    }

    // The file is read again when the sound starts; one that is gone or
    // different by then is refused.
    void aFileThatChangedIsRefused_data()
    {
        // The bytes the file holds when the stream opens it; an empty value means the file is
        // removed instead.
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<QString>("reason");
        QTest::newRow("removed") << QByteArray() << "cannot be read";
        QTest::newRow("other rate") << tone(1, 11025, 16, 300) << "has changed since it was opened";
        // The same rate and channels but 400 instead of 300 in the length, so only the size of the
        // sound differs.
        QTest::newRow("longer") << tone(1, 8000, 16, 400) << "has changed since it was opened";
        QTest::newRow("broken") << QByteArray("RIFF") << "cannot be played";
    }

    void aFileThatChangedIsRefused()
    {
        QFETCH(QByteArray, now);
        QFETCH(QString, reason);
        const QString path = writeFile(tone(1, 8000, 16, 300));
        // The format is taken from the file as first written, at 8000 frames a second and mono.
        const tk::WavFormat opened = tk::WavFile::read(path);
        if (now.isEmpty())
            QVERIFY(QFile::remove(path));
        else
            writeFile(now);
        tk::PcmStream stream;
        try {
            stream.openFile(path, opened);
            QFAIL("no exception");
        } catch (const tk::Exception& e) {
            const QString message = QString::fromStdString(e.what());
            // The message must give both the reason and the file's path.
            QVERIFY2(message.contains(reason) && message.contains(path), qPrintable(message));
        }
        // After the refusal the stream stays closed, and a read gives no bytes.
        QVERIFY(!stream.isOpen());
        QCOMPARE(stream.read(100), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestPcmStream)
#include "tst_pcmstream.moc"

// The WAV reader: every kind of file it must refuse, each with a message
// that names the file and the fault, and the formats it must accept.

#include "WavFixtures.h"

#include "toolkit/Exception.h"
#include "toolkit/WavFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace wav;

// Each data row becomes one test case; all of them share m_dir.
class TestWavFile : public QObject {
    Q_OBJECT
private slots:
    void refusesBadFiles_data();
    void refusesBadFiles();
    void readsPlayableFiles_data();
    void readsPlayableFiles();
    void bytesAndFileAgree();

private:
    // The temporary folder lives as long as the test object. refusesBadFiles reuses one path in
    // it, so each row must first clear what the previous row left there.
    QTemporaryDir m_dir;
};

namespace {

// Kind sets what stands at the path before reading: File writes the row's bytes, Missing leaves
// nothing, and Directory makes a folder of that name.
enum class Kind { File, Missing, Directory };

// A format chunk for mono PCM at 8000 Hz with 16-bit samples. Other rows pass the same arguments
// with one of them changed to break it.
QByteArray fmtPcm16()
{
    return chunk("fmt ", fmtBody(1, 1, 8000, 16));
}
// Ten milliseconds of mono 16-bit samples at 8000 Hz: 80 frames, 160 bytes. Rows that need some
// data after a format chunk use this.
QByteArray someData()
{
    return chunk("data", samples(1, 8000, 16, 10));
}

} // namespace

// Each row gives how to set up the path, the bytes to write, and a fragment that the error message
// must contain.
void TestWavFile::refusesBadFiles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    auto file = [](const char* name, const QByteArray& bytes, const char* reason) {
        QTest::newRow(name) << int(Kind::File) << bytes << QString::fromUtf8(reason);
    };
    // The Missing and Directory rows write no bytes, so their byte column is empty.
    QTest::newRow("missing") << int(Kind::Missing) << QByteArray()
                             << "there is no file of that name";
    QTest::newRow("a folder") << int(Kind::Directory) << QByteArray()
                              << "that is a folder, not a file";
    file("empty", "", "the file is empty");
    file("text", "These are not the sounds you are looking for.", "it is not a WAV sound file");
    file("three bytes", "abc", "it is not a WAV sound file");
    file("start of RIFF only", "RIF", "cut short inside its header");
    file("RIFF but AVI", riff(chunk("LIST", QByteArray(20, 'x')), "AVI "),
         "it is a RIFF file, but it holds no WAV sound");
    // Only the four-byte chunk id and one size byte follow the RIFF header, which is less than the
    // eight bytes a chunk header needs.
    file("header cut in a chunk header", riff("fmt \x10"), "cut short inside its header");
    // 30 bytes are the 12-byte RIFF header, the 8-byte chunk header and 10 of the 16 format bytes.
    file("format chunk cut short", riff(fmtPcm16()).left(30), "header is damaged or cut short");
    file("no format chunk", riff(someData()), "does not describe its sound format");
    file("no chunks at all", riff(""), "does not describe its sound format");
    // Only 14 of the 16 bytes that PCM needs in the format description are kept.
    file("format description too small",
         riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).left(14)) + someData()),
         "format description is incomplete");
    file("MP3 inside", riff(chunk("fmt ", fmtBody(0x55, 2, 44100, 16)) + someData()),
         "(MP3 compression)");
    file("ADPCM", riff(chunk("fmt ", fmtBody(2, 1, 8000, 16)) + someData()), "(ADPCM compression)");
    file("floating point", riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + someData()),
         "(floating-point samples)");
    file("extensible, not PCM", riff(chunk("fmt ", fmtExtensibleBody(3, 1, 8000, 32)) + someData()),
         "(floating-point samples)");
    file("zero channels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + someData()),
         "its sound has no channels");
    file("zero sample rate", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + someData()),
         "its sample rate is zero");
    file("12-bit samples", riff(chunk("fmt ", fmtBody(1, 1, 8000, 12)) + someData()),
         "its samples have 12 bits");
    QByteArray badBlock = fmtBody(1, 2, 8000, 16);
    // Byte 12 of the format body is the block size, which should be 4 for stereo 16-bit; here it
    // is set to 3.
    badBlock[12] = 3;
    file("block size disagrees", riff(chunk("fmt ", badBlock) + someData()),
         "description is inconsistent");
    file("format twice", riff(fmtPcm16() + fmtPcm16() + someData()),
         "describes its sound format twice");
    file("no data chunk", riff(fmtPcm16()), "it has no \"data\" chunk");
    file("a stray chunk, no data", riff(fmtPcm16() + chunk("LIST", "info")),
         "it has no \"data\" chunk");
    file("empty data", riff(fmtPcm16() + chunk("data", "")), "its sound data is empty");
    // The third argument of chunk overrides the declared size, so 1000 is claimed while 100 bytes
    // follow.
    file("data longer than the file", riff(fmtPcm16() + chunk("data", QByteArray(100, '\0'), 1000)),
         "said to be 1000 bytes long, but the file holds only 100");
    // Dropping the last 50 bytes leaves the data chunk shorter than its declared size.
    file("data cut short", tone(1, 8000, 16, 100).chopped(50), "the file may be cut short");
    // Sizes near 2^32 wrap around in 32-bit arithmetic.
    file("data size 0xFFFFFFFF", riff(fmtPcm16() + chunk("data", QByteArray(16, '\0'), 0xFFFFFFFF)),
         "said to be 4294967295 bytes long");
    file("chunk size 0xFFFFFFFF", riff(chunk("LIST", "abcd", 0xFFFFFFFF) + fmtPcm16() + someData()),
         "the \"LIST\" chunk claims 4294967295 bytes");
    // 0xFFFFFFF8 plus the 8-byte chunk header is exactly 2^32, which wraps to 0 in 32-bit
    // arithmetic.
    file("format size 0xFFFFFFF8",
         riff(chunk("fmt ", fmtBody(1, 1, 8000, 16), 0xFFFFFFF8) + someData()),
         "the \"fmt \" chunk claims 4294967288 bytes");
    file("RIFF size 0xFFFFFFFF", riff(fmtPcm16() + someData(), "WAVE", 0xFFFFFFFF),
         "shorter than its header says");
    // A declared RIFF size of 20 is smaller than the chunks that follow it.
    file("RIFF size too small", riff(fmtPcm16() + someData(), "WAVE", 20),
         "the sizes in it do not agree");
}

void TestWavFile::refusesBadFiles()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    const QString path = m_dir.filePath(QStringLiteral("music1.wav"));
    // A row may have left a file or a folder at this path; both removals are tried, and a failing
    // one does no harm.
    QFile::remove(path);
    QDir(m_dir.path()).rmdir(QStringLiteral("music1.wav"));
    if (Kind(kind) == Kind::File)
        QVERIFY(write(path, bytes));
    else if (Kind(kind) == Kind::Directory)
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("music1.wav")));

    // Every row must make read throw tk::Exception. QFAIL is reached only if read returns
    // normally.
    try {
        tk::WavFile::read(path);
        QFAIL("the file was accepted");
    } catch (const tk::Exception& e) {
        const QString message = QString::fromUtf8(e.what());
        // The message must name the path with the platform's separators, so the expected prefix is
        // built the same way.
        QVERIFY2(message.startsWith(QStringLiteral("The sound file \"%1\" cannot be played: ")
                                        .arg(QDir::toNativeSeparators(path))),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

void TestWavFile::readsPlayableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint64>("durationMs");

    QTest::newRow("mono 8 bit") << tone(1, 8000, 8, 300) << 1 << 8000 << 8 << qint64(300);
    // The expected duration is 249, not 250: 250 ms at 22050 Hz is 5512.5 frames, and 5512 whole
    // frames last 249.98 ms, which is expected rounded down.
    QTest::newRow("mono 16 bit") << tone(1, 22050, 16, 250) << 1 << 22050 << 16 << qint64(249);
    QTest::newRow("stereo 8 bit") << tone(2, 11025, 8, 400) << 2 << 11025 << 8 << qint64(400);
    QTest::newRow("stereo 16 bit") << tone(2, 44100, 16, 300) << 2 << 44100 << 16 << qint64(300);
    QTest::newRow("stereo 24 bit") << tone(2, 48000, 24, 100) << 2 << 48000 << 24 << qint64(100);
    QTest::newRow("mono 32 bit") << tone(1, 8000, 32, 100) << 1 << 8000 << 32 << qint64(100);
    QTest::newRow("extensible PCM") << riff(chunk("fmt ", fmtExtensibleBody(1, 2, 8000, 16))
                                            + chunk("data", samples(2, 8000, 16, 500)))
                                    << 2 << 8000 << 16 << qint64(500);
    // Chunks the reader does not know are skipped, an odd one with its pad
    // byte; whatever follows the sound is ignored.
    QTest::newRow("odd chunk before, chunk after")
        << riff(chunk("LIST", "abc") + fmtPcm16() + chunk("data", samples(1, 8000, 16, 200))
                + chunk("id3 ", "tag"))
        << 1 << 8000 << 16 << qint64(200);
    // Half a frame at the end is not part of the sound.
    QTest::newRow("odd data length")
        << riff(fmtPcm16() + chunk("data", samples(1, 8000, 16, 100) + "x")) << 1 << 8000 << 16
        << qint64(100);
    // A last odd chunk without its pad byte.
    QTest::newRow("missing final pad byte")
        << riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", QByteArray(8001, '\x80')))
               .chopped(1)
        << 1 << 8000 << 8 << qint64(1000);
}

// parse works on bytes in memory; each case checks the format fields and how they derive from one
// another.
void TestWavFile::readsPlayableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, bits);
    QFETCH(qint64, durationMs);

    const tk::WavFormat f = tk::WavFile::parse(bytes, QStringLiteral("test.wav"));
    QCOMPARE(f.channels, channels);
    QCOMPARE(f.sampleRate, rate);
    QCOMPARE(f.bitsPerSample, bits);
    // blockAlign is the bytes of one frame, for example 2 × 24 / 8 = 6 for stereo 24-bit.
    QCOMPARE(f.blockAlign, channels * bits / 8);
    QCOMPARE(f.durationMs, durationMs);
    // The data must lie within the buffer, even where the final pad byte is missing.
    QVERIFY(f.dataOffset + f.dataSize <= bytes.size());
    // Integer division drops a trailing half frame, as in the "odd data length" row.
    QCOMPARE(f.frames, f.dataSize / f.blockAlign);
}

// A file is read piece by piece, bytes all at once: both must come to the
// same result.
void TestWavFile::bytesAndFileAgree()
{
    // The JUNK body has an odd length of 301 bytes, so a pad byte follows it and must be skipped
    // on both paths.
    const QByteArray bytes =
        riff(chunk("JUNK", QByteArray(301, 'j')) + chunk("fmt ", fmtBody(1, 2, 16000, 16))
             + chunk("data", samples(2, 16000, 16, 700)));
    const QString path = m_dir.filePath(QStringLiteral("agree.wav"));
    QVERIFY(write(path, bytes));
    const tk::WavFormat a = tk::WavFile::parse(bytes, path);
    const tk::WavFormat b = tk::WavFile::read(path);
    QCOMPARE(b.dataOffset, a.dataOffset);
    QCOMPARE(b.dataSize, a.dataSize);
    QCOMPARE(b.durationMs, qint64(700));
    // 354 = 12 for the RIFF header, 8 for the JUNK header, 302 for its padded body, 8 + 16 for the
    // format chunk, and 8 for the data chunk header.
    QCOMPARE(a.dataOffset, qint64(12 + 8 + 302 + 8 + 16 + 8));
}

// The tests need no GUI, so the test runner starts without one.
QTEST_GUILESS_MAIN(TestWavFile)
#include "tst_wavfile.moc"

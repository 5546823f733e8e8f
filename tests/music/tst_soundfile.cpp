// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The music file: every WAV encoding a player may bring, each written by
// sox, opens and decodes to the tone it holds; everything else is refused
// at once with a message that names the file and the fault.

#include "WavFixtures.h"

#include "audio/SoundFile.h"
#include "toolkit/Exception.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <vector>

using namespace wav;

namespace {

// Runs sox with `args`; with `shell`, `args` is one shell command line
// (for pipes).
bool runSox(const QStringList& args, bool shell = false)
{
    QProcess sox;
    sox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (shell)
        sox.start(QStringLiteral("sh"), {QStringLiteral("-c"), args.join(QLatin1Char(' '))});
    else
        sox.start(QStringLiteral("sox"), args);
    return sox.waitForFinished(30000) && sox.exitStatus() == QProcess::NormalExit
        && sox.exitCode() == 0;
}

// A WAV file turned into RF64, as recorders write files over 4 GiB: the
// sizes live in a "ds64" chunk and the 32-bit fields hold 0xFFFFFFFF.
QByteArray toRf64(const QByteArray& wavBytes)
{
    const qsizetype fmtAt = wavBytes.indexOf("fmt ");
    const qsizetype dataAt = wavBytes.indexOf("data");
    const QByteArray fmt = wavBytes.mid(fmtAt, dataAt - fmtAt);
    const QByteArray samples = wavBytes.mid(dataAt + 8);
    const quint32 blockAlign = qFromLittleEndian<quint16>(wavBytes.constData() + fmtAt + 20);
    auto le64 = [](quint64 v) { return le32(quint32(v)) + le32(quint32(v >> 32)); };
    const QByteArray ds64 = chunk("ds64",
                                  le64(quint64(4 + 36 + fmt.size() + 8 + samples.size()))
                                      + le64(quint64(samples.size()))
                                      + le64(quint64(samples.size()) / blockAlign) + le32(0));
    return "RF64" + le32(0xFFFFFFFF) + "WAVE" + ds64 + fmt + "data" + le32(0xFFFFFFFF) + samples;
}

// What a decoded tone sounds like: its level and its pitch.
struct Tone {
    double rms = 0;
    double frequency = 0;
};

Tone measure(const std::vector<float>& mono, int rate)
{
    Tone tone;
    double sum = 0;
    long crossings = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
        sum += double(mono[i]) * mono[i];
        crossings += i > 0 && (mono[i - 1] < 0) != (mono[i] < 0);
    }
    if (!mono.empty()) {
        tone.rms = std::sqrt(sum / double(mono.size()));
        tone.frequency = crossings / 2.0 / (double(mono.size()) / rate);
    }
    return tone;
}

} // namespace

class TestSoundFile : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        if (!runSox({QStringLiteral("--version")}))
            QFAIL("sox is not installed (packages.txt lists it)");
    }

    void opensEveryWavEncoding_data();
    void opensEveryWavEncoding();
    void refusesWhatCannotPlay_data();
    void refusesWhatCannotPlay();
    void keepsTheFileItOpened();
};

// A tone of 440 Hz at half of full scale, 0.5 s long, in each encoding.
// Encodings that work in blocks pad the last block with silence.
void TestSoundFile::opensEveryWavEncoding_data()
{
    QTest::addColumn<QStringList>("format"); // sox's options for the output
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("padding"); // frames a last block may add at most
    QTest::addColumn<QString>("how"); // "", "pipe", "0xFFFFFFFF", "rf64", "short data"

    const auto row = [](const char* name, const char* format, int rate, int channels,
                        int padding = 0, const char* how = "") {
        QTest::newRow(name) << QString::fromLatin1(format).split(QLatin1Char(' ')) << rate
                            << channels << padding << QString::fromLatin1(how);
    };
    row("PCM 8-bit", "-e unsigned-integer -b 8", 8000, 1);
    row("PCM 16-bit stereo", "-e signed-integer -b 16", 44100, 2);
    row("PCM 24-bit (extensible header)", "-e signed-integer -b 24", 48000, 2);
    row("PCM 32-bit (extensible header)", "-e signed-integer -b 32", 22050, 1);
    row("6 channels at 96 kHz (extensible header)", "-e signed-integer -b 16", 96000, 6);
    row("float 32-bit", "-e floating-point -b 32", 44100, 2);
    row("float 64-bit", "-e floating-point -b 64", 16000, 1);
    row("u-law", "-e u-law", 8000, 1);
    row("A-law", "-e a-law", 8000, 2);
    row("IMA ADPCM", "-e ima-adpcm", 22050, 1, 2041);
    row("MS ADPCM", "-e ms-adpcm", 11025, 2, 1024);
    row("GSM 6.10", "-e gsm-full-rate", 8000, 1, 640);
    row("written to a pipe: sizes not known", "-e signed-integer -b 16", 22050, 1, 0, "pipe");
    row("sizes 0xFFFFFFFF", "-e signed-integer -b 16", 22050, 2, 0, "0xFFFFFFFF");
    row("RF64", "-e signed-integer -b 16", 44100, 1, 0, "rf64");
    row("data size says more than the file holds", "-e signed-integer -b 16", 8000, 1, 0,
        "short data");
    // The limits of what the output plays, each exactly at its edge (the
    // refusals just beyond them are in the refusal table).
    row("1,000 frames a second, the fewest", "-e signed-integer -b 16", 1000, 1);
    row("384,000 frames a second, the most", "-e signed-integer -b 16", 384000, 1);
    row("8 channels, the most", "-e signed-integer -b 16", 8000, 8);
}

void TestSoundFile::opensEveryWavEncoding()
{
    QFETCH(QStringList, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, padding);
    QFETCH(QString, how);

    const QString file = path(QStringLiteral("music1.wav"));
    const QStringList tone = {QStringLiteral("synth"), QStringLiteral("0.5"),
                              QStringLiteral("sine"),  QStringLiteral("440"),
                              QStringLiteral("vol"),   QStringLiteral("0.5")};
    const QStringList shape = {QStringLiteral("-r"), QString::number(rate), QStringLiteral("-c"),
                               QString::number(channels)};
    if (how == QLatin1String("pipe")) {
        // Raw samples from a pipe: sox cannot know the length when it
        // writes the header, nor go back to fix it.
        QVERIFY(
            runSox({QStringLiteral("sox -n -t raw -r"), QString::number(rate), QStringLiteral("-c"),
                    QString::number(channels),
                    QStringLiteral("-e signed-integer -b 16 - synth 0.5 sine 440 vol 0.5 |"),
                    QStringLiteral("sox -t raw -r"), QString::number(rate), QStringLiteral("-c"),
                    QString::number(channels), QStringLiteral("-e signed-integer -b 16 -"),
                    QStringLiteral("-t wav - 2>/dev/null | cat >"), file},
                   true));
    } else {
        QVERIFY(
            runSox(QStringList{QStringLiteral("-n")} + shape + format + QStringList{file} + tone));
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    const qsizetype dataAt = bytes.indexOf("data");
    if (how == QLatin1String("0xFFFFFFFF")) {
        qToLittleEndian<quint32>(0xFFFFFFFF, bytes.data() + 4);
        qToLittleEndian<quint32>(0xFFFFFFFF, bytes.data() + dataAt + 4);
    } else if (how == QLatin1String("rf64")) {
        bytes = toRf64(bytes);
    } else if (how == QLatin1String("short data")) {
        qToLittleEndian<quint32>(quint32(bytes.size()) * 2, bytes.data() + dataAt + 4);
    }
    f.resize(0);
    f.seek(0);
    f.write(bytes);
    f.close();
    if (how == QLatin1String("rf64"))
        QCOMPARE(bytes.left(4), QByteArray("RF64"));

    const auto sound = audio::SoundFile::open(file);
    const audio::SoundFormat& fmt = sound->format();
    const qint64 frames = qint64(rate) / 2;
    QCOMPARE(fmt.sampleRate, rate);
    QCOMPARE(fmt.channels, channels);
    QVERIFY2(fmt.frames >= frames && fmt.frames <= frames + padding,
             qPrintable(QString::number(fmt.frames)));
    QCOMPARE(fmt.durationMs, fmt.frames * 1000 / rate);

    // Every frame decodes, and the first channel is the tone.
    std::vector<float> all(size_t(fmt.frames + 100) * size_t(channels));
    QCOMPARE(sound->read(all.data(), fmt.frames + 100), fmt.frames);
    std::vector<float> mono;
    for (qint64 i = 0; i < frames; ++i)
        mono.push_back(all[size_t(i * channels)]);
    const Tone heard = measure(mono, rate);
    QVERIFY2(std::abs(heard.frequency - 440) < 4, qPrintable(QString::number(heard.frequency)));
    // Half of full scale is an RMS of 0.354; the lossy encodings lose a
    // little of it.
    QVERIFY2(heard.rms > 0.31 && heard.rms < 0.38, qPrintable(QString::number(heard.rms)));

    // A play from the middle starts at that frame, in every encoding
    // (GSM cannot seek, and is decoded again up to it).
    QVERIFY(sound->seek(frames / 2));
    std::vector<float> rest(all.size());
    QCOMPARE(sound->read(rest.data(), fmt.frames), fmt.frames - frames / 2);
    for (int i = 0; i < 64; ++i)
        QVERIFY2(std::abs(rest[size_t(i * channels)] - all[size_t((frames / 2 + i) * channels)])
                     < 1e-6f,
                 qPrintable(QString::number(i)));
}

void TestSoundFile::refusesWhatCannotPlay_data()
{
    // What stands at the file's path: bytes, or the way it is made.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const auto file = [](const char* name, const QByteArray& bytes, const char* reason) {
        QTest::newRow(name) << QStringLiteral("bytes") << bytes << QString::fromUtf8(reason);
    };
    const auto made = [](const char* name, const char* kind, const char* reason) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QByteArray()
                            << QString::fromUtf8(reason);
    };
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 8000, 16));
    const QByteArray data = chunk("data", samples(1, 8000, 16, 10));

    made("missing", "missing", "there is no file of that name");
    made("a folder", "folder", "that is a folder, not a file");
    made("a named pipe", "fifo", "it is a named pipe (FIFO), not a file");
    made("a device", "device", "it is a device, not a file");
    made("a symbolic link to nothing", "dangling", "which does not exist");
    made("symbolic links in a loop", "loop", "a symbolic link that leads round in a loop");
    file("empty", "", "the file is empty");
    file("text", "These are not the sounds you are looking for.", "it is not a WAV sound file");
    file("three bytes", "abc", "it is not a WAV sound file");
    file("start of RIFF only", "RIF", "cut short inside its header");
    file("RIFF but AVI", riff(chunk("LIST", QByteArray(20, 'x')), "AVI "),
         "it is a RIFF file, but it holds no WAV sound");
    file("header cut in a chunk header", riff("fmt \x10"), "cut short inside its header");
    file("format chunk cut short", riff(fmt).left(30), "header is damaged or cut short");
    file("no format chunk", riff(data), "does not describe its sound format");
    file("no chunks at all", riff(""), "does not describe its sound format");
    file("format description too small",
         riff(chunk("fmt ", fmtBody(1, 1, 8000, 16).left(14)) + data),
         "format description is incomplete");
    file("MP3 inside", riff(chunk("fmt ", fmtBody(0x55, 2, 44100, 16)) + data),
         "a format the player cannot play (MP3 compression)");
    file("unknown encoding", riff(chunk("fmt ", fmtBody(0x1234, 1, 8000, 16)) + data),
         "a format the player cannot play (format code 0x1234)");
    file("ADPCM with a damaged description", riff(chunk("fmt ", fmtBody(2, 1, 8000, 16)) + data),
         "its sound format description is damaged (MS ADPCM");
    file("zero channels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + data),
         "its sound has no channels");
    file("zero sample rate", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data),
         "its sample rate is zero");
    file("format twice", riff(fmt + fmt + data), "describes its sound format twice");
    file("no data chunk", riff(fmt), "it has no \"data\" chunk");
    file("a stray chunk, no data", riff(fmt + chunk("LIST", "info")), "it has no \"data\" chunk");
    file("empty data", riff(fmt + chunk("data", "")), "its sound data is empty");
    // The chunk walk gives up long before the sound: it says so, rather than
    // that a chunk is missing.
    file("200,000 empty chunks before the sound",
         riff(chunk("JUNK", "").repeated(200000) + fmt + data), "too many chunks before the sound");
    // Sizes near 2^32 wrap around in 32-bit arithmetic.
    file("chunk size 0xFFFFFFFF", riff(chunk("LIST", "abcd", 0xFFFFFFFF) + fmt + data),
         "the \"LIST\" chunk claims 4294967295 bytes");
    file("format size 0xFFFFFFF8", riff(chunk("fmt ", fmtBody(1, 1, 8000, 16), 0xFFFFFFF8) + data),
         "the \"fmt \" chunk claims 4294967288 bytes");
    // Sound the output cannot play as it is, written by sox.
    made("10 frames a second", "-r 10 -c 1", "sample rate of 10 frames a second is outside");
    made("500,000 frames a second", "-r 500000 -c 1",
         "sample rate of 500000 frames a second is outside what the player plays (1,000 to "
         "384,000)");
    made("255 channels", "-r 8000 -c 255",
         "its sound has 255 channels; the player plays at most 8");
    // Just beyond each limit: 1,000 and 384,000 frames a second and 8
    // channels still play (in the encoding table).
    file("999 frames a second", tone(1, 999, 16, 50),
         "sample rate of 999 frames a second is outside what the player plays (1,000 to "
         "384,000)");
    file("384,001 frames a second", tone(1, 384001, 16, 50),
         "sample rate of 384001 frames a second is outside what the player plays (1,000 to "
         "384,000)");
    file("9 channels", tone(9, 8000, 16, 50),
         "its sound has 9 channels; the player plays at most 8");
    made("no frames", "-r 8000 -c 1 zero", "its sound data is empty");
    // Files libsndfile reads, but not WAV files, under the music's name.
    made("FLAC named music1.wav", "-r 8000 -c 1 -t flac", "it is not a WAV sound file but a FLAC");
    made("Ogg named music1.wav", "-r 8000 -c 1 -t ogg", "it is not a WAV sound file but an Ogg");
}

void TestSoundFile::refusesWhatCannotPlay()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("music1.wav"));
    const QByteArray name = QFile::encodeName(file);
    if (kind == QLatin1String("bytes")) {
        QVERIFY(write(file, bytes));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("music1.wav")));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.wav")), file));
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("other.wav")), file));
        QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("other.wav"))));
    } else if (kind != QLatin1String("missing")) {
        // sox writes it: "<options> [zero]" for a tone, or none at all.
        QStringList options = kind.split(QLatin1Char(' '));
        const bool empty = options.removeAll(QStringLiteral("zero")) > 0;
        const QStringList length = empty
            ? QStringList{QStringLiteral("trim"), QStringLiteral("0"), QStringLiteral("0")}
            : QStringList{QStringLiteral("synth"), QStringLiteral("0.5"), QStringLiteral("sine"),
                          QStringLiteral("440")};
        QVERIFY(runSox(QStringList{QStringLiteral("-n")} + options + QStringList{file} + length));
    }

    QElapsedTimer clock;
    clock.start();
    try {
        audio::SoundFile::open(file);
        QFAIL("the file was accepted");
    } catch (const tk::Exception& e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.startsWith(QStringLiteral("The sound file \"%1\" cannot be played: ")
                                        .arg(QDir::toNativeSeparators(file))),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.endsWith(QLatin1Char('.')), qPrintable(message));
    }
    // Refused at once, whatever it is: nothing waits for a writer or a
    // device. (Takes microseconds; the limit only tells a hang from a
    // loaded machine.)
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
}

// The file is held open from the open on: removing or replacing it
// afterwards changes nothing of what plays.
void TestSoundFile::keepsTheFileItOpened()
{
    const QString file = path(QStringLiteral("held.wav"));
    QVERIFY(write(file, tone(1, 8000, 16, 300)));
    const auto sound = audio::SoundFile::open(file);
    QVERIFY(QFile::remove(file));
    QVERIFY(write(file, "RIFF"));
    std::vector<float> all(4000);
    QCOMPARE(sound->read(all.data(), 4000), qint64(2400));
    QVERIFY(measure(all, 8000).rms > 0.1);
}

QTEST_GUILESS_MAIN(TestSoundFile)
#include "tst_soundfile.moc"

// The media player's sound as it comes out of a real sound server: the test
// starts a private PulseAudio daemon whose only output is a null sink, and
// records that sink's monitor while the player plays tones.

#include "TestMain.h"
#include "WavFixtures.h"

#include "toolkit/MediaPlayer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

using namespace wav;

namespace {

constexpr int kRecordRate = 8000;
constexpr int kBlock = kRecordRate / 100; // 10 ms

// What a recording holds, in 10 ms blocks: those louder than a threshold
// count as sounding.
struct Heard {
    int soundingMs = 0;
    int longestSilenceMs = 0; // between the first and the last sounding block
    double frequency = 0;     // of the sounding part, from its zero crossings
    double rms = 0;           // of the sounding part
};

Heard analyse(const std::vector<qint16>& pcm)
{
    Heard heard;
    std::vector<bool> sounding;
    for (size_t start = 0; start + kBlock <= pcm.size(); start += kBlock) {
        double sum = 0;
        for (size_t i = start; i < start + kBlock; ++i)
            sum += double(pcm[i]) * pcm[i];
        sounding.push_back(std::sqrt(sum / kBlock) > 1000);
    }
    double sumSquares = 0;
    long crossings = 0;
    long samples = 0;
    int silence = 0;
    bool begun = false;
    for (size_t b = 0; b < sounding.size(); ++b) {
        if (!sounding[b]) {
            silence += begun ? 10 : 0;
            continue;
        }
        if (begun)
            heard.longestSilenceMs = std::max(heard.longestSilenceMs, silence);
        begun = true;
        silence = 0;
        heard.soundingMs += 10;
        for (size_t i = b * kBlock; i < (b + 1) * kBlock; ++i) {
            sumSquares += double(pcm[i]) * pcm[i];
            crossings += i > 0 && (pcm[i - 1] < 0) != (pcm[i] < 0);
            ++samples;
        }
    }
    if (samples > 0) {
        heard.rms = std::sqrt(sumSquares / samples);
        heard.frequency = crossings / 2.0 / (double(samples) / kRecordRate);
    }
    return heard;
}

} // namespace

class TestSoundOutput : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_server;
    QProcess m_recorder;
    int m_files = 0;

    QString socketPath() const { return m_dir.filePath(QStringLiteral("pulse.socket")); }

    QString writeTone(quint16 channels, quint32 rate, quint16 bits, int ms)
    {
        QString path = m_dir.filePath(QStringLiteral("tone%1.wav").arg(++m_files));
        if (!write(path, tone(channels, rate, bits, ms)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    bool startRecording()
    {
        m_recorder.start(QStringLiteral("parec"),
                         {QStringLiteral("--device=mnemora_test.monitor"), QStringLiteral("--raw"),
                          QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                          QStringLiteral("--latency-msec=20"),
                          QStringLiteral("--rate=%1").arg(kRecordRate)});
        if (!m_recorder.waitForStarted())
            return false;
        QTest::qWait(300); // the recorder connects and its stream runs
        return true;
    }

    std::vector<qint16> stopRecording()
    {
        QTest::qWait(300); // what is still on its way
        m_recorder.terminate();
        m_recorder.waitForFinished();
        const QByteArray bytes = m_recorder.readAllStandardOutput();
        std::vector<qint16> pcm(size_t(bytes.size()) / 2);
        std::memcpy(pcm.data(), bytes.constData(), pcm.size() * 2);
        return pcm;
    }

private slots:
    void initTestCase()
    {
        // The daemon keeps all its files in the test's folder.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        m_server.setProcessEnvironment(env);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start(
            QStringLiteral("pulseaudio"),
            {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
             // Ends by itself 20 s after its last client, should the test
             // not get to ending it.
             QStringLiteral("--exit-idle-time=20"), QStringLiteral("--use-pid-file=no"),
             QStringLiteral("--log-level=error"),
             // Without rewinds the null sink plays in real time from the
             // first sample, as a sound card does.
             QStringLiteral("--load=module-null-sink sink_name=mnemora_test norewinds=1"),
             QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                 + socketPath()});
        QVERIFY2(m_server.waitForStarted(), "the pulseaudio package is not installed");
        // A machine whose sandbox keeps the server from running says so in
        // the server's own messages above; that is no fault of the player.
        const bool settled = QTest::qWaitFor(
            [this] {
                return QFileInfo::exists(socketPath()) || m_server.state() == QProcess::NotRunning;
            },
            10000);
        if (!settled || !QFileInfo::exists(socketPath()))
            QSKIP("the PulseAudio server did not start on this machine");
        // The player and the recorder both talk to this server only.
        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(socketPath()));
        m_recorder.setProcessChannelMode(QProcess::SeparateChannels);
    }

    void cleanupTestCase()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    void aToneSoundsAsWritten_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::newRow("8-bit mono, 8 kHz") << 1 << 8000 << 8;
        QTest::newRow("16-bit mono, 22.05 kHz (the music's format)") << 1 << 22050 << 16;
        QTest::newRow("16-bit stereo, 44.1 kHz") << 2 << 44100 << 16;
        QTest::newRow("24-bit mono, 48 kHz") << 1 << 48000 << 24;
        QTest::newRow("32-bit stereo, 8 kHz") << 2 << 8000 << 32;
    }

    void aToneSoundsAsWritten()
    {
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        tk::TMediaPlayer player;
        player.setFileName(writeTone(quint16(channels), quint32(rate), quint16(bits), 800));
        player.open();
        QTRY_VERIFY(player.isBackendReady());
        QVERIFY(player.hasSoundOutput());

        QVERIFY(startRecording());
        player.play();
        QTRY_VERIFY(!player.isPlaying());
        const Heard heard = analyse(stopRecording());

        // The tone is 440 Hz at a fifth of full scale: an RMS of 4634.
        QVERIFY2(heard.soundingMs >= 740 && heard.soundingMs <= 860,
                 qPrintable(QString::number(heard.soundingMs)));
        QVERIFY2(std::abs(heard.frequency - 440) < 15,
                 qPrintable(QString::number(heard.frequency)));
        QVERIFY2(heard.rms > 3700 && heard.rms < 5600, qPrintable(QString::number(heard.rms)));
    }

    // Stop halts the sound at once; play goes on from there, so the tone
    // sounds for its length in all, with the pause in between.
    void stopHaltsTheSoundAndPlayGoesOn()
    {
        tk::TMediaPlayer player;
        player.setFileName(writeTone(1, 22050, 16, 1500));
        player.open();
        QTRY_VERIFY(player.isBackendReady());
        QVERIFY(player.hasSoundOutput());

        QVERIFY(startRecording());
        player.play();
        QTest::qWait(500);
        player.stop();
        QTest::qWait(600);
        player.play();
        QTRY_VERIFY(!player.isPlaying());
        const Heard heard = analyse(stopRecording());

        QVERIFY2(heard.soundingMs >= 1300 && heard.soundingMs <= 1700,
                 qPrintable(QString::number(heard.soundingMs)));
        QVERIFY2(heard.longestSilenceMs >= 450 && heard.longestSilenceMs <= 800,
                 qPrintable(QString::number(heard.longestSilenceMs)));
    }
};

MNEMORA_TEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"

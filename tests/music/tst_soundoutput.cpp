// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The media player's sound as it comes out of a real sound server: the test
// starts a private PulseAudio daemon whose only output is a null sink, and
// records that sink's monitor, in 10 ms blocks stamped with the time they
// arrive, while the player plays tones. The daemon is killed and started
// again to see the player find it back.

#include "TestMain.h"
#include "WavFixtures.h"

#include "audio/MediaPlayer.h"
#include "audio/SoundOutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <pulse/simple.h>

#include <csignal>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

using namespace wav;

namespace {

constexpr int kRecordRate = 8000;
constexpr int kBlock = kRecordRate / 100; // 10 ms
// A tone at a fifth of full scale has an RMS of 4634.
constexpr double kSounding = 1000;

// The machine's monotonic clock, read alike by the test and its recorder.
qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Records the null sink's monitor on a thread of its own, so that it goes
// on while the test blocks its main thread.
class Recorder {
public:
    ~Recorder() { stop(); }

    bool start(const QByteArray& server)
    {
        stop();
        pa_sample_spec sampleFormat = {};
        sampleFormat.format = PA_SAMPLE_S16LE;
        sampleFormat.rate = kRecordRate;
        sampleFormat.channels = 1;
        pa_buffer_attr attr = {};
        attr.maxlength = uint32_t(-1);
        attr.fragsize = kBlock * 2;
        int error = 0;
        m_stream =
            pa_simple_new(server.constData(), "tst_soundoutput", PA_STREAM_RECORD,
                          "mnemora_test.monitor", "monitor", &sampleFormat, nullptr, &attr, &error);
        if (!m_stream)
            return false;
        {
            const std::lock_guard lock(m_mutex);
            m_samples.clear();
            m_arrivals.clear();
        }
        m_running = true;
        m_thread = std::thread([this] { run(); });
        // Running once blocks come in.
        return QTest::qWaitFor([this] { return blocks() > 10; }, 5000);
    }

    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
        if (m_stream)
            pa_simple_free(m_stream);
        m_stream = nullptr;
    }

    qint64 blocks() const
    {
        const std::lock_guard lock(m_mutex);
        return qint64(m_arrivals.size());
    }

    qint64 lastArrival() const
    {
        const std::lock_guard lock(m_mutex);
        return m_arrivals.empty() ? 0 : m_arrivals.back();
    }

    std::vector<qint16> samples() const
    {
        const std::lock_guard lock(m_mutex);
        return m_samples;
    }

    std::vector<qint64> arrivals() const
    {
        const std::lock_guard lock(m_mutex);
        return m_arrivals;
    }

private:
    void run()
    {
        std::array<qint16, kBlock> block = {};
        while (m_running) {
            int error = 0;
            if (pa_simple_read(m_stream, block.data(), sizeof block, &error) < 0)
                return; // the server went away
            const qint64 at = nowMs();
            const std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), block.begin(), block.end());
            m_arrivals.push_back(at);
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_running = false;
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<qint64> m_arrivals; // when each block came in
};

// What a recording holds, in 10 ms blocks: those louder than a threshold
// count as sounding.
struct Heard {
    std::vector<bool> sounding;
    qint64 first = -1; // the first and last sounding blocks
    qint64 last = -1;
    int soundingMs = 0;
    int longestSilenceMs = 0; // between the first and the last sounding block
    double frequency = 0;     // of the sounding part, from its zero crossings
    double rms = 0;           // of the sounding part
    // The monitor's clock against the test's: block i ends at
    // origin + 10 (i + 1) ms. Taken from the block that came in soonest
    // after it was recorded.
    qint64 origin = 0;

    qint64 blockAt(qint64 ms) const { return (ms - origin) / 10; }
    qint64 endOf(qint64 block) const { return origin + (block + 1) * 10; }
};

Heard analyse(const std::vector<qint16>& pcm, const std::vector<qint64>& arrivals)
{
    Heard heard;
    heard.origin = std::numeric_limits<qint64>::max();
    for (size_t b = 0; b < arrivals.size(); ++b)
        heard.origin = std::min(heard.origin, arrivals[b] - qint64(b + 1) * 10);
    for (size_t start = 0; start + kBlock <= pcm.size(); start += kBlock) {
        double sum = 0;
        for (size_t i = start; i < start + kBlock; ++i)
            sum += double(pcm[i]) * pcm[i];
        heard.sounding.push_back(std::sqrt(sum / kBlock) > kSounding);
    }
    double sumSquares = 0;
    long crossings = 0;
    long samples = 0;
    int silence = 0;
    for (size_t b = 0; b < heard.sounding.size(); ++b) {
        if (!heard.sounding[b]) {
            silence += heard.first >= 0 ? 10 : 0;
            continue;
        }
        if (heard.first >= 0)
            heard.longestSilenceMs = std::max(heard.longestSilenceMs, silence);
        else
            heard.first = qint64(b);
        heard.last = qint64(b);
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

// A rising tone, 16-bit mono at 22.05 kHz, a fifth of full scale: its pitch
// tells where in the piece a sound comes from, kChirpStartHz at the start
// and kChirpHzPerS higher each second.
constexpr double kChirpStartHz = 200;
constexpr double kChirpHzPerS = 100;

QByteArray chirp(int ms)
{
    constexpr int rate = 22050;
    QByteArray pcm;
    const int frames = rate * ms / 1000;
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        const double phase = 2 * M_PI * (kChirpStartHz * t + kChirpHzPerS / 2 * t * t);
        pcm += le16(quint16(qint16(std::lround(0.2 * 32767 * std::sin(phase)))));
    }
    return riff(chunk("fmt ", fmtBody(1, 1, rate, 16)) + chunk("data", pcm));
}

// Where in the chirp a recorded stretch comes from, in ms, from its pitch.
double chirpPositionMs(const std::vector<qint16>& pcm, size_t from, size_t count)
{
    long crossings = 0;
    for (size_t i = from + 1; i < from + count && i < pcm.size(); ++i)
        crossings += (pcm[i - 1] < 0) != (pcm[i] < 0);
    const double hz = crossings / 2.0 / (double(count) / kRecordRate);
    return (hz - kChirpStartHz) / kChirpHzPerS * 1000;
}

} // namespace

class TestSoundOutput : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_server;
    Recorder m_recorder;
    int m_files = 0;

    QString socketPath() const { return m_dir.filePath(QStringLiteral("pulse.socket")); }
    QByteArray serverAddress() const
    {
        return QByteArray("unix:") + QFile::encodeName(socketPath());
    }

    QString writeTone(quint16 channels, quint32 rate, quint16 bits, int ms)
    {
        QString path = m_dir.filePath(QStringLiteral("tone%1.wav").arg(++m_files));
        if (!write(path, tone(channels, rate, bits, ms)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Starts the daemon; false if this machine keeps it from running.
    bool startServer()
    {
        QFile::remove(socketPath()); // left by a killed daemon
        // The daemon keeps all its files in the test's folder.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.filePath(QStringLiteral("pulse")));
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
        if (!m_server.waitForStarted())
            return false;
        const bool settled = QTest::qWaitFor(
            [this] {
                return QFileInfo::exists(socketPath()) || m_server.state() == QProcess::NotRunning;
            },
            10000);
        return settled && QFileInfo::exists(socketPath());
    }

    // How many streams play on the server (the game's; the recorder's
    // stream records), or -1 when it cannot be asked.
    int streams()
    {
        QProcess pactl;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), QString::fromLatin1(serverAddress()));
        pactl.setProcessEnvironment(env);
        pactl.start(
            QStringLiteral("pactl"),
            {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sink-inputs")});
        if (!pactl.waitForFinished(10000) || pactl.exitCode() != 0)
            return -1;
        return int(pactl.readAllStandardOutput().count('\n'));
    }

    // The first sounding block recorded after `since`, or -1.
    qint64 firstSoundAfter(qint64 since) const
    {
        const Heard heard = analyse(m_recorder.samples(), m_recorder.arrivals());
        for (qint64 b = std::max<qint64>(0, heard.blockAt(since));
             b < qint64(heard.sounding.size()); ++b) {
            if (heard.sounding[size_t(b)])
                return b;
        }
        return -1;
    }

    // The server has come back at `back` while `player` plays the chirp:
    // checks that the sound comes again within 2 s, from where the player
    // stands.
    void checkHeardAgainInPlace(audio::TMediaPlayer& player, qint64 back)
    {
        qint64 first = -1;
        QVERIFY2(QTest::qWaitFor([&] { return (first = firstSoundAfter(back)) >= 0; }, 10000),
                 "no sound after the server came back");
        // Once 200 ms of it are in, read its pitch and the player.
        QVERIFY(QTest::qWaitFor([&] { return m_recorder.blocks() > first + 21; }, 5000));
        const qint64 asked = nowMs();
        const qint64 position = player.position();
        const Heard heard = analyse(m_recorder.samples(), m_recorder.arrivals());
        const qint64 soundAt = heard.endOf(first) - 10;
        // The player at the middle of the first 100 ms of sound.
        const auto playerAt = double(position - (asked - (soundAt + 50)));
        const double heardAt =
            chirpPositionMs(m_recorder.samples(), size_t(first) * kBlock, size_t(10) * kBlock);
        qInfo("heard again %lld ms after the server came back; %.0f ms into the piece, the "
              "player at %.0f ms",
              soundAt - back, heardAt, playerAt);
        QVERIFY2(soundAt - back <= 2000, qPrintable(QString::number(soundAt - back)));
        QVERIFY2(
            std::abs(heardAt - playerAt) <= 300,
            qPrintable(QStringLiteral("heard %1 ms, player %2 ms").arg(heardAt).arg(playerAt)));
    }

    void killServer()
    {
        m_recorder.stop();
        m_server.kill();
        m_server.waitForFinished();
    }

    // Records until the player has played `player` to its end.
    Heard recordToTheEnd(audio::TMediaPlayer& player)
    {
        player.play();
        if (!QTest::qWaitFor([&] { return !player.isPlaying(); }, 20000))
            qWarning("the piece did not end");
        const qint64 end = nowMs();
        if (!QTest::qWaitFor([&] { return m_recorder.lastArrival() > end + 300; }, 5000))
            qWarning("the recording stopped");
        return analyse(m_recorder.samples(), m_recorder.arrivals());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty(),
                 "the pulseaudio package is not installed");
        // A machine whose sandbox keeps the server from running says so in
        // the server's own messages above; that is no fault of the player.
        if (!startServer())
            QSKIP("the PulseAudio server did not start on this machine");
        // The player talks to this server only.
        qputenv("PULSE_SERVER", serverAddress());
    }

    void cleanupTestCase()
    {
        m_recorder.stop();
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
        audio::TMediaPlayer player;
        player.setFileName(writeTone(quint16(channels), quint32(rate), quint16(bits), 800));
        player.open();

        QVERIFY(m_recorder.start(serverAddress()));
        const Heard heard = recordToTheEnd(player);

        QVERIFY2(heard.soundingMs >= 740 && heard.soundingMs <= 860,
                 qPrintable(QString::number(heard.soundingMs)));
        QVERIFY2(std::abs(heard.frequency - 440) < 15,
                 qPrintable(QString::number(heard.frequency)));
        QVERIFY2(heard.rms > 3700 && heard.rms < 5600, qPrintable(QString::number(heard.rms)));
        QCOMPARE(heard.longestSilenceMs, 0);
    }

    // Stop halts the sound at once; play goes on from there, so the tone
    // sounds for its length in all, with the pause in between.
    void stopHaltsTheSoundAndPlayGoesOn()
    {
        audio::TMediaPlayer player;
        player.setFileName(writeTone(1, 22050, 16, 1500));
        player.open();

        QVERIFY(m_recorder.start(serverAddress()));
        player.play();
        QTRY_VERIFY(player.position() >= 500);
        player.stop();
        const qint64 stopped = nowMs();
        QTRY_VERIFY(m_recorder.lastArrival() > stopped + 600);
        const Heard heard = recordToTheEnd(player);

        QVERIFY2(heard.soundingMs >= 1400 && heard.soundingMs <= 1600,
                 qPrintable(QString::number(heard.soundingMs)));
        QVERIFY2(heard.longestSilenceMs >= 450 && heard.longestSilenceMs <= 800,
                 qPrintable(QString::number(heard.longestSilenceMs)));
    }

    // The game blocks its thread for 1.5 s after every failed turn. The
    // sound goes on through all of it, keeps in step with the player, and
    // a stop after it all is heard at once.
    void theSoundGoesOnWhileTheThreadIsBlocked()
    {
        audio::TMediaPlayer player;
        player.setFileName(writeTone(1, 22050, 16, 15000));
        player.open();
        QVERIFY(m_recorder.start(serverAddress()));

        player.play();
        QTRY_VERIFY(player.position() >= 300);
        for (int turn = 0; turn < 6; ++turn) {
            QThread::msleep(
                1500); // the stall under test: what the game's pause does to this thread
            QCoreApplication::processEvents();
        }
        const qint64 afterStalls = nowMs();
        const qint64 position = player.position();
        // A little more sound after the stalls, then the stop.
        QTRY_VERIFY(player.position() >= position + 50);
        const qint64 stopAt = nowMs();
        player.stop();
        QTRY_VERIFY(m_recorder.lastArrival() > stopAt + 500);
        const Heard heard = analyse(m_recorder.samples(), m_recorder.arrivals());

        QVERIFY(heard.first >= 0);
        QVERIFY2(heard.longestSilenceMs <= 30,
                 qPrintable(QStringLiteral("a gap of %1 ms").arg(heard.longestSilenceMs)));
        // What had sounded by then, against where the player said it was.
        const qint64 heardMs = (heard.blockAt(afterStalls) - heard.first) * 10;
        qInfo("after six stalls: heard %lld ms, player at %lld ms", heardMs, position);
        QVERIFY2(
            std::abs(heardMs - position) <= 100,
            qPrintable(QStringLiteral("heard %1 ms, player at %2 ms").arg(heardMs).arg(position)));
        const qint64 silentAfter = heard.endOf(heard.last) - stopAt;
        qInfo("silent %lld ms after the stop", silentAfter);
        QVERIFY2(silentAfter <= 100, qPrintable(QStringLiteral("%1 ms").arg(silentAfter)));
        QVERIFY2(heard.soundingMs >= 9000, qPrintable(QString::number(heard.soundingMs)));
    }

    // The server freezes (stopped, not gone) while the music is switched
    // off and on 20 times: no switch waits for it, and once it answers
    // again the game has one stream on it, which sounds.
    void aFrozenServerEndsWithOneStream()
    {
        audio::TMediaPlayer player;
        player.setFileName(writeTone(1, 22050, 16, 60000));
        player.open();
        QVERIFY(m_recorder.start(serverAddress()));
        player.play();
        QTRY_VERIFY(player.position() >= 300);
        QTRY_COMPARE(streams(), 1);

        QCOMPARE(::kill(pid_t(m_server.processId()), SIGSTOP), 0);
        const auto thaw = qScopeGuard([this] { ::kill(pid_t(m_server.processId()), SIGCONT); });
        // Each switch as the "Music" entry does it: off is stop; on is
        // rewind and play.
        qint64 slowest = 0;
        for (int i = 0; i < 20; ++i) {
            QElapsedTimer took;
            took.start();
            if (i % 2 == 0) {
                player.stop();
            } else {
                player.rewind();
                player.play();
            }
            QCoreApplication::processEvents();
            slowest = std::max(slowest, took.elapsed());
        }
        qInfo("the slowest switch took %lld ms", slowest);
        // Far more than a switch takes; far less than any wait for the
        // server, which answers nothing.
        QVERIFY2(slowest < 1000, qPrintable(QString::number(slowest)));
        QCOMPARE(::kill(pid_t(m_server.processId()), SIGCONT), 0);
        const qint64 thawed = nowMs();

        // Asked until the music is heard again; never two streams meanwhile.
        int most = 0;
        int now = -1;
        const bool settled = QTest::qWaitFor(
            [&] {
                now = streams();
                most = std::max(most, now);
                return now == 1 && firstSoundAfter(thawed + 100) >= 0;
            },
            15000);
        QVERIFY2(settled,
                 qPrintable(QStringLiteral("%1 stream(s) of the game on the server, at "
                                           "most %2; music heard again: %3")
                                .arg(now)
                                .arg(most)
                                .arg(firstSoundAfter(thawed + 100) >= 0)));
        qInfo("at most %d stream(s) after the server answered again", most);
        QCOMPARE(most, 1);
        player.stop();
        QTRY_COMPARE(streams(), 0);
    }

    // The server freezes in the middle of a piece longer than what it has
    // been handed: what it was handed is counted as heard, and the piece
    // ends once the sound has stood still for 2 s, with the server still
    // frozen. The stream goes at the end the clock gave the piece.
    void aFrozenServerStallsThePiece()
    {
        audio::TMediaPlayer player;
        player.setFileName(writeTone(1, 22050, 16, 8000));
        player.open();
        player.play();
        QTRY_VERIFY(player.position() >= 500);
        QTRY_COMPARE(streams(), 1);

        QCOMPARE(::kill(pid_t(m_server.processId()), SIGSTOP), 0);
        const auto thaw = qScopeGuard([this] { ::kill(pid_t(m_server.processId()), SIGCONT); });
        const qint64 frozen = nowMs();
        // Read as the game reads it: the position now and then.
        qint64 last = player.position();
        qint64 stoodStill = frozen;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Taken before the reading that may see the sound move, so
                // that it is never later than the output's own note of it.
                const qint64 readAt = nowMs();
                if (!player.isPlaying())
                    return true;
                const qint64 at = player.position();
                if (at != last) {
                    last = at;
                    stoodStill = readAt;
                }
                return false;
            },
            20000));
        const qint64 ended = nowMs();
        qInfo("the sound stood still at %lld ms, %lld ms after the freeze; the piece ended "
              "%lld ms later",
              last, stoodStill - frozen, ended - stoodStill);
        QCOMPARE(player.position(), player.length());
        QVERIFY2(last < player.length(), qPrintable(QString::number(last)));
        QVERIFY2(ended - stoodStill >= audio::SoundOutput::kStallMs,
                 qPrintable(QString::number(ended - stoodStill)));
        QCOMPARE(::kill(pid_t(m_server.processId()), SIGCONT), 0);
        QTRY_COMPARE_WITH_TIMEOUT(streams(), 0, 15000);
    }

    // The server dies in the middle of the piece: the piece goes on
    // silently on the clock, and once a server is back it is heard again
    // within 2 s, from where the player stands.
    void aServerThatComesBackIsHeardWhereThePlayerStands()
    {
        audio::TMediaPlayer player;
        player.setFileName(m_dir.filePath(QStringLiteral("chirp-back.wav")));
        QVERIFY(write(player.fileName(), chirp(14000)));
        player.open();
        player.play();
        QTRY_VERIFY(player.position() >= 1000);
        QTRY_COMPARE(streams(), 1);

        killServer();
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 3000, 10000);
        QVERIFY(player.isPlaying());

        QVERIFY(startServer());
        const qint64 back = nowMs();
        QVERIFY(m_recorder.start(serverAddress()));
        checkHeardAgainInPlace(player, back);
        QCOMPARE(streams(), 1);
    }

    // No server when the game starts: the piece plays silently on the
    // clock; a server that starts 10 s later is heard within 2 s, from
    // where the player stands.
    void aServerThatStartsLaterIsHeardWhereThePlayerStands()
    {
        killServer();
        audio::TMediaPlayer player;
        player.setFileName(m_dir.filePath(QStringLiteral("chirp-later.wav")));
        QVERIFY(write(player.fileName(), chirp(16000)));
        player.open();
        player.play();
        QVERIFY(player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 10000, 20000);

        QVERIFY(startServer());
        const qint64 back = nowMs();
        QVERIFY(m_recorder.start(serverAddress()));
        checkHeardAgainInPlace(player, back);
    }
};

MNEMORA_TEST_MAIN(TestSoundOutput)
#include "tst_soundoutput.moc"

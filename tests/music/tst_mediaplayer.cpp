// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The media player with short tones made by the test. The suite runs
// without a sound server, so the pieces play silently on the clock, which
// the tests drive (tst_toolkit plays one to its end in real time); an output
// of the test's own stands in for a server where what is heard matters.
// tst_soundoutput plays them through a real one.

#include "TestMain.h"
#include "WavFixtures.h"

#include "audio/MediaPlayer.h"
#include "audio/SoundOutput.h"
#include "toolkit/Exception.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace wav;

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void openedPieceStandsAtStart();
    void openFailureNamesTheFile();
    void playWhilePlayingDoesNotRestart();
    void playAfterTheEnd_data();
    void playAfterTheEnd();
    void stopKeepsThePosition();
    void rewindGoesToStartWithoutPlaying();
    void offThenOnStartsFromTheBeginning();
    void callsRightAfterTheOpen_data();
    void callsRightAfterTheOpen();
    void theSoundThreadStartsWithTheFirstPlay();
    void theFileIsHeldFromTheOpen_data();
    void theFileIsHeldFromTheOpen();
    void closeStopsAndForgets();
    void aDrivenClockPlaysThePieceThrough();
    void thePositionFollowsWhatIsHeard();
    void aServerThatComesBackTakesThePieceWhereItStands();
    void aLateSoundIsHeardToItsEnd_data();
    void aLateSoundIsHeardToItsEnd();
    void everyStopSilencesTheOutput_data();
    void everyStopSilencesTheOutput();

private:
    QString tonePath(int ms);

    QTemporaryDir m_dir;
    int m_files = 0;
};

QString TestMediaPlayer::tonePath(int ms)
{
    QString path = m_dir.filePath(QStringLiteral("tone%1.wav").arg(++m_files));
    if (!write(path, tone(1, 8000, 16, ms)))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Plays the open piece for `ms` on the driven clock.
static bool playFor(audio::TMediaPlayer& p, ManualClock& clock, qint64 ms)
{
    p.play();
    clock.advance(ms);
    return p.isPlaying() || p.position() == p.length();
}

void TestMediaPlayer::openedPieceStandsAtStart()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    QVERIFY(p.autoRewind());
    p.setFileName(tonePath(300));
    p.open();
    QVERIFY(p.isOpen());
    QCOMPARE(p.length(), qint64(300));
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
    clock.advance(100);
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
}

void TestMediaPlayer::openFailureNamesTheFile()
{
    audio::TMediaPlayer p;
    const QString missing = m_dir.filePath(QStringLiteral("nothing.wav"));
    p.setFileName(missing);
    try {
        p.open();
        QFAIL("opened a missing file");
    } catch (const tk::Exception& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(missing), e.what());
    }
    QVERIFY(!p.isOpen());
    p.play();
    p.stop();
    p.rewind();
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.length(), qint64(0));

    // A player that was open is closed by a failed open.
    p.setFileName(tonePath(300));
    p.open();
    p.setFileName(missing);
    QVERIFY_THROWS_EXCEPTION(tk::Exception, p.open());
    QVERIFY(!p.isOpen());
}

void TestMediaPlayer::playWhilePlayingDoesNotRestart()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playFor(p, clock, 200));
    p.play();
    QVERIFY(p.isPlaying());
    QCOMPARE(p.position(), qint64(200));
    clock.advance(10);
    QCOMPARE(p.position(), qint64(210));
}

void TestMediaPlayer::playAfterTheEnd_data()
{
    QTest::addColumn<bool>("autoRewind");
    QTest::newRow("auto-rewind: starts again") << true;
    QTest::newRow("no auto-rewind: stays at the end") << false;
}

void TestMediaPlayer::playAfterTheEnd()
{
    QFETCH(bool, autoRewind);
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setAutoRewind(autoRewind);
    p.setFileName(tonePath(300));
    p.open();
    QVERIFY(playFor(p, clock, 299));
    QVERIFY(p.isPlaying());
    clock.advance(1);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(300));

    // The end does not start it again by itself.
    clock.advance(150);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(300));

    p.play();
    if (!autoRewind) {
        QVERIFY(!p.isPlaying());
        clock.advance(100);
        QCOMPARE(p.position(), qint64(300));
        return;
    }
    QVERIFY(p.isPlaying());
    QCOMPARE(p.position(), qint64(0));
    clock.advance(300);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(300));
}

void TestMediaPlayer::stopKeepsThePosition()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(3000));
    p.open();
    QVERIFY(playFor(p, clock, 150));
    p.stop();
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(150));
    clock.advance(200);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(150));

    // Play goes on from there, not from the start.
    p.play();
    QCOMPARE(p.position(), qint64(150));
    clock.advance(60);
    QCOMPARE(p.position(), qint64(210));
}

void TestMediaPlayer::rewindGoesToStartWithoutPlaying()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playFor(p, clock, 150));
    p.rewind();
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
    clock.advance(200);
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());

    // Also from the end.
    p.play();
    clock.advance(600);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(600));
    p.rewind();
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
}

// How the music is switched off and on: stop, then rewind and play.
void TestMediaPlayer::offThenOnStartsFromTheBeginning()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playFor(p, clock, 250));
    p.stop();
    p.rewind();
    p.play();
    QVERIFY(p.isPlaying());
    QCOMPARE(p.position(), qint64(0));
    clock.advance(60);
    QCOMPARE(p.position(), qint64(60));
}

void TestMediaPlayer::callsRightAfterTheOpen_data()
{
    QTest::addColumn<QString>("calls");
    QTest::addColumn<bool>("playing");
    QTest::newRow("play") << "play" << true;
    QTest::newRow("play, play") << "play play" << true;
    QTest::newRow("play, stop") << "play stop" << false;
    QTest::newRow("play, rewind") << "play rewind" << false;
    QTest::newRow("play, stop, rewind, play") << "play stop rewind play" << true;
    QTest::newRow("nothing") << "" << false;
}

// As at start-up: the calls come before the event loop has run once, and
// take effect at once.
void TestMediaPlayer::callsRightAfterTheOpen()
{
    QFETCH(QString, calls);
    QFETCH(bool, playing);

    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(3000));
    p.open();
    for (const QString& call : calls.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (call == QLatin1String("play"))
            p.play();
        else if (call == QLatin1String("stop"))
            p.stop();
        else
            p.rewind();
    }
    QCOMPARE(p.isPlaying(), playing);
    QCOMPARE(p.position(), qint64(0));

    clock.advance(60);
    QCOMPARE(p.isPlaying(), playing);
    QCOMPARE(p.position(), qint64(playing ? 60 : 0));
}

namespace {

// The threads of this process named `name`.
int threadsNamed(const QByteArray& name)
{
    int count = 0;
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace

// Opening makes the output but starts nothing: the program opens its music
// before its first window shows. The sound thread starts with the first
// play (here it finds no server, and the piece plays on the clock), and
// ends with the close.
void TestMediaPlayer::theSoundThreadStartsWithTheFirstPlay()
{
    const QByteArray thread("mnemora-sound");
    QCOMPARE(threadsNamed(thread), 0);
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(300));
    p.open();
    p.stop();
    p.rewind();
    QCOMPARE(threadsNamed(thread), 0);
    p.play();
    QTRY_COMPARE(threadsNamed(thread), 1); // named once it runs
    clock.advance(60);
    QCOMPARE(p.position(), qint64(60));
    p.close();
    QCOMPARE(threadsNamed(thread), 0);
}

void TestMediaPlayer::theFileIsHeldFromTheOpen_data()
{
    QTest::addColumn<QByteArray>("replacement"); // empty: the file is removed
    QTest::newRow("file removed after the open") << QByteArray();
    QTest::newRow("file replaced by noise after the open") << QByteArray(4000, '\x5A');
}

// What was opened plays, whatever becomes of the file's name afterwards.
void TestMediaPlayer::theFileIsHeldFromTheOpen()
{
    QFETCH(QByteArray, replacement);

    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    const QString path = tonePath(300);
    p.setFileName(path);
    p.open();
    p.play();
    QVERIFY(QFile::remove(path));
    if (!replacement.isEmpty())
        QVERIFY(write(path, replacement));

    QVERIFY(p.isPlaying());
    clock.advance(300);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(300));
    QVERIFY(p.isOpen());

    // A new open reads the file as it is now.
    QVERIFY_THROWS_EXCEPTION(tk::Exception, p.open());
    QVERIFY(!p.isOpen());
}

void TestMediaPlayer::closeStopsAndForgets()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    const QString tone = tonePath(600);
    p.setFileName(tone);
    p.open();
    QVERIFY(playFor(p, clock, 100));
    p.close();
    QVERIFY(!p.isOpen());
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(0));
    QCOMPARE(p.length(), qint64(0));
    p.play();
    QVERIFY(!p.isPlaying());

    // Closed right after its first play.
    p.open();
    p.play();
    p.close();
    QVERIFY(!p.isPlaying());

    // Destroyed while playing, and right after its first play.
    {
        audio::TMediaPlayer q;
        q.setFileName(tone);
        q.open();
        QVERIFY(playFor(q, clock, 50));
    }
    {
        audio::TMediaPlayer q;
        q.setFileName(tone);
        q.open();
        q.play();
    }
    clock.advance(600);
}

namespace {

// An output that stands in for a sound server: the test says how much has
// been heard, and reads what the player asked of it.
class StandInOutput : public audio::SoundOutput {
public:
    struct Shared {
        qint64 heard = -1; // what the output has heard; -1: it does not go out
        bool stalled = false;
        qint64 frames = -1; // of the file last started
        qint64 startFrame = -1;
        int starts = 0;
        int stops = 0;
        bool sounding = false;
        std::function<void()> connected;
    };
    explicit StandInOutput(Shared& state)
        : m_state(state)
    {}
    void start(audio::SoundFile* file, qint64 frame) override
    {
        m_state.frames = file->format().frames;
        m_state.startFrame = frame;
        m_state.stalled = false;
        m_state.heard = 0;
        m_state.sounding = true;
        ++m_state.starts;
    }
    void stop() override
    {
        m_state.heard = -1;
        m_state.sounding = false;
        ++m_state.stops;
    }
    void setConnectedHandler(std::function<void()> handler) override
    {
        m_state.connected = std::move(handler);
    }
    // What the interface says: heard to its end once the file's last
    // frame has been heard.
    Progress progress() const override
    {
        if (m_state.heard < 0)
            return {};
        if (m_state.stalled)
            return {State::Stalled, m_state.heard};
        const qint64 rest = m_state.frames - m_state.startFrame;
        if (m_state.heard >= rest)
            return {State::Ended, rest};
        return {State::Playing, m_state.heard};
    }

private:
    Shared& m_state;
};

// Puts a stand-in output in place of the sound server while it lives.
class StandIn {
public:
    StandIn()
    {
        testServices().soundOutput = [this] { return std::make_unique<StandInOutput>(state); };
    }
    ~StandIn() { testServices().soundOutput = {}; }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    StandInOutput::Shared state;
};

} // namespace

// Without a server the piece plays on the clock in use: it ends when that
// clock says so, with no waiting in the test.
void TestMediaPlayer::aDrivenClockPlaysThePieceThrough()
{
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(60000));
    p.open();
    p.play();
    clock.advance(20000);
    QCOMPARE(p.position(), qint64(20000));
    p.stop();
    clock.advance(5000);
    QCOMPARE(p.position(), qint64(20000));
    p.play();
    clock.advance(39999);
    QVERIFY(p.isPlaying());
    QCOMPARE(p.position(), qint64(59999));
    clock.advance(1);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(60000));
    // The replay tick's play starts it again.
    p.play();
    QVERIFY(p.isPlaying());
    QCOMPARE(p.position(), qint64(0));
}

// While an output takes the sound, the position is what has been heard:
// a sound that starts late or pauses holds the position back, and the
// piece ends when its end has been heard. An output that loses the sound
// hands the time back to the clock.
void TestMediaPlayer::thePositionFollowsWhatIsHeard()
{
    StandIn standIn;
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(3000)); // 8000 frames a second
    p.open();
    QCOMPARE(standIn.state.starts, 0);

    p.play();
    QCOMPARE(standIn.state.startFrame, qint64(0));
    clock.advance(1000);
    QCOMPARE(p.position(), qint64(0)); // on its way: nothing heard yet
    standIn.state.heard = 4000;
    QCOMPARE(p.position(), qint64(500));
    clock.advance(1500); // the clock says 2500 ms, the sound says less
    standIn.state.heard = 16000;
    QCOMPARE(p.position(), qint64(2000));

    // Stopped and played again from there: the output starts at that frame.
    p.stop();
    QVERIFY(!standIn.state.sounding);
    QCOMPARE(p.position(), qint64(2000));
    p.play();
    QCOMPARE(standIn.state.startFrame, qint64(16000));
    standIn.state.heard = 4000;
    QCOMPARE(p.position(), qint64(2500));
    QVERIFY(p.isPlaying());

    // The server goes away: the clock carries on from the play.
    standIn.state.heard = -1;
    QCOMPARE(p.position(), qint64(2000));
    clock.advance(700);
    QCOMPARE(p.position(), qint64(2700));

    // The end is the end heard.
    standIn.state.heard = 8000;
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(3000));
    // The end alarm, due 1000 ms after that play, lets the output go.
    QVERIFY(standIn.state.sounding);
    clock.advance(300);
    QVERIFY(!standIn.state.sounding);
}

// The server goes away in the middle of the piece and comes back: the
// sound starts again at once from where the player stands on its clock,
// and the piece still ends on time. A server that comes while nothing
// plays starts nothing.
void TestMediaPlayer::aServerThatComesBackTakesThePieceWhereItStands()
{
    StandIn standIn;
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(3000)); // 8000 frames a second
    p.open();
    QVERIFY(standIn.state.connected);

    p.play();
    standIn.state.heard = 4000;
    clock.advance(600);
    standIn.state.heard = -1; // gone: on the clock from here
    clock.advance(1400);
    QCOMPARE(p.position(), qint64(2000));
    standIn.state.connected();
    QTRY_COMPARE(standIn.state.starts, 2);
    QCOMPARE(standIn.state.startFrame, qint64(16000));
    QCOMPARE(p.position(), qint64(2000));
    standIn.state.heard = 4000;
    QCOMPARE(p.position(), qint64(2500));
    standIn.state.heard = 8000;
    clock.advance(1000); // the end alarm
    QVERIFY(!p.isPlaying());
    QVERIFY(!standIn.state.sounding);

    // Back again once it has ended, and while it is stopped: nothing
    // starts.
    standIn.state.connected();
    QCoreApplication::processEvents();
    QCOMPARE(standIn.state.starts, 2);
    p.play();
    QCOMPARE(standIn.state.starts, 3);
    p.stop();
    standIn.state.connected();
    QCoreApplication::processEvents();
    QCOMPARE(standIn.state.starts, 3);
    // A server that answers while the sound is on its way changes nothing.
    p.play();
    standIn.state.connected();
    QCoreApplication::processEvents();
    QCOMPARE(standIn.state.starts, 4);
}

void TestMediaPlayer::aLateSoundIsHeardToItsEnd_data()
{
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("late, and going on: heard to its end") << true;
    QTest::newRow("late, then stalled: ends at once") << false;
}

// A server that takes its time to start (one started on demand, say) makes
// the sound late; it is still heard to its end. Only a sound that the
// output gives up as stalled ends early (when it does is the output's
// rule: tst_soundoutput checks it on a real server).
void TestMediaPlayer::aLateSoundIsHeardToItsEnd()
{
    QFETCH(bool, goesOn);
    StandIn standIn;
    ManualClock& clock = testClock();
    audio::TMediaPlayer p;
    p.setFileName(tonePath(3000)); // 8000 frames a second
    p.open();

    p.play();
    standIn.state.heard = 0;
    clock.advance(3000); // the clock's end: nothing heard yet
    QVERIFY(p.isPlaying());
    standIn.state.heard = 8000;
    clock.advance(2500);
    standIn.state.heard = 16000;
    clock.advance(2500);
    QVERIFY(p.isPlaying());
    QCOMPARE(p.position(), qint64(2000));
    QVERIFY(standIn.state.sounding);

    if (goesOn) {
        standIn.state.heard = 20000;
        clock.advance(1500);
        QVERIFY(p.isPlaying());
        QCOMPARE(p.position(), qint64(2500));
        standIn.state.heard = 24000;
        QVERIFY(!p.isPlaying());
        clock.advance(10);
        QVERIFY(!standIn.state.sounding);
    } else {
        clock.advance(999);
        QVERIFY(p.isPlaying());
        standIn.state.stalled = true;
        QVERIFY(!p.isPlaying());
        QCOMPARE(p.position(), qint64(3000));
        // The end alarm, due within the output's limit, lets the output go.
        QVERIFY(standIn.state.sounding);
        clock.advance(audio::SoundOutput::kStallMs + 1);
        QVERIFY(!standIn.state.sounding);
    }
    QCOMPARE(p.position(), qint64(3000));
}

void TestMediaPlayer::everyStopSilencesTheOutput_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("playing") << "playing";
    QTest::newRow("just ended") << "ended";
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("never played") << "fresh";
}

// Stop and rewind tell the output to be silent whatever the player thinks
// it is doing: a piece that has just ended may still sound its last
// hundredths of a second.
void TestMediaPlayer::everyStopSilencesTheOutput()
{
    QFETCH(QString, state);
    StandIn standIn;
    audio::TMediaPlayer p;
    p.setFileName(tonePath(1000));
    p.open();
    if (state != QLatin1String("fresh")) {
        p.play();
        standIn.state.heard = 3000;
    }
    if (state == QLatin1String("ended")) {
        standIn.state.heard = 8000;
        QVERIFY(!p.isPlaying());
        standIn.state.sounding = true; // its tail, as far as the test knows
    }
    if (state == QLatin1String("stopped")) {
        p.stop();
        standIn.state.sounding = true;
    }
    const int stops = standIn.state.stops;
    p.stop();
    QVERIFY(!standIn.state.sounding);
    QVERIFY(standIn.state.stops > stops);
    standIn.state.sounding = true;
    p.rewind();
    QVERIFY(!standIn.state.sounding);
    QCOMPARE(p.position(), qint64(0));
}

MNEMORA_DRIVEN_TEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"

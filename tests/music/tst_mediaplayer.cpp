// The media player with short tones made by the test. The suite runs
// without a sound server, so the pieces play silently on their clock;
// tst_soundoutput plays them through a real one.

#include "TestMain.h"
#include "WavFixtures.h"

#include "toolkit/Exception.h"
#include "toolkit/MediaPlayer.h"
#include "toolkit/SoundOutput.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace wav;

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    void openedPieceStandsAtStart();
    void openFailureNamesTheFile();
    void playRunsToTheEnd();
    void playWhilePlayingDoesNotRestart();
    void playAfterTheEnd_data();
    void playAfterTheEnd();
    void stopKeepsThePosition();
    void rewindGoesToStartWithoutPlaying();
    void offThenOnStartsFromTheBeginning();
    void requestsBeforeTheBackEndAreKept_data();
    void requestsBeforeTheBackEndAreKept();
    void backEndWaitsForTheFirstPaint();
    void failedBackEndIsIgnored_data();
    void failedBackEndIsIgnored();
    void closeStopsAndForgets();
    void withoutTheSoundPluginThePiecePlaysSilently();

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

// Opens `path` into `p` and plays it until its position has passed `ms`.
static bool playUntil(tk::TMediaPlayer& p, qint64 ms)
{
    p.play();
    return QTest::qWaitFor([&] { return p.position() >= ms; }, 5000);
}

void TestMediaPlayer::openedPieceStandsAtStart()
{
    tk::TMediaPlayer p;
    QVERIFY(p.autoRewind());
    p.setFileName(tonePath(300));
    p.open();
    QVERIFY(p.isOpen());
    QCOMPARE(p.length(), qint64(300));
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
    QTRY_VERIFY(p.isBackendReady());
    QTest::qWait(100);
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
}

void TestMediaPlayer::openFailureNamesTheFile()
{
    tk::TMediaPlayer p;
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

void TestMediaPlayer::playRunsToTheEnd()
{
    tk::TMediaPlayer p;
    p.setFileName(tonePath(300));
    p.open();
    p.play();
    QVERIFY(p.isPlaying());
    QTRY_VERIFY(p.position() > 50);
    QVERIFY(p.isPlaying());
    QTRY_VERIFY(!p.isPlaying());
    // Played to the end: the position equals the length.
    QCOMPARE(p.position(), p.length());
}

void TestMediaPlayer::playWhilePlayingDoesNotRestart()
{
    tk::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playUntil(p, 200));
    const qint64 before = p.position();
    p.play();
    QVERIFY(p.isPlaying());
    QVERIFY(p.position() >= before);
    QTest::qWait(50);
    QVERIFY2(p.position() > before, qPrintable(QString::number(p.position())));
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
    tk::TMediaPlayer p;
    p.setAutoRewind(autoRewind);
    p.setFileName(tonePath(300));
    p.open();
    p.play();
    QTRY_VERIFY(p.isBackendReady() && !p.isPlaying());
    QCOMPARE(p.position(), qint64(300));

    // The end does not start it again by itself.
    QTest::qWait(150);
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(300));

    p.play();
    if (!autoRewind) {
        QVERIFY(!p.isPlaying());
        QTest::qWait(100);
        QCOMPARE(p.position(), qint64(300));
        return;
    }
    QVERIFY(p.isPlaying());
    QVERIFY2(p.position() < 100, qPrintable(QString::number(p.position())));
    QTRY_VERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(300));
}

void TestMediaPlayer::stopKeepsThePosition()
{
    tk::TMediaPlayer p;
    p.setFileName(tonePath(3000)); // long enough that a slow poll still stops it midway
    p.open();
    QVERIFY(playUntil(p, 150));
    p.stop();
    QVERIFY(!p.isPlaying());
    const qint64 stoppedAt = p.position();
    QVERIFY(stoppedAt >= 150 && stoppedAt < 3000);
    QTest::qWait(200);
    QVERIFY(!p.isPlaying());
    QVERIFY2(qAbs(p.position() - stoppedAt) <= 5,
             qPrintable(QStringLiteral("%1 -> %2").arg(stoppedAt).arg(p.position())));

    // Play goes on from there, not from the start.
    p.play();
    QVERIFY(p.position() >= stoppedAt - 5);
    QTRY_VERIFY(p.position() > stoppedAt + 50);
}

void TestMediaPlayer::rewindGoesToStartWithoutPlaying()
{
    tk::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playUntil(p, 150));
    p.rewind();
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
    QTest::qWait(200);
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());

    // Also from the end.
    p.play();
    QTRY_VERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(600));
    p.rewind();
    QCOMPARE(p.position(), qint64(0));
    QVERIFY(!p.isPlaying());
}

// How the music is switched off and on: stop, then rewind and play.
void TestMediaPlayer::offThenOnStartsFromTheBeginning()
{
    tk::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playUntil(p, 250));
    p.stop();
    p.rewind();
    p.play();
    QVERIFY(p.isPlaying());
    QVERIFY2(p.position() < 100, qPrintable(QString::number(p.position())));
    QTRY_VERIFY(p.position() > 50);
}

void TestMediaPlayer::requestsBeforeTheBackEndAreKept_data()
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

void TestMediaPlayer::requestsBeforeTheBackEndAreKept()
{
    QFETCH(QString, calls);
    QFETCH(bool, playing);

    tk::TMediaPlayer p;
    p.setFileName(tonePath(3000));
    p.open();
    // No event has been handled since the open: the back end is not there.
    QVERIFY(!p.isBackendReady());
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
    QVERIFY(!p.isBackendReady());

    QTRY_VERIFY(p.isBackendReady());
    if (playing) {
        QTRY_VERIFY(p.position() > 50);
        QVERIFY(p.isPlaying());
    } else {
        QTest::qWait(150);
        QVERIFY(!p.isPlaying());
        QCOMPARE(p.position(), qint64(0));
    }
}

namespace {

// Notes whether the player's back end existed when it was first painted.
class Window : public QWidget {
public:
    explicit Window(const tk::TMediaPlayer& player)
        : m_player(player)
    {
        resize(200, 100);
    }
    bool painted = false;
    bool backEndAtFirstPaint = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!painted)
            backEndAtFirstPaint = m_player.isBackendReady();
        painted = true;
    }

private:
    const tk::TMediaPlayer& m_player;
};

} // namespace

// As in the program: the window is built, the music opened and played,
// the window shown, and then the event loop runs.
void TestMediaPlayer::backEndWaitsForTheFirstPaint()
{
    tk::TMediaPlayer p;
    Window window(p);
    p.setFileName(tonePath(300));
    p.open();
    p.play();
    window.show();
    QTRY_VERIFY(p.isBackendReady());
    QVERIFY(window.painted);
    QVERIFY(!window.backEndAtFirstPaint);
    QTRY_VERIFY(p.position() > 50);
}

void TestMediaPlayer::failedBackEndIsIgnored_data()
{
    QTest::addColumn<QByteArray>("replacement"); // empty: the file is removed
    QTest::newRow("file removed after the open") << QByteArray();
    QTest::newRow("file replaced by noise after the open") << QByteArray(4000, '\x5A');
}

void TestMediaPlayer::failedBackEndIsIgnored()
{
    QFETCH(QByteArray, replacement);

    tk::TMediaPlayer p;
    const QString path = tonePath(300);
    p.setFileName(path);
    p.open();
    p.play();
    if (replacement.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(write(path, replacement));

    // The back end fails when it tries the file; the player goes silent.
    QTRY_VERIFY(!p.isPlaying());
    p.play();
    p.stop();
    p.rewind();
    p.play();
    QTest::qWait(150);
    QVERIFY(p.isOpen());
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(0));

    // A good file again: a new open brings the sound back.
    QVERIFY(write(path, tone(1, 8000, 16, 300)));
    p.open();
    p.play();
    QTRY_VERIFY(p.position() > 50);
}

void TestMediaPlayer::closeStopsAndForgets()
{
    tk::TMediaPlayer p;
    p.setFileName(tonePath(600));
    p.open();
    QVERIFY(playUntil(p, 100));
    p.close();
    QVERIFY(!p.isOpen());
    QVERIFY(!p.isPlaying());
    QCOMPARE(p.position(), qint64(0));
    QCOMPARE(p.length(), qint64(0));
    p.play();
    QVERIFY(!p.isPlaying());

    // Closed before the back end came: it never comes.
    p.open();
    p.play();
    p.close();
    QTest::qWait(100);
    QVERIFY(!p.isBackendReady());

    // Destroyed while playing, and with its back-end start pending.
    {
        tk::TMediaPlayer q;
        q.setFileName(tonePath(600));
        q.open();
        QVERIFY(playUntil(q, 50));
    }
    {
        tk::TMediaPlayer q;
        q.setFileName(tonePath(600));
        q.open();
        q.play();
    }
    QTest::qWait(50);
}

// A program installed without its sound plugin still plays, silently, and
// says once why.
void TestMediaPlayer::withoutTheSoundPluginThePiecePlaysSilently()
{
    QTemporaryDir empty;
    tk::setSoundPluginDirectories({empty.path()});
    const auto restore = qScopeGuard(
        [] { tk::setSoundPluginDirectories({QStringLiteral(MNEMORA_SOUND_PLUGIN_DIR)}); });
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Mnemora: no sound plugin .*; "
                                                           "the music plays silently\\.$")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("sound plugin"))); // a second time
    for (int i = 0; i < 2; ++i) {
        tk::TMediaPlayer p;
        p.setFileName(tonePath(300));
        p.open();
        QTRY_VERIFY(p.isBackendReady());
        QVERIFY(!p.hasSoundOutput());
        p.play();
        QVERIFY(p.isPlaying());
        QTRY_VERIFY(!p.isPlaying());
        QCOMPARE(p.position(), qint64(300));
    }
}

MNEMORA_TEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"

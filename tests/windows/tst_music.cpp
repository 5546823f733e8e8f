// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The background music as the player meets it: both Music switches, the
// replay tick, and the check marks passed between the two windows. Runs on
// the real playback back end with a short piece, without a sound server, so
// the piece and the replay timer both keep the time that the test drives.
#include "Modal.h"
#include "MusicFixture.h"
#include "TestMain.h"

#include "audio/MediaPlayer.h"
#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Timer.h"

#include <QSignalSpy>

namespace {

constexpr int PieceMs = 700;

audio::TMediaPlayer* player()
{
    return frmMain->Music1;
}

// Flips the music with the "&Music" entry of the title window, or of a game
// window opened for the purpose and left with "&Back".
void switchMusic(const QString& where)
{
    if (where == QLatin1String("title")) {
        frmMain->Music2->trigger();
        return;
    }
    ModalAnswerer answer([](QWidget* w) {
        if (auto* game = qobject_cast<TfrmEasy*>(w)) {
            game->Music1->trigger();
            game->Back2->trigger();
        }
    });
    frmMain->Easy1->trigger();
}

} // namespace

class TestMusic : public QObject {
    Q_OBJECT

    MusicFixture m_music{PieceMs};
    ManualClock& m_clock = testClock();

private slots:
    void init()
    {
        tk::TApplication::instance()->createForm(frmMain);
        frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
        QVERIFY(player()->isPlaying());
    }

    void cleanup() { tk::TApplication::instance()->destroyForms(); }

    void theMusicStartsWithTheTitleWindow()
    {
        QVERIFY(frmMain->Timer1->enabled());
        QCOMPARE(frmMain->Timer1->interval(), 150000);
        QVERIFY(frmMain->Music2->isChecked());
        QCOMPARE(player()->length(), PieceMs);
    }

    void offThenOnStartsFromTheBeginning_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("title window") << "title";
        QTest::newRow("game window") << "game";
    }

    void offThenOnStartsFromTheBeginning()
    {
        QFETCH(QString, where);
        m_clock.advance(300);
        switchMusic(where);
        QVERIFY(!player()->isPlaying());
        QVERIFY(!frmMain->Timer1->enabled());
        QVERIFY(!frmMain->Music2->isChecked());
        QCOMPARE(player()->position(), qint64(300));
        m_clock.advance(100);
        QCOMPARE(player()->position(), qint64(300)); // stopped where it was

        QSignalSpy ticks(frmMain->Timer1, &tk::TTimer::tick);
        m_clock.advance(200000);
        QCOMPARE(ticks.count(), 0); // off, the replay timer does not tick
        switchMusic(where);
        QVERIFY(frmMain->Music2->isChecked());
        QVERIFY(frmMain->Timer1->enabled());
        QVERIFY(player()->isPlaying());
        QCOMPARE(player()->position(), qint64(0));
        // The next replay tick is a full interval after switching on.
        m_clock.advance(149999);
        QCOMPARE(ticks.count(), 0);
        m_clock.advance(1);
        QCOMPARE(ticks.count(), 1);
    }

    void aTickWhilePlayingDoesNotRestart()
    {
        m_clock.advance(300);
        frmMain->Timer1Timer();
        QVERIFY(player()->isPlaying());
        QCOMPARE(player()->position(), qint64(300));
    }

    void anEndedPieceWaitsForTheNextTick()
    {
        m_clock.advance(PieceMs - 1);
        QVERIFY(player()->isPlaying());
        m_clock.advance(1);
        QVERIFY(!player()->isPlaying());
        m_clock.advance(10000);
        QVERIFY(!player()->isPlaying()); // its end does not restart it
        frmMain->Timer1Timer();
        QVERIFY(player()->isPlaying());
        QCOMPARE(player()->position(), qint64(0));
    }

    void theReplayTickRestartsAnEndedPiece()
    {
        QSignalSpy ticks(frmMain->Timer1, &tk::TTimer::tick);
        m_clock.advance(149999);
        QVERIFY(!player()->isPlaying());
        QCOMPARE(ticks.count(), 0);
        m_clock.advance(1);
        QCOMPARE(ticks.count(), 1);
        QVERIFY(player()->isPlaying());
        QCOMPARE(player()->position(), qint64(0));
    }

    void aCloseBoxLeavesTheTitleMarkBehindTheMusic()
    {
        ModalAnswerer answer([](QWidget* w) {
            if (auto* game = qobject_cast<TfrmEasy*>(w)) {
                game->Music1->trigger(); // music off
                game->close();
            }
        });
        frmMain->Easy1->trigger();
        QVERIFY(frmMain->Music2->isChecked()); // the mark was not handed back
        QVERIFY(!player()->isPlaying());
        QVERIFY(!frmMain->Timer1->enabled());

        frmMain->Music2->trigger(); // brings the mark in line, music stays off
        QVERIFY(!frmMain->Music2->isChecked());
        QVERIFY(!player()->isPlaying());
        QVERIFY(!frmMain->Timer1->enabled());

        frmMain->Music2->trigger(); // now it switches the music on
        QVERIFY(frmMain->Music2->isChecked());
        QVERIFY(player()->isPlaying());
        QVERIFY(frmMain->Timer1->enabled());
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestMusic)
#include "tst_music.moc"

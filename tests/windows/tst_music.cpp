// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The background music as the player meets it: both Music switches, the
// replay tick, and the check marks passed between the two windows. Runs on
// the real playback back end with a short piece.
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

tk::TMediaPlayer* player()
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

private slots:
    void init()
    {
        tk::TApplication::instance()->createForm(frmMain);
        frmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
        QTRY_VERIFY(player()->isBackendReady());
        QTRY_VERIFY(player()->isPlaying());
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
        QTest::qWait(300);
        switchMusic(where);
        QVERIFY(!player()->isPlaying());
        QVERIFY(!frmMain->Timer1->enabled());
        QVERIFY(!frmMain->Music2->isChecked());
        const qint64 stoppedAt = player()->position();
        QVERIFY2(stoppedAt >= 200, qPrintable(QString::number(stoppedAt)));
        QTest::qWait(100);
        QCOMPARE(player()->position(), stoppedAt); // stopped where it was

        frmMain->Timer1->setInterval(1000);
        QSignalSpy ticks(frmMain->Timer1, &tk::TTimer::tick);
        switchMusic(where);
        QVERIFY(frmMain->Music2->isChecked());
        QVERIFY(frmMain->Timer1->enabled());
        QVERIFY(player()->isPlaying());
        QVERIFY2(player()->position() < 150, qPrintable(QString::number(player()->position())));
        // The next replay tick is a full interval after switching on (the
        // wait leaves room for a loaded machine).
        QTest::qWait(500);
        QCOMPARE(ticks.count(), 0);
        QTRY_COMPARE(ticks.count(), 1);
    }

    void aTickWhilePlayingDoesNotRestart()
    {
        QTest::qWait(300);
        const qint64 before = player()->position();
        frmMain->Timer1Timer();
        QVERIFY(player()->isPlaying());
        QVERIFY2(player()->position() >= before, qPrintable(QString::number(player()->position())));
    }

    void anEndedPieceWaitsForTheNextTick()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!player()->isPlaying(), 3000);
        QTest::qWait(300);
        QVERIFY(!player()->isPlaying()); // its end does not restart it
        frmMain->Timer1Timer();
        QVERIFY(player()->isPlaying());
        QVERIFY2(player()->position() < 150, qPrintable(QString::number(player()->position())));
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

MNEMORA_TEST_MAIN(TestMusic)
#include "tst_music.moc"

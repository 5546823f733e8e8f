// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play through the whole program, from start-up to Exit: clicks
// anywhere on the board (also while a failed turn pauses), New Game,
// "&Color" confirmed or cancelled, both Music switches, "&Back", the game
// window's close box, opening the game window again and time passing (the
// player moves the program's clock on), in any order. After every action
// the board and its counters must be consistent and the score bar must
// show the counters.
//
// MNEMORA_SOAK_SECONDS   how long to play (default 5)
// MNEMORA_SOAK_SEED      the random seed (default 1; "time" for the clock)
// MNEMORA_SOAK_PROGRESS  seconds between progress lines (default: none)
#include "Input.h"
#include "Modal.h"
#include "MusicFixture.h"
#include "TestMain.h"

#include "audio/MediaPlayer.h"
#include "game/Unit3.h"
#include "shell/Startup.h"
#include "shell/Unit1.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

#include <QColorDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <cstdio>
#include <deque>
#include <random>

namespace {

const QColor Navy(0, 0, 128);
const QString Congratulations = QStringLiteral("Congratulations! You did it!");

int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// Plays at random from a zero-interval timer, which fires in whichever
// event loop runs: the main loop under the title window, the game window's
// modal loop, the colour dialog's and the end message's. Commands that open
// a modal window are queued, so that the driver keeps firing in the loop of
// the window they open.
class RandomPlayer : public QObject {
public:
    RandomPlayer(quint32 seed, int seconds, int progressEvery)
        : m_rng(seed)
        , m_seconds(seconds)
        , m_progressEvery(progressEvery)
    {
        connect(&m_driver, &QTimer::timeout, this, [this] { step(); });
        m_time.duringSleep = [this](int ms) { pause(ms); };
        testServices().seed = [this] { return std::int64_t(m_rng() & 0x7fffffff); };
    }

    ~RandomPlayer() override
    {
        testServices().seed = {};
        m_time.duringSleep = {};
    }

    void start()
    {
        m_nextProgress = m_progressEvery * 1000LL;
        m_wall.start();
        m_driver.start(0);
    }

    QString failure() const { return m_failure; }

    struct Stats {
        long actions = 0, clicks = 0, deals = 0, wins = 0, failedTurns = 0, queuedInPause = 0,
             windows = 0, colourDialogs = 0, musicSwitches = 0, backs = 0, closeBoxes = 0;
    } stats;

    QString summary() const
    {
        return QStringLiteral(
                   "%1 s: %2 actions (%3 clicks), %4 game windows, %5 deals, %6 games won, "
                   "%7 failed turns (%8 inputs queued in their pauses), %9 colour dialogs, "
                   "%10 music switches, %11 Back, %12 close box")
            .arg(m_wall.elapsed() / 1000)
            .arg(stats.actions)
            .arg(stats.clicks)
            .arg(stats.windows)
            .arg(stats.deals)
            .arg(stats.wins)
            .arg(stats.failedTurns)
            .arg(stats.queuedInPause)
            .arg(stats.colourDialogs)
            .arg(stats.musicSwitches)
            .arg(stats.backs)
            .arg(stats.closeBoxes);
    }

private:
    // What this player expects of the game window being shown.
    struct Window {
        QPointer<TfrmEasy> form;
        bool dealt = false;
        QString timerTextAtDeal;
        int attempts = 0;
        int seconds = 0;
        int endMessages = 0;
        QColor pickerColor = Qt::black;
    };

    int roll(int n) { return int(m_rng() % quint32(n)); }
    bool chance(int percent) { return roll(100) < percent; }

    void note(const QString& action)
    {
        ++stats.actions;
        m_lastAction = m_wall.elapsed();
        m_trail.push_back(action);
        if (m_trail.size() > 40)
            m_trail.pop_front();
    }

    void fail(const QString& what)
    {
        if (!m_failure.isEmpty())
            return;
        m_failure = what
            + QStringLiteral("\nafter %1 actions; the last ones:\n  ").arg(stats.actions)
            + QStringList(m_trail.begin(), m_trail.end()).join(QStringLiteral("\n  "));
        m_stopping = true;
    }

    bool expect(bool ok, const QString& what)
    {
        if (!ok)
            fail(what);
        return ok;
    }

    // -- the driver ----------------------------------------------------------

    QString describeState() const
    {
        QWidget* modal = QApplication::activeModalWidget();
        return QStringLiteral("modal window %1 \"%2\"; frmEasy %3%4; a queued command %5")
            .arg(modal ? QLatin1String(modal->metaObject()->className()) : QLatin1String("none"),
                 modal ? modal->windowTitle() : QString(),
                 frmEasy ? (frmEasy->isVisible() ? "shown" : "hidden") : "null",
                 m_inGameShow ? " in its modal show" : "", m_busy ? "waiting" : "none");
    }

    void step()
    {
        // Something that never comes back is a failure too.
        if (m_wall.elapsed() - m_lastAction > 20000) {
            m_lastAction = m_wall.elapsed();
            if (m_failure.isEmpty()) {
                fail(QStringLiteral("no action for 20 s: ") + describeState());
                m_busy = false;
            } else {
                QCoreApplication::exit(0); // every loop, the modal ones too
                return;
            }
        }
        if (m_busy)
            return; // a queued command has not started yet
        // A player acts on what is on screen: nothing before the title
        // window has been shown.
        if (!frmMain || !frmMain->windowHandle() || !frmMain->windowHandle()->isExposed())
            return;
        if (!m_stopping && m_wall.elapsed() >= m_seconds * 1000LL)
            m_stopping = true;
        if (m_progressEvery > 0 && m_wall.elapsed() >= m_nextProgress) {
            m_nextProgress += m_progressEvery * 1000LL;
            std::fprintf(stderr, "soak %s\n", qPrintable(summary()));
        }

        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answerMessage(box);
        } else if (auto* dialog = qobject_cast<QColorDialog*>(modal)) {
            answerColour(dialog);
        } else if ((m_inGameShow && !(frmEasy && frmEasy->isVisible())) || m_inColourCommand) {
            // A window or dialog that has closed hides at once, but its
            // modal show ends only when control is back in its loop, and
            // the command that showed it goes on after that: wait for it.
        } else if (modal && modal == frmEasy) {
            checkGame(QStringLiteral("before an action"));
            if (!m_stopping)
                playInGame();
            else
                back();
        } else if (!modal) {
            checkTitle();
            if (!m_stopping)
                playInTitle();
            else
                exitProgram();
        } else {
            fail(QStringLiteral("an unexpected modal window: %1 \"%2\"")
                     .arg(QLatin1String(modal->metaObject()->className()), modal->windowTitle()));
            modal->close();
        }
    }

    // Runs `command` once control is back in the event loop; the driver waits
    // until it has started.
    template <class F>
    void queue(F command)
    {
        m_busy = true;
        QMetaObject::invokeMethod(
            this,
            [this, command] {
                m_busy = false;
                command();
            },
            Qt::QueuedConnection);
    }

    void playInTitle()
    {
        if (chance(10)) {
            letTimePass();
            return;
        }
        if (chance(25)) {
            note(QStringLiteral("title: Music"));
            switchTitleMusic();
            checkTitle();
            return;
        }
        note(QStringLiteral("title: Small (open the game window)"));
        ++stats.windows;
        queue([this] {
            if (QApplication::activeModalWidget())
                return;
            m_inGameShow = true;
            frmMain->Easy1->trigger(); // returns once the game window has closed
            m_inGameShow = false;
        });
    }

    void playInGame()
    {
        const int r = roll(1000);
        if (r < 6) {
            note(QStringLiteral("game: New Game"));
            newGame();
        } else if (r < 20) {
            note(QStringLiteral("game: Music"));
            switchGameMusic();
        } else if (r < 30) {
            note(QStringLiteral("game: Color"));
            ++stats.colourDialogs;
            queue([this] {
                QPointer<TfrmEasy> form = m_window.form;
                if (!form || QApplication::activeModalWidget() != form)
                    return;
                m_confirmedColour = false;
                m_inColourCommand = true;
                form->Farge1->trigger(); // returns once the dialog has closed
                m_inColourCommand = false;
                if (m_confirmedColour && form)
                    expect(form->pnlEasy->color() == m_window.pickerColor,
                           QStringLiteral("a confirmed colour did not recolour the board"));
            });
            return;
        } else if (r < 33) {
            back();
            return;
        } else if (r < 35) {
            closeBox();
            return;
        } else if (r < 135) {
            letTimePass();
            return;
        } else {
            click(pickPoint(false), false);
        }
        checkGame(m_trail.back());
    }

    // -- commands --------------------------------------------------------------

    void newGame()
    {
        Window& w = m_window;
        const QString timerText = w.form->lblTimer->text();
        w.form->NewGame1->trigger();
        ++stats.deals;
        w.dealt = true;
        w.timerTextAtDeal = timerText;
        w.attempts = 0;
        w.seconds = 0;
        w.endMessages = 0;
        // The designed clock is one tick a second; most windows tick faster,
        // so that games end and ticks fall due in pauses.
        w.form->Timer1->setInterval(chance(10) ? 1000 : 2 + roll(100));
    }

    void switchTitleMusic()
    {
        ++stats.musicSwitches;
        frmMain->Music2->trigger();
        m_titleMark = !m_titleMark;
        m_musicOn = m_titleMark;
    }

    void switchGameMusic()
    {
        ++stats.musicSwitches;
        m_gameMark = !m_gameMark;
        m_window.form->Music1->trigger();
        m_musicOn = m_gameMark;
        expect(frmMain->Music2->isChecked() == m_titleMark,
               QStringLiteral("the game window's Music switch changed the title window's mark"));
    }

    void back()
    {
        note(QStringLiteral("game: Back"));
        ++stats.backs;
        m_titleMark = m_gameMark;
        m_window.form->Back2->trigger();
    }

    void closeBox()
    {
        note(QStringLiteral("game: close box"));
        ++stats.closeBoxes;
        m_window.form->close();
    }

    // The event loop runs on for a while: the timers tick (and the end
    // message may open, in this command's loop).
    void letTimePass()
    {
        const int ms = roll(2) ? roll(50) : roll(2000);
        note(QStringLiteral("%1 ms pass").arg(ms));
        queue([this, ms] { m_time.advance(ms); });
    }

    void exitProgram()
    {
        note(QStringLiteral("title: Exit"));
        m_driver.stop();
        frmMain->Exit1->trigger();
    }

    // A point in the game window's client area: mostly on a box (the partner
    // of the open box now and then, so that games get finished), sometimes
    // anywhere.
    QPoint pickPoint(bool inPause)
    {
        TfrmEasy* form = m_window.form;
        if (chance(5))
            return {roll(697), roll(501)};
        int box = 1 + roll(BoxCount);
        if (!inPause && OpenedBox >= 1 && OpenedBox <= BoxCount && chance(45)) {
            for (int n = 1; n <= BoxCount; ++n) {
                if (n != OpenedBox && form->Image(n)->tag() == form->Image(OpenedBox)->tag())
                    box = n;
            }
        } else if (!inPause && chance(70)) {
            QList<int> closed;
            for (int n = 1; n <= BoxCount; ++n) {
                if (!form->Image(n)->visible())
                    closed.append(n);
            }
            if (!closed.isEmpty())
                box = closed.at(roll(int(closed.size())));
        }
        const QPoint corner = form->Panel(box)->mapTo(form->client(), QPoint(0, 0));
        return corner + QPoint(roll(81), roll(81));
    }

    // A click where the player sees the point: on whatever lies there.
    void click(QPoint at, bool queued)
    {
        TfrmEasy* form = m_window.form;
        QWidget* target = form->client()->childAt(at);
        if (!target)
            target = form->client();
        const QPoint local = target->mapFrom(form->client(), at);
        QString what = target->objectName();
        if (const auto* panel = qobject_cast<tk::TPanel*>(target);
            panel && what.startsWith(QLatin1String("Panel")))
            what += QStringLiteral(" (%1)").arg(
                form->Image(what.mid(5).toInt())->visible() ? "open" : "closed");
        note(QStringLiteral("%1click at (%2, %3) on %4")
                 .arg(queued ? QStringLiteral("  queued in the pause: ") : QStringLiteral("game: "))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(what));
        ++stats.clicks;
        deliverClick(target, local, queued);
    }

    // The failed turn's pause, which moves the program's time on at once:
    // queue what the player does meanwhile.
    void pause(int ms)
    {
        ++stats.failedTurns;
        TfrmEasy* form = m_window.form;
        if (!expect(ms == MismatchDelay, QStringLiteral("a pause of %1 ms").arg(ms)) || !form)
            return;
        // Both faces of the failed turn are on screen, the labels not yet
        // written.
        int unmatched = 0;
        for (int n = 1; n <= BoxCount; ++n) {
            if (form->Image(n)->visible() && !partnerOpen(form, n))
                ++unmatched;
        }
        expect(unmatched == 2,
               QStringLiteral("%1 faces of unfinished pairs on screen during the pause")
                   .arg(unmatched));
        expect(OpenedBox != 0 && form->Image(OpenedBox)->visible(),
               QStringLiteral("no first box during the pause"));
        expect(form->lblScorePoints->text() == QString::number(Points)
                   && form->lblTriesCount->text() == QString::number(Attempts),
               QStringLiteral("a label was written before the pause ended"));
        if (m_stopping)
            return;

        const int clicks = roll(4);
        for (int i = 0; i < clicks; ++i) {
            ++stats.queuedInPause;
            click(pickPoint(true), true);
        }
        if (chance(10)) {
            // A command given during the pause runs after the turn is settled.
            ++stats.queuedInPause;
            const int which = roll(4);
            const QString names[] = {QStringLiteral("New Game"), QStringLiteral("Music"),
                                     QStringLiteral("Back"), QStringLiteral("close box")};
            note(QStringLiteral("  queued in the pause: ") + names[which]);
            QMetaObject::invokeMethod(
                form,
                [this, which] {
                    if (m_stopping || QApplication::activeModalWidget() != m_window.form)
                        return;
                    switch (which) {
                    case 0: newGame(); break;
                    case 1: switchGameMusic(); break;
                    case 2: back(); break;
                    default: closeBox(); break;
                    }
                },
                Qt::QueuedConnection);
        }
    }

    void answerMessage(QMessageBox* box)
    {
        if (box->text() != Congratulations) {
            fail(QStringLiteral("a message box \"%1\": %2").arg(box->windowTitle(), box->text()));
            box->button(QMessageBox::Ok)->click();
            return;
        }
        Window& w = m_window;
        if (m_seenBox != box) {
            m_seenBox = box;
            ++stats.wins;
            ++w.endMessages;
            m_secondsAtEnd = ElapsedSeconds;
            expect(box->windowTitle() == QStringLiteral("Mnemora"),
                   QStringLiteral("end message captioned %1").arg(box->windowTitle()));
            expect(w.endMessages == 1, QStringLiteral("a second end message for one game"));
            expect(w.form && !w.form->Timer1->enabled(),
                   QStringLiteral("the clock runs while the end message is shown"));
            expect(w.form && w.form->isVisible(),
                   QStringLiteral("the end message came after the game window had closed"));
            checkGame(QStringLiteral("the end message shown"));
        }
        expect(ElapsedSeconds == m_secondsAtEnd,
               QStringLiteral("the clock counted while the end message was shown"));
        // The player reads it for a moment.
        if (m_stopping || chance(20)) {
            note(QStringLiteral("end message: OK"));
            box->button(QMessageBox::Ok)->click();
        }
    }

    void answerColour(QColorDialog* dialog)
    {
        Window& w = m_window;
        if (m_seenDialog != dialog) {
            m_seenDialog = dialog;
            expect(dialog->currentColor() == w.pickerColor,
                   QStringLiteral("the picker opened with %1, not %2")
                       .arg(dialog->currentColor().name(), w.pickerColor.name()));
            checkGame(QStringLiteral("the colour dialog shown"));
        }
        if (!m_stopping && chance(30))
            return; // the player looks at it while the clock goes on
        if (!m_stopping && chance(60)) {
            const QColor chosen(roll(256), roll(256), roll(256));
            note(QStringLiteral("colour dialog: confirm %1").arg(chosen.name()));
            dialog->setCurrentColor(chosen);
            dialog->accept();
            w.pickerColor = chosen;
            m_confirmedColour = true; // checked once the command has returned
        } else {
            note(QStringLiteral("colour dialog: cancel"));
            dialog->reject();
        }
    }

    // -- checks ----------------------------------------------------------------

    static bool partnerOpen(TfrmEasy* form, int box)
    {
        for (int n = 1; n <= BoxCount; ++n) {
            if (n != box && form->Image(n)->tag() == form->Image(box)->tag())
                return form->Image(n)->visible();
        }
        return false;
    }

    void checkTitle()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        if (m_topLevels.isEmpty())
            m_topLevels = windows;
        if (windows.size() > m_topLevels.size() + 2) {
            QStringList added;
            for (QWidget* w : windows) {
                if (!m_topLevels.contains(w))
                    added.append(
                        QStringLiteral("%1 \"%2\"")
                            .arg(QLatin1String(w->metaObject()->className()), w->objectName()));
            }
            fail(QStringLiteral(
                     "%1 top-level widgets under the title window, %2 at the start; new: %3")
                     .arg(windows.size())
                     .arg(m_topLevels.size())
                     .arg(added.join(QStringLiteral(", "))));
        }
        expect(!frmEasy || !frmEasy->isVisible(),
               QStringLiteral("a game window is shown, not modal"));
        checkMusic();
    }

    void checkMusic()
    {
        expect(frmMain->Music2->isChecked() == m_titleMark,
               QStringLiteral("the title window's Music mark is %1")
                   .arg(frmMain->Music2->isChecked()));
        expect(frmMain->Timer1->enabled() == m_musicOn,
               QStringLiteral("the replay timer is %1 with the music %2")
                   .arg(frmMain->Timer1->enabled() ? "on" : "off", m_musicOn ? "on" : "off"));
        expect(frmMain->Timer1->interval() == 150000,
               QStringLiteral("the replay interval changed"));
        expect(m_musicOn || !frmMain->Music1->isPlaying(),
               QStringLiteral("the music plays while switched off"));
    }

    void checkGame(const QString& after)
    {
        Window& w = m_window;
        TfrmEasy* form = frmEasy;
        if (w.form != form) {
            // A fresh window: the designed state, the title window's mark.
            w = Window();
            w.form = form;
            m_gameMark = form->Music1->isChecked();
            const bool fresh = form->lblScorePoints->text() == QLatin1String("0")
                && form->lblTimer->text() == QLatin1String("0")
                && form->lblTriesCount->text() == QLatin1String("0") && !form->Timer1->enabled()
                && form->pnlEasy->color() == Navy
                && form->ColorDialog1.color() == QColor(Qt::black);
            expect(fresh, QStringLiteral("the game window did not open in its designed state"));
            expect(m_gameMark == m_titleMark,
                   QStringLiteral("the game window's Music mark was not handed over"));
        }
        const QString where = QStringLiteral(" (after %1)").arg(after);
        checkMusic();

        if (!w.dealt) {
            for (int n = 1; n <= BoxCount; ++n)
                expect(form->Panel(n)->isHidden(),
                       QStringLiteral("box %1 is on an undealt board").arg(n) + where);
            expect(form->lblScorePoints->text() == QLatin1String("0")
                       && form->lblTimer->text() == QLatin1String("0")
                       && form->lblTriesCount->text() == QLatin1String("0"),
                   QStringLiteral("the score bar changed before the first deal") + where);
            expect(!form->Timer1->enabled(),
                   QStringLiteral("the clock runs before the first deal") + where);
            return;
        }

        // The pairs: every pair number on two boxes with the face of its slot.
        int held[16] = {};
        int open = 0;
        int matchedBoxes = 0;
        for (int n = 1; n <= BoxCount; ++n) {
            const int tag = form->Image(n)->tag();
            if (!expect(tag >= 1 && tag <= 15,
                        QStringLiteral("box %1 holds pair number %2").arg(n).arg(tag) + where))
                return;
            ++held[tag];
            expect(form->Image(n)->picture() == frmMain->Pic(tag)->picture(),
                   QStringLiteral("box %1 does not show the face of pair %2").arg(n).arg(tag)
                       + where);
            expect(!form->Panel(n)->isHidden(),
                   QStringLiteral("box %1 left the board").arg(n) + where);
            if (form->Image(n)->visible()) {
                ++open;
                if (n != OpenedBox) {
                    expect(partnerOpen(form, n),
                           QStringLiteral("box %1 is open, its partner closed, and OpenedBox is %2")
                                   .arg(n)
                                   .arg(OpenedBox)
                               + where);
                    ++matchedBoxes;
                }
            } else {
                expect(form->Panel(n)->color() == form->pnlEasy->color(),
                       QStringLiteral("closed box %1 is not in the board's colour").arg(n) + where);
            }
        }
        for (int t = 1; t <= 15; ++t)
            expect(held[t] == 2,
                   QStringLiteral("pair number %1 is on %2 boxes").arg(t).arg(held[t]) + where);
        expect(OpenedBox == 0
                   || (OpenedBox >= 1 && OpenedBox <= BoxCount && form->Image(OpenedBox)->visible()
                       && !partnerOpen(form, OpenedBox)),
               QStringLiteral("OpenedBox is %1").arg(OpenedBox) + where);
        expect(!form->Temp->visible(), QStringLiteral("Temp is shown") + where);

        // The counters, and the labels that show them.
        const int pairs = matchedBoxes / 2;
        expect(Points >= 0 && Points <= 300 && Points % 5 == 0,
               QStringLiteral("Points is %1").arg(Points) + where);
        // Each pair adds 20 and each failed turn takes at most 5.
        expect(Points <= 20 * pairs && Points >= 20 * pairs - 5 * Attempts,
               QStringLiteral("Points %1 with %2 pairs and %3 failed turns")
                       .arg(Points)
                       .arg(pairs)
                       .arg(Attempts)
                   + where);
        expect(Attempts >= w.attempts,
               QStringLiteral("Attempts fell from %1 to %2").arg(w.attempts).arg(Attempts) + where);
        expect(
            ElapsedSeconds >= w.seconds,
            QStringLiteral("ElapsedSeconds fell from %1 to %2").arg(w.seconds).arg(ElapsedSeconds)
                + where);
        w.attempts = Attempts;
        w.seconds = ElapsedSeconds;
        expect(form->lblScorePoints->text() == QString::number(Points),
               QStringLiteral("the points label shows %1, Points is %2")
                       .arg(form->lblScorePoints->text())
                       .arg(Points)
                   + where);
        expect(form->lblTriesCount->text() == QString::number(Attempts),
               QStringLiteral("the attempts label shows %1, Attempts is %2")
                       .arg(form->lblTriesCount->text())
                       .arg(Attempts)
                   + where);
        const QString time =
            ElapsedSeconds == 0 ? w.timerTextAtDeal : QString::number(ElapsedSeconds);
        expect(
            form->lblTimer->text() == time,
            QStringLiteral("the time label shows %1, expected %2").arg(form->lblTimer->text(), time)
                + where);

        // The clock stops only at the end, and the end is announced once.
        if (open == BoxCount) {
            expect(OpenedBox == 0,
                   QStringLiteral("a complete board with OpenedBox %1").arg(OpenedBox) + where);
            if (!form->Timer1->enabled())
                expect(w.endMessages == 1
                           || qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
                       QStringLiteral("the clock stopped without the end message") + where);
            else
                expect(w.endMessages == 0,
                       QStringLiteral("the clock runs after the end message") + where);
        } else {
            expect(form->Timer1->enabled(),
                   QStringLiteral("the clock stopped with %1 boxes open").arg(open) + where);
        }
    }

    std::mt19937 m_rng;
    int m_seconds;
    int m_progressEvery;
    qint64 m_nextProgress = 0;
    qint64 m_lastAction = 0;
    QTimer m_driver;
    QElapsedTimer m_wall;              // how long it has played, on the machine's clock
    ManualClock& m_time = testClock(); // the program's time: the pause and the timers
    bool m_busy = false;
    bool m_stopping = false;
    bool m_confirmedColour = false;
    bool m_inColourCommand = false;
    bool m_inGameShow = false; // from Small until its command has returned
    QString m_failure;
    std::deque<QString> m_trail;

    Window m_window;
    bool m_titleMark = true; // the title window's Music mark
    bool m_gameMark = true;  // the game window's
    bool m_musicOn = true;   // the replay timer, switched with either mark
    QWidgetList m_topLevels;
    int m_secondsAtEnd = 0;
    QPointer<QMessageBox> m_seenBox;
    QPointer<QColorDialog> m_seenDialog;
};

class TestSoak : public QObject {
    Q_OBJECT

    MusicFixture m_music;

private slots:
    void randomPlayKeepsTheBoardConsistent()
    {
        const QByteArray seedText = qgetenv("MNEMORA_SOAK_SEED");
        const quint32 seed = seedText == "time" ? quint32(QDateTime::currentSecsSinceEpoch())
                                                : quint32(envInt("MNEMORA_SOAK_SEED", 1));
        const int seconds = envInt("MNEMORA_SOAK_SECONDS", 5);
        std::fprintf(stderr, "soak: seed %u, %d s\n", seed, seconds);

        RandomPlayer player(seed, seconds, envInt("MNEMORA_SOAK_PROGRESS", 0));
        player.start();
        const int code = shell::runMnemora(*tk::TApplication::instance());
        std::fprintf(stderr, "soak %s\n", qPrintable(player.summary()));

        // The whole story on stderr; the test's own message is kept short.
        if (!player.failure().isEmpty())
            std::fprintf(stderr, "soak: seed %u: %s\n", seed, qPrintable(player.failure()));
        QVERIFY2(player.failure().isEmpty(),
                 qPrintable(QStringLiteral("seed %1: ").arg(seed)
                            + player.failure().section(QLatin1Char('\n'), 0, 0)));
        QCOMPARE(code, 0);
        QVERIFY(player.stats.deals > 0);
    }
};

MNEMORA_DRIVEN_TEST_MAIN(TestSoak)
#include "tst_soak.moc"

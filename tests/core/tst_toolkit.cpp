// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit layer where it differs from plain Qt, on the machine's own
// clock: a timer and the pause as the program runs them (tst_timer drives
// the timers' phase on a clock of its own), a piece of music played in real
// time, guarded handlers, the exception report, modal showing, where a form
// is placed when the window system reports a size it no longer has, menu
// entries whose check marks only handlers change.
#include "Modal.h"
#include "MusicFixture.h"
#include "TestMain.h"

#include "audio/MediaPlayer.h"
#include "toolkit/ColorDialog.h"
#include "toolkit/Events.h"
#include "toolkit/Exception.h"
#include "toolkit/Fonts.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "toolkit/MessageBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Sleep.h"
#include "toolkit/Timer.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// The style of a desktop that puts stock pictures on dialog buttons.
class PicturedButtonsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Reports to a window, as it is first exposed, the size it had before the
// form was laid out, as a busy window manager can.
class StaleSizeReport : public QObject {
public:
    explicit StaleSizeReport(QSize size)
        : m_size(size)
    {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !std::exchange(m_reported, true)) {
            static_cast<QWindow*>(watched)->resize(m_size);
            QCoreApplication::processEvents();
        }
        return false;
    }

private:
    QSize m_size;
    bool m_reported = false;
};

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    // The one test of a timer on the machine's clock. A timer that restarted
    // when enabled again would never tick here; one that keeps its phase
    // ticks after its interval, however loaded the machine.
    void aTimerEnabledOverAndOverStillTicks()
    {
        tk::TTimer timer;
        timer.setInterval(1000);
        QElapsedTimer clock;
        qint64 tickAt = -1;
        int enabledAgain = 0;
        connect(&timer, &tk::TTimer::tick, this, [&] {
            if (tickAt < 0)
                tickAt = clock.elapsed();
        });
        QTimer again;
        connect(&again, &QTimer::timeout, this, [&] {
            if (tickAt < 0) {
                timer.setEnabled(true);
                ++enabledAgain;
            }
        });
        clock.start();
        timer.setEnabled(true);
        again.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(tickAt >= 0, 30000);
        QVERIFY(enabledAgain > 0);
        QVERIFY2(tickAt >= 1000, qPrintable(QString::number(tickAt)));
    }

    // The pause on the machine's clock holds the program, not the thread:
    // the event loop runs meanwhile (its timers fire, the window system is
    // answered), while input, the program's own queued input, a close
    // request of the window system and the program's ticks all wait and
    // come after it, in order, the ticks that fell due as one.
    void thePauseHoldsTheProgramButNotTheEventLoop()
    {
        tk::TForm form;
        form.setClientSize(100, 80);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QStringList handled;
        struct Presses : QObject {
            QStringList* handled;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::MouseButtonPress)
                    *handled << QStringLiteral("press");
                return false;
            }
        } presses;
        presses.handled = &handled;
        form.client()->installEventFilter(&presses);

        tk::TTimer timer;
        QSignalSpy ticks(&timer, &tk::TTimer::tick);
        timer.setEnabled(true); // 1000 ms: one tick falls due in the pause

        bool loopRan = false;
        QTimer::singleShot(100, this, [&] {
            loopRan = true;
            QCoreApplication::postEvent(form.client(),
                                        new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5),
                                                        form.client()->mapToGlobal(QPointF(5, 5)),
                                                        Qt::LeftButton, Qt::LeftButton, {}));
            QVERIFY(tk::isSleeping());
        });
        QTimer::singleShot(200, this, [&] {
            tk::postInput(&form, [&] { handled << QStringLiteral("queued input"); });
            form.windowHandle()->close(); // as the window manager's close box does
            QVERIFY(form.isVisible());
        });
        QElapsedTimer elapsed;
        elapsed.start();
        tk::Sleep(1200);
        const qint64 paused = elapsed.elapsed();
        QVERIFY2(paused >= 1200, qPrintable(QString::number(paused)));
        QVERIFY(loopRan);
        QVERIFY(!tk::isSleeping());
        QVERIFY(handled.isEmpty());
        QVERIFY(form.isVisible());
        QCOMPARE(ticks.count(), 0);

        QTRY_VERIFY(!form.isVisible());
        QCOMPARE(handled, QStringList({QStringLiteral("press"), QStringLiteral("queued input")}));
        QCOMPARE(ticks.count(), 1); // the next one is at 2000 ms
    }

    // The one piece played in real time, on the machine's clock (the music's
    // other tests drive the time): it runs to its end by itself.
    void aPiecePlaysToItsEndOnTheMachinesClock()
    {
        MusicFixture music(300);
        audio::TMediaPlayer p;
        p.setFileName(music.path());
        p.open();
        p.play();
        QVERIFY(p.isPlaying());
        QTRY_VERIFY(p.position() > 50);
        QVERIFY(p.isPlaying());
        QTRY_VERIFY(!p.isPlaying());
        // Played to the end: the position equals the length.
        QCOMPARE(p.position(), p.length());
    }

    void theReportAddsAFullStopWhereNeeded_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* message, const char* shown) {
            QTest::newRow(name) << QString::fromLatin1(message) << QString::fromLatin1(shown);
        };
        row("empty", "", "");
        row("letter", "File not found", "File not found.");
        row("full stop", "Done.", "Done.");
        row("exclamation", "Oops!", "Oops!");
        row("bracket", "(music1.wav)", "(music1.wav)");
        row("slash", "path/", "path/.");
        row("digit", "error 5", "error 5.");
    }

    void theReportAddsAFullStopWhereNeeded()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(tk::TApplication::exceptionText(message), shown);
    }

    void anExceptionInAHandlerIsReportedAndTheProgramGoesOn()
    {
        tk::TPanel panel;
        panel.resize(50, 50);
        int handled = 0;
        tk::bind(&panel, &tk::TPanel::clicked, [&] {
            if (++handled == 1)
                throw tk::Exception("The box could not be opened");
        });
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        MessageBoxCatcher catcher;
        QTest::mouseClick(&panel, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().caption, QStringLiteral("Mnemora"));
        QCOMPARE(catcher.boxes.first().text, QStringLiteral("The box could not be opened."));
        QCOMPARE(catcher.boxes.first().icon, QMessageBox::Critical);
        QTest::mouseClick(&panel, Qt::LeftButton);
        QCOMPARE(handled, 2);
        QCOMPARE(catcher.boxes.size(), 1);
    }

    // The standard dialogs the program opens look like its own windows:
    // they carry its icon (the application's, which start-up sets), their
    // buttons no stock pictures, even on a desktop whose style gives dialog
    // buttons pictures, and their text is in the forms' face, as is a
    // menu's.
    void standardDialogsLookLikeTheProgram_data()
    {
        QTest::addColumn<bool>("colourPicker");
        QTest::newRow("message box") << false;
        QTest::newRow("colour picker") << true;
    }

    void standardDialogsLookLikeTheProgram()
    {
        QFETCH(bool, colourPicker);
        QPixmap picture(16, 16);
        picture.fill(Qt::yellow);
        const QIcon icon(picture);
        QApplication::setWindowIcon(icon);
        const QString style = QApplication::style()->name();
        QApplication::setStyle(new PicturedButtonsStyle(QStyleFactory::create(style)));

        qint64 shownIcon = 0;
        int buttons = 0;
        QStringList pictured;
        QStringList faces;
        ModalAnswerer answer([&](QWidget* w) {
            shownIcon = w->windowIcon().cacheKey();
            for (const QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
                ++buttons;
                if (!button->icon().isNull())
                    pictured << button->text();
            }
            for (const QWidget* child : w->findChildren<QWidget*>())
                if (QFontInfo(child->font()).family() != tk::Fonts::family())
                    faces << QFontInfo(child->font()).family();
            qobject_cast<QDialog*>(w)->reject();
        });
        if (colourPicker) {
            tk::TColorDialog dialog;
            dialog.execute();
        } else {
            tk::MessageBox::show(QStringLiteral("Congratulations! You did it!"),
                                 QStringLiteral("Mnemora"));
        }
        QApplication::setWindowIcon(QIcon());
        QApplication::setStyle(QStyleFactory::create(style));
        QCOMPARE(shownIcon, icon.cacheKey());
        QVERIFY(buttons > 0);
        QCOMPARE(pictured, QStringList());
        QCOMPARE(faces, QStringList());
        QMenu menu;
        QCOMPARE(QFontInfo(menu.font()).family(), tk::Fonts::family());
    }

    void aModalShowReturnsWhenTheFormCloses()
    {
        tk::TForm form;
        form.setClientSize(100, 80);
        bool shownDuringLoop = false;
        ModalAnswerer answer([&](QWidget* w) {
            shownDuringLoop = w == &form && isShownModal(form);
            form.close();
        });
        form.showModal();
        QVERIFY(shownDuringLoop);
        QVERIFY(!form.isVisible());
        QVERIFY(!isShownModal(form));
        QCOMPARE(form.clientSize(), QSize(100, 80));
    }

    // The form is centred by the size it is shown at, menu bar included,
    // whatever size the window system reports meanwhile.
    void aStaleSizeReportDoesNotMoveTheForm()
    {
        tk::TForm form;
        form.menuBar()->addMenu(QStringLiteral("&Game"));
        form.setClientSize(300, 200);
        form.show();
        const QSize shown = form.size();
        StaleSizeReport stale(shown - QSize(0, form.menuBar()->height()));
        form.windowHandle()->installEventFilter(&stale);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QRect centred(QPoint(), shown.grownBy(form.windowHandle()->frameMargins()));
        centred.moveCenter(form.screen()->geometry().center());
        QCOMPARE(form.pos(), centred.topLeft());
    }

    void aWindowIsKeptWithinReach_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("placed");
        // The free area of a 640 x 480 screen under a 24-pixel top panel.
        QTest::newRow("inside") << QRect(207, 116, 300, 200) << QPoint(207, 116);
        QTest::newRow("touching the corner") << QRect(340, 280, 300, 200) << QPoint(340, 280);
        QTest::newRow("off the right and bottom") << QRect(400, 350, 300, 200) << QPoint(340, 280);
        QTest::newRow("off the left and under the panel")
            << QRect(-29, -20, 300, 200) << QPoint(0, 24);
        QTest::newRow("wider than the area") << QRect(-29, 100, 699, 200) << QPoint(0, 100);
        QTest::newRow("larger than the area") << QRect(-29, -20, 699, 541) << QPoint(0, 24);
        QTest::newRow("just as large") << QRect(5, 30, 640, 456) << QPoint(0, 24);
    }

    void aWindowIsKeptWithinReach()
    {
        QFETCH(QRect, frame);
        QFETCH(QPoint, placed);
        QCOMPARE(tk::TForm::keptInside(frame, QRect(0, 24, 640, 456)), placed);
    }

    // On a screen of device pixel ratio 2 a picture of ratio 2 shows each
    // of its pixels as one device pixel, at half its pixel size in the
    // window, stretched to a control of that size or not.
    void aPictureOfRatioTwoShowsEveryPixel_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::newRow("unstretched") << false;
        QTest::newRow("stretched") << true;
    }

    void aPictureOfRatioTwoShowsEveryPixel()
    {
        QFETCH(bool, stretch);
        QImage stripes(8, 8, QImage::Format_RGB32);
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 8; ++y)
                stripes.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
        stripes.setDevicePixelRatio(2.0);
        tk::TImage image;
        image.resize(stretch ? QSize(4, 4) : QSize(6, 6));
        image.setStretch(stretch);
        image.setPicture(stripes);

        QImage screen(12, 12, QImage::Format_RGB32);
        screen.setDevicePixelRatio(2.0);
        screen.fill(Qt::white);
        image.render(&screen, {}, {}, QWidget::DrawChildren); // no background
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const QRgb expected = x < 8 && y < 8 ? stripes.pixel(x, y) : qRgb(255, 255, 255);
                QCOMPARE(screen.pixel(x, y), expected);
            }
        }
    }

    void aPictureIsCopiedOnAssignment()
    {
        QImage source(4, 4, QImage::Format_RGB32);
        source.fill(Qt::red);
        tk::TImage image;
        image.setPicture(source);
        source.fill(Qt::blue);
        QCOMPARE(image.picture().pixelColor(0, 0), QColor(Qt::red));
    }

    // A picture given by a loader is made once, when it is first needed:
    // read, or painted; an assignment before that means it is never made.
    void aLoadedPictureIsMadeOnceWhenFirstNeeded()
    {
        int made = 0;
        const auto red = [&made] {
            ++made;
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            return picture;
        };
        tk::TImage read;
        read.setPictureLoader(red);
        QCOMPARE(made, 0);
        QCOMPARE(read.picture().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(read.picture().size(), QSize(4, 4));
        QCOMPARE(made, 1);

        tk::TImage painted;
        painted.resize(4, 4);
        painted.setPictureLoader(red);
        QCOMPARE(painted.grab().toImage().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(made, 2);

        tk::TImage replaced;
        replaced.setPictureLoader(red);
        replaced.setPicture(QImage());
        QVERIFY(replaced.picture().isNull());
        QCOMPARE(made, 2);
    }

    void aCheckMarkChangesOnlyThroughItsHandler()
    {
        QAction entry;
        entry.setCheckable(true);
        entry.setChecked(true);
        QList<bool> seen;
        tk::bindClick(&entry, [&] { seen.append(entry.isChecked()); });
        entry.trigger();
        entry.trigger();
        QCOMPARE(seen, QList<bool>({true, true}));
        QVERIFY(entry.isChecked());
    }
};

MNEMORA_TEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"

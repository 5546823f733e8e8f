// Start-up and the end of the program: the window set, the main window,
// exit codes.
#include "Modal.h"
#include "MusicFixture.h"
#include "TestMain.h"

#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Startup.h"
#include "shell/Unit1.h"

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QStringList shownWindows()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w))
            shown.append(w->objectName());
    }
    return shown;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    MusicFixture m_music;

private slots:
    void aNormalStartShowsOnlyTheTitleWindow_data()
    {
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("Exit") << "Exit";
        QTest::newRow("close box") << "close box";
    }

    void aNormalStartShowsOnlyTheTitleWindow()
    {
        QFETCH(QString, leaveBy);
        QStringList shown;
        bool windowSetComplete = false;
        QTimer::singleShot(50, [&] {
            shown = shownWindows();
            windowSetComplete = frmMain && frmAbout && frmEasy && frmHelp
                && tk::TApplication::instance()->mainForm() == frmMain;
            if (leaveBy == QLatin1String("Exit"))
                frmMain->Exit1->trigger();
            else
                frmMain->close();
        });
        const int code = shell::runMnemora(*tk::TApplication::instance());
        QCOMPARE(code, 0);
        QVERIFY(windowSetComplete);
        QCOMPARE(shown, QStringList{QStringLiteral("frmMain")});
        QVERIFY(shownWindows().isEmpty());
    }

    void theProgramCallsItselfByItsDesktopEntry()
    {
        QTimer::singleShot(0, [] { frmMain->close(); });
        shell::runMnemora(*tk::TApplication::instance());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Mnemora"));
    }

    // Without a display Qt would abort and advise reinstalling; the
    // program says what is missing instead.
    void withoutADesktopTheProgramSaysSoAndEnds_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::newRow("no display at all") << QStringList{};
        QTest::newRow("an X display that is not there") << QStringList{"DISPLAY=:4093"};
        QTest::newRow("a Wayland display that is not there")
            << QStringList{"WAYLAND_DISPLAY=wayland-4093"};
        QTest::newRow("X11 asked for, none there")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4093"};
        QTest::newRow("Wayland asked for, none there") << QStringList{"QT_QPA_PLATFORM=wayland"};
    }

    void withoutADesktopTheProgramSaysSoAndEnds()
    {
        QFETCH(QStringList, environment);
        QTemporaryDir runtime; // an empty XDG_RUNTIME_DIR: no Wayland socket in it
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (const QString& entry : environment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MNEMORA_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(errors,
                 QStringLiteral("Mnemora needs a graphical desktop (X11 or Wayland) to show its "
                                "windows, and none was found.\n"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    void aBadMusicFileEndsStartUpWithOneReport_data()
    {
        using namespace wav;
        QTest::addColumn<QByteArray>("bytes"); // a folder when null
        QTest::addColumn<QString>("reason");
        const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 8000, 16));
        const QByteArray data = chunk("data", samples(1, 8000, 16, 10));
        QTest::newRow("missing") << QByteArray("-") << "there is no file of that name";
        QTest::newRow("empty") << QByteArray("") << "the file is empty";
        QTest::newRow("a folder") << QByteArray() << "that is a folder";
        QTest::newRow("not RIFF") << QByteArray("ID3\x04 an MP3 file") << "not a WAV sound file";
        QTest::newRow("RIFF, not WAVE")
            << riff(chunk("LIST", "abcd"), "AVI ") << "holds no WAV sound";
        QTest::newRow("no format chunk") << riff(data) << "does not describe its sound format";
        QTest::newRow("compressed")
            << riff(chunk("fmt ", fmtBody(2, 1, 8000, 16)) + data) << "ADPCM compression";
        QTest::newRow("data past the end")
            << riff(fmt + chunk("data", QByteArray(100, 0), 1000)) << "the file holds only 100";
        QTest::newRow("overflowing size")
            << riff(chunk("LIST", "abcd", 0xFFFFFFFF) + fmt + data) << "claims 4294967295 bytes";
        QTest::newRow("zero channels")
            << riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + data) << "no channels";
        QTest::newRow("zero rate")
            << riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data) << "sample rate is zero";
        QTest::newRow("header cut short") << riff(fmt + data).left(30) << "damaged or cut short";
    }

    void aBadMusicFileEndsStartUpWithOneReport()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("music1.wav"));
        if (bytes.isNull())
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("music1.wav")));
        else if (bytes != "-")
            QVERIFY(wav::write(path, bytes));
        setMusicSearchDirectories({dir.path()});

        QStringList shownDuringReport{QStringLiteral("not reported")};
        MessageBoxCatcher catcher([&] { shownDuringReport = shownWindows(); });
        const int code = shell::runMnemora(*tk::TApplication::instance());
        setMusicSearchDirectories({m_music.dir()});

        QCOMPARE(code, 1);
        QCOMPARE(catcher.boxes.size(), 1);
        const SeenBox report = catcher.boxes.first();
        QCOMPARE(report.caption, QStringLiteral("Mnemora"));
        QCOMPARE(report.icon, QMessageBox::Critical);
        QVERIFY2(report.text.contains(QDir::toNativeSeparators(path)), qPrintable(report.text));
        QVERIFY2(report.text.contains(reason), qPrintable(report.text));
        QVERIFY(shownDuringReport.isEmpty());
        QVERIFY(shownWindows().isEmpty());
        QVERIFY(!frmMain);
    }
};

MNEMORA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and the end of the program: the window set, the main window,
// exit codes.
#include "Modal.h"
#include "MusicFixture.h"
#include "TestMain.h"

#include "art/Pictures.h"
#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Startup.h"
#include "shell/Unit1.h"
#include "toolkit/Desktop.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

// A fontconfig setup in `dir` (none.conf) that finds the fonts of
// `fonts` only: none at all when it is empty.
bool writeFontConfig(const QString& dir, const QString& fonts)
{
    QFile conf(dir + QStringLiteral("/none.conf"));
    if (!conf.open(QIODevice::WriteOnly))
        return false;
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM "
                              "\"fonts.dtd\">\n<fontconfig><dir>%1</dir><cachedir>%2/cache"
                              "</cachedir></fontconfig>\n")
                   .arg(fonts.isEmpty() ? dir + QStringLiteral("/no-fonts") : fonts, dir)
                   .toUtf8());
    return true;
}

QStringList shownWindows()
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w))
            shown.append(w->objectName());
    }
    return shown;
}

// Calls `watch` with every event the application delivers while it lives.
class EventWatcher : public QObject {
public:
    explicit EventWatcher(std::function<void(QObject*, QEvent*)> watch)
        : m_watch(std::move(watch))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_watch(watched, event);
        return false;
    }

private:
    std::function<void(QObject*, QEvent*)> m_watch;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

    MusicFixture m_music;

private slots:
    void theProgramReportsANamedPipeAtOnce();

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
        // The three hidden windows come after the title window's first
        // paint, whenever that is on a busy machine: the program is left
        // once they are all there, or after a limit that only a hang
        // reaches.
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            windowSetComplete = frmMain && frmAbout && frmEasy && frmHelp
                && tk::TApplication::instance()->mainForm() == frmMain;
            if (!windowSetComplete && waited.elapsed() < 30'000)
                return;
            poll.stop();
            shown = shownWindows();
            if (leaveBy == QLatin1String("Exit"))
                frmMain->Exit1->trigger();
            else
                frmMain->close();
        });
        poll.start(10);
        const int code = shell::runMnemora(*tk::TApplication::instance());
        QCOMPARE(code, 0);
        QVERIFY(windowSetComplete);
        QCOMPARE(shown, QStringList{QStringLiteral("frmMain")});
        QVERIFY(shownWindows().isEmpty());
    }

    // The about, game and help windows that start-up makes are built right
    // after the title window's first paint: not before it, which they
    // would only hold back, and before any input, so that a key already
    // waiting by then finds them.
    void theHiddenWindowsAreBuiltAfterTheFirstPaintBeforeAnyInput()
    {
        std::optional<bool> builtAtPaint;
        std::optional<bool> builtAtKey;
        const EventWatcher watcher([&](QObject* watched, QEvent* event) {
            if (watched != frmMain)
                return;
            if (event->type() == QEvent::Paint && !builtAtPaint) {
                builtAtPaint = frmAbout || frmEasy || frmHelp;
                QCoreApplication::postEvent(
                    frmMain, new QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier));
            } else if (event->type() == QEvent::KeyPress && !builtAtKey) {
                builtAtKey = frmAbout && frmEasy && frmHelp;
                QTimer::singleShot(0, frmMain, [] { frmMain->close(); });
            }
        });
        const int code = shell::runMnemora(*tk::TApplication::instance());
        QCOMPARE(code, 0);
        QCOMPARE(builtAtPaint, std::optional<bool>(false));
        QCOMPARE(builtAtKey, std::optional<bool>(true));
    }

    void theProgramCallsItselfByItsDesktopEntry()
    {
        QTimer::singleShot(0, [] { frmMain->close(); });
        shell::runMnemora(*tk::TApplication::instance());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.example.Mnemora"));
    }

    // Windows without an icon of their own (the end message, the colour
    // picker, the exception report) carry the program's.
    void windowsWithoutAnIconCarryTheProgramsIcon()
    {
        QTimer::singleShot(0, [] { frmMain->close(); });
        shell::runMnemora(*tk::TApplication::instance());
        QCOMPARE(QApplication::windowIcon().cacheKey(), art::windowIcon().cacheKey());
    }

    // Without a display, with a platform Qt does not have, or with no font
    // to write in, Qt would abort (or draw every word as empty boxes); the
    // program says in one line what is missing and ends with 1.
    void aStartThatCannotGoOnSaysWhyAndEnds_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        const QString noDesktop = QStringLiteral("Mnemora needs a graphical desktop (X11 or "
                                                 "Wayland) to show its windows, and none was "
                                                 "found.");
        QTest::newRow("no display at all") << QStringList{} << noDesktop;
        QTest::newRow("an X display that is not there")
            << QStringList{"DISPLAY=:4093"} << noDesktop;
        QTest::newRow("a Wayland display that is not there")
            << QStringList{"WAYLAND_DISPLAY=wayland-4093"} << noDesktop;
        QTest::newRow("X11 asked for, none there")
            << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4093"} << noDesktop;
        QTest::newRow("Wayland asked for, none there")
            << QStringList{"QT_QPA_PLATFORM=wayland"} << noDesktop;
        // A descriptor that is not open: found, and gone when Qt connects.
        QTest::newRow("a display that goes away as Qt connects")
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET=99"}
            << "Mnemora needs a graphical desktop (X11 or Wayland) to show its windows, and "
               "could not connect to the Wayland display.";
        QTest::newRow("a platform Qt does not have")
            << QStringList{"QT_QPA_PLATFORM=bogus"}
            << "Mnemora cannot show its windows: QT_QPA_PLATFORM names the platform \"bogus\", "
               "which is not installed (there are: ";
        // fontconfig told to look in a folder that does not exist.
        QTest::newRow("no font at all")
            << QStringList{"QT_QPA_PLATFORM=offscreen", "FONTCONFIG_FILE=@fonts@/none.conf"}
            << "Mnemora cannot show any text: no font is installed (it is written in "
               "\"Carlito\", Debian's fonts-crosextra-carlito).";
    }

    void aStartThatCannotGoOnSaysWhyAndEnds()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        QTemporaryDir runtime; // an empty XDG_RUNTIME_DIR: no Wayland socket in it
        QVERIFY(writeFontConfig(runtime.path(), {}));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        for (QString entry : environment) {
            entry.replace(QStringLiteral("@fonts@"), runtime.path());
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        }
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MNEMORA_PROGRAM), {});
        QVERIFY(program.waitForFinished(30000));
        const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core
        QCOMPARE(program.exitCode(), 1);
        // One line, and nothing of Qt's own.
        QVERIFY2(errors.startsWith(message), qPrintable(errors));
        QVERIFY2(errors.count(QLatin1Char('\n')) == 1 && errors.endsWith(QLatin1String(".\n")),
                 qPrintable(errors));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // Without the windows' own face the game is still played in another:
    // the program names the face that is missing and goes on.
    void aMissingFaceIsNamedAndTheGameGoesOn()
    {
        // A folder of fonts other than Carlito: fontconfig's own package
        // brings one of these.
        QString fonts;
        for (const char* folder :
             {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/liberation2",
              "/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/freefont"}) {
            if (fonts.isEmpty() && QFileInfo(QString::fromLatin1(folder)).isDir())
                fonts = QString::fromLatin1(folder);
        }
        if (fonts.isEmpty())
            QSKIP("none of the usual fonts other than Carlito is installed");
        QTemporaryDir runtime;
        QVERIFY(writeFontConfig(runtime.path(), fonts));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("FONTCONFIG_FILE"),
                   runtime.filePath(QStringLiteral("none.conf")));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(MNEMORA_PROGRAM), {});
        const auto stop = qScopeGuard([&] {
            program.kill();
            program.waitForFinished();
        });
        QString errors;
        QVERIFY(QTest::qWaitFor(
            [&] {
                errors += QString::fromLocal8Bit(program.readAllStandardError());
                return errors.contains(QLatin1Char('\n'))
                    || program.state() == QProcess::NotRunning;
            },
            30000));
        // Named, and the face drawn instead named too.
        static const QRegularExpression said(
            QStringLiteral("^Mnemora: the font \"Carlito\" \\(Debian's fonts-crosextra-carlito\\) "
                           "is missing; its text is shown in \"([^\"]+)\" instead, and some of it "
                           "may not fit\\.\n"));
        const QRegularExpressionMatch match = said.match(errors);
        QVERIFY2(match.hasMatch() && match.captured(1) != QLatin1String("Carlito"),
                 qPrintable(errors));
        QCOMPARE(program.state(), QProcess::Running);
    }

    // The platform the user names is the one used, with or without its
    // options: it is never refused for want of a display it does not need,
    // nor swapped for another.
    void aPlatformAskedForIsKept_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("found");
        QTest::newRow("offscreen") << QByteArray("offscreen") << true;
        QTest::newRow("offscreen, with options")
            << QByteArray("offscreen:fontengine=freetype") << true;
        QTest::newRow("X11, none there") << QByteArray("xcb") << false;
        QTest::newRow("X11 with options, none there") << QByteArray("xcb:nograb") << false;
        QTest::newRow("Wayland, none there") << QByteArray("wayland") << false;
    }

    void aPlatformAskedForIsKept()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, found);
        QTemporaryDir runtime; // an empty XDG_RUNTIME_DIR: no Wayland socket in it
        const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"};
        QList<std::optional<QByteArray>> saved;
        for (const char* name : names)
            saved.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                         : std::nullopt);
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < saved.size(); ++i) {
                if (saved[i])
                    qputenv(names[i], *saved[i]);
                else
                    qunsetenv(names[i]);
            }
        });
        qputenv("DISPLAY", ":4093");
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", platform);

        QCOMPARE(tk::desktop::findDisplay(), found);
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), platform);
    }

    void aBadMusicFileEndsStartUpWithOneReport_data()
    {
        using namespace wav;
        QTest::addColumn<QString>("kind"); // "file" with these bytes, or what stands there
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 8000, 16));
        const QByteArray data = chunk("data", samples(1, 8000, 16, 10));
        const auto file = [](const char* name, const QByteArray& bytes, const char* reason) {
            QTest::newRow(name) << QStringLiteral("file") << bytes << QString::fromUtf8(reason);
        };
        QTest::newRow("missing") << QStringLiteral("missing") << QByteArray()
                                 << "there is no file of that name; the music was looked for in";
        QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << "that is a folder";
        QTest::newRow("a named pipe") << QStringLiteral("fifo") << QByteArray() << "a named pipe";
        QTest::newRow("a symbolic link to nothing")
            << QStringLiteral("dangling") << QByteArray() << "which does not exist";
        file("empty", "", "the file is empty");
        file("not RIFF", "ID3\x04 an MP3 file", "not a WAV sound file");
        file("RIFF, not WAVE", riff(chunk("LIST", "abcd"), "AVI "), "holds no WAV sound");
        file("no format chunk", riff(data), "does not describe its sound format");
        file("compressed in a way no decoder knows",
             riff(chunk("fmt ", fmtBody(0x55, 1, 8000, 16)) + data), "MP3 compression");
        file("overflowing size", riff(chunk("LIST", "abcd", 0xFFFFFFFF) + fmt + data),
             "claims 4294967295 bytes");
        file("zero channels", riff(chunk("fmt ", fmtBody(1, 0, 8000, 16)) + data), "no channels");
        file("zero rate", riff(chunk("fmt ", fmtBody(1, 1, 0, 16)) + data), "sample rate is zero");
        file("10 frames a second", riff(chunk("fmt ", fmtBody(1, 1, 10, 16)) + data),
             "sample rate of 10 frames a second");
        file("no frames", riff(fmt + chunk("data", "")), "its sound data is empty");
        file("header cut short", riff(fmt + data).left(30), "damaged or cut short");
    }

    void aBadMusicFileEndsStartUpWithOneReport()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("music1.wav"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("music1.wav")));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.wav")), path));
        else if (kind == QLatin1String("file"))
            QVERIFY(wav::write(path, bytes));
        testServices().musicFolders = {dir.path()};

        QStringList shownDuringReport{QStringLiteral("not reported")};
        MessageBoxCatcher catcher([&] { shownDuringReport = shownWindows(); });
        const int code = shell::runMnemora(*tk::TApplication::instance());
        testServices().musicFolders = {m_music.dir()};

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

// The test shows that nothing hangs, not how fast: the report comes in
// well under a second here (it prints the time), and this limit holds on a
// machine ten times slower, loaded, or under the sanitizers.
constexpr qint64 ReportLimitMs = 10000;

// Runs `program` with `args` and returns what it wrote, trimmed; empty on
// failure.
QString output(const QString& program, const QStringList& args, const QStringList& env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(e);
    p.start(program, args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// For a failure message: the windows on the display of `env` (+ for those
// shown), and the state and wait of each thread of process `pid`.
QString whereItStands(qint64 pid, const QStringList& env)
{
    const QStringList shown = output(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral(".")},
                                     env)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList lines;
    const QStringList all =
        output(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")}, env)
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : all) {
        lines.append(QStringLiteral("window %1%2 \"%3\"")
                         .arg(id, shown.contains(id) ? QStringLiteral("+") : QString(),
                              output(QStringLiteral("xdotool"),
                                     {QStringLiteral("getwindowname"), id}, env)));
    }
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto read = [&](const char* name) {
            QFile f(tasks + QLatin1Char('/') + tid + QLatin1Char('/') + QLatin1String(name));
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed()
                                               : QString();
        };
        const QString state = read("stat")
                                  .section(QLatin1Char(')'), 1)
                                  .section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        lines.append(
            QStringLiteral("thread %1 %2 %3 %4").arg(tid, read("comm"), state, read("wchan")));
    }
    return lines.join(QLatin1Char('\n'));
}

// The real program, started the way a player starts it, with a named pipe
// in place of its music: a pipe would block any reader until something
// writes to it. The program shows its report at once and ends with 1
// when it is closed.
void TestStartup::theProgramReportsANamedPipeAtOnce()
{
    for (const char* tool : {"Xvfb", "xdotool", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    // A copy of the program finds its music beside itself.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("mnemora"));
    QVERIFY(QFile::copy(QStringLiteral(MNEMORA_PROGRAM), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(QStringLiteral(MNEMORA_PROGRAM))));
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("music1.wav")));
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);

    // An X server resets when its last client leaves, and a client that
    // comes meanwhile can be turned away: the program would start on a
    // display it cannot open. A desktop never resets; nor does this one.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const auto stopXvfb = qScopeGuard([&] {
        xvfb.terminate();
        xvfb.waitForFinished();
    });
    QVERIFY(QTest::qWaitFor([&] { return xvfb.canReadLine(); }, 10000));
    const QString display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();
    const QStringList env = {QStringLiteral("DISPLAY=") + display};

    QProcess mnemora;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("DISPLAY"), display);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    mnemora.setProcessEnvironment(e);
    QElapsedTimer clock;
    clock.start();
    mnemora.start(program, QStringList{});
    QVERIFY(mnemora.waitForStarted());
    const auto stopMnemora = qScopeGuard([&] {
        mnemora.kill();
        mnemora.waitForFinished();
    });
    // Looked for until it shows or the program ends; the limit only tells
    // a hang from a slow machine, the time taken is checked below.
    QString window;
    while (window.isEmpty() && clock.elapsed() < ReportLimitMs * 3 && !mnemora.waitForFinished(50))
        window = output(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--name"), QStringLiteral("^Mnemora$")},
                        env);
    const qint64 shownAfter = clock.elapsed();
    QVERIFY2(!window.isEmpty(),
             qPrintable(QStringLiteral("no report was shown; the program %1: %2\n%3")
                            .arg(mnemora.state() == QProcess::Running
                                     ? QStringLiteral("still runs")
                                     : QStringLiteral("ended with %1").arg(mnemora.exitCode()),
                                 QString::fromLocal8Bit(mnemora.readAllStandardError()),
                                 whereItStands(mnemora.processId(), env))));
    QVERIFY2(!window.contains(QLatin1Char('\n')), "more than one window shown");
    qInfo("the report was shown %lld ms after the start", shownAfter);
    QVERIFY2(shownAfter < ReportLimitMs, qPrintable(QString::number(shownAfter)));
    // The message box, not the title window.
    QVERIFY(output(QStringLiteral("xprop"),
                   {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")}, env)
                .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")));

    // Return until the program has ended: on a loaded machine a key can
    // come before the box takes keys, and the end (under the sanitizers,
    // the leak check with it) can take seconds. The limit only tells a
    // hang from a slow machine.
    QElapsedTimer closing;
    closing.start();
    do {
        output(QStringLiteral("xdotool"),
               {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window,
                QStringLiteral("key"), QStringLiteral("Return")},
               env);
        mnemora.waitForFinished(1000);
    } while (mnemora.state() != QProcess::NotRunning && closing.elapsed() < ReportLimitMs * 3);
    QCOMPARE(mnemora.state(), QProcess::NotRunning);
    QCOMPARE(mnemora.exitStatus(), QProcess::NormalExit);
    QCOMPARE(mnemora.exitCode(), 1);
}

MNEMORA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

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
                                && tk::Application::instance()->mainForm() == frmMain;
            if (leaveBy == QLatin1String("Exit"))
                frmMain->Exit1->trigger();
            else
                frmMain->close();
        });
        const int code = shell::runMnemora(*tk::Application::instance());
        QCOMPARE(code, 0);
        QVERIFY(windowSetComplete);
        QCOMPARE(shown, QStringList{QStringLiteral("frmMain")});
        QVERIFY(shownWindows().isEmpty());
    }

    void aFailedStartIsReportedAndEndsWithoutAWindow()
    {
        QTemporaryDir nowhere;
        setMusicSearchDirectories({nowhere.path()});
        QStringList shownDuringReport{QStringLiteral("not reported")};
        MessageBoxCatcher catcher([&] { shownDuringReport = shownWindows(); });
        const int code = shell::runMnemora(*tk::Application::instance());
        setMusicSearchDirectories({m_music.dir()});

        QCOMPARE(code, 1);
        QCOMPARE(catcher.boxes.size(), 1);
        const SeenBox report = catcher.boxes.first();
        QCOMPARE(report.caption, QStringLiteral("Mnemora"));
        QCOMPARE(report.icon, QMessageBox::Critical);
        QVERIFY2(report.text.contains(QStringLiteral("music1.wav")), qPrintable(report.text));
        QVERIFY(shownDuringReport.isEmpty());
        QVERIFY(shownWindows().isEmpty());
        QVERIFY(!frmMain);
    }
};

MNEMORA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

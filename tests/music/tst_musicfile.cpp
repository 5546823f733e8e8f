// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the music file is looked up.

#include "TestMain.h"

#include "shell/MusicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMusicFile : public QObject {
    Q_OBJECT
private slots:
    void searchesProgramFolderThenInstalledData();
    void firstFolderHoldingTheMusicWins_data();
    void firstFolderHoldingTheMusicWins();
    // Runs after each test row as well as each test, so the folders one row of
    // firstFolderHoldingTheMusicWins sets never reach the next row or the default lookup that
    // searchesProgramFolderThenInstalledData checks.
    void cleanup() { testServices().musicFolders.clear(); }
};

void TestMusicFile::searchesProgramFolderThenInstalledData()
{
    // A music file in the current folder must not be picked up.
    QTemporaryDir cwd;
    // An empty music1.wav in a temporary folder that then becomes the current folder, so a lookup
    // that looked there would find it.
    QVERIFY(QFile(cwd.filePath(QStringLiteral("music1.wav"))).open(QIODevice::WriteOnly));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(cwd.path()));

    const QString program = QCoreApplication::applicationDirPath();
    // The installed data folder is found relative to the program's folder, so a program in
    // /usr/bin gives the list /usr/bin, then /usr/share/mnemora once cleanPath drops the "..".
    QCOMPARE(
        musicSearchDirectories(),
        QStringList({program, QDir::cleanPath(program + QStringLiteral("/../share/mnemora"))}));
    const QString found = musicFilePath();
    QDir::setCurrent(before);
    // The exact answer is only checked when the program folder holds no music1.wav; in every case
    // it must not point into the current folder.
    if (!QFile::exists(program + QStringLiteral("/music1.wav")))
        QCOMPARE(found, program + QStringLiteral("/music1.wav"));
    QVERIFY(!found.startsWith(cwd.path()));
}

void TestMusicFile::firstFolderHoldingTheMusicWins_data()
{
    // "file" puts a music1.wav file in the first folder, "folder" a directory of that name, and an
    // empty string nothing.
    QTest::addColumn<QString>("inFirst"); // "file", "folder" or ""
    QTest::addColumn<bool>("inSecond");
    QTest::addColumn<int>("expected"); // index of the folder in the answer

    // When no folder holds the file, the answer is still a path in the first folder.
    QTest::newRow("in neither: the first folder") << QString() << false << 0;
    QTest::newRow("in the second only") << QString() << true << 1;
    QTest::newRow("in both: the first") << QStringLiteral("file") << true << 0;
    // A directory named music1.wav is enough for the first folder to win over a real file in the
    // second.
    QTest::newRow("a folder of that name counts") << QStringLiteral("folder") << true << 0;
}

void TestMusicFile::firstFolderHoldingTheMusicWins()
{
    QFETCH(QString, inFirst);
    QFETCH(bool, inSecond);
    QFETCH(int, expected);

    QTemporaryDir first;
    QTemporaryDir second;
    const QString name = QStringLiteral("music1.wav");
    if (inFirst == QLatin1String("file"))
        QVERIFY(QFile(first.filePath(name)).open(QIODevice::WriteOnly));
    if (inFirst == QLatin1String("folder"))
        QVERIFY(QDir(first.path()).mkdir(name));
    if (inSecond)
        QVERIFY(QFile(second.filePath(name)).open(QIODevice::WriteOnly));

    // Replaces the folders musicFilePath searches; cleanup empties the list again.
    testServices().musicFolders = {first.path(), second.path()};
    const QString dirs[] = {first.path(), second.path()};
    // The expected answer is the chosen folder plus the name; for example, expected 1 gives the
    // second folder's path followed by "/music1.wav".
    QCOMPARE(musicFilePath(), dirs[expected] + QStringLiteral("/music1.wav"));
}

MNEMORA_TEST_MAIN(TestMusicFile)
#include "tst_musicfile.moc"

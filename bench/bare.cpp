// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The baseline: a bare Qt Widgets program with nothing of Mnemora in it. A
// main window whose client area has the title window's size (561 x 281)
// under a menu bar with the same entries, centred on the screen. It runs
// the same measurement modes as the start-up probe (see Modes.h).
#include "Modes.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv)
{
    const bench::Mode mode = bench::parseMode(argc, argv);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    QMainWindow window;
    window.setObjectName(QStringLiteral("bareMain"));
    window.setWindowTitle(QStringLiteral("Bare"));

    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addMenu(QStringLiteral("&New Game"))
        ->addAction(QStringLiteral("&Small"))
        ->setShortcut(Qt::Key_F1);
    game->addSeparator();
    game->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("&Options"));
    QAction* numbers =
        options->addMenu(QStringLiteral("&Picture"))->addAction(QStringLiteral("Numbers"));
    numbers->setShortcut(Qt::Key_F5);
    numbers->setCheckable(true);
    numbers->setChecked(true);
    QAction* music = options->addAction(QStringLiteral("&Music"));
    music->setCheckable(true);
    music->setChecked(true);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About"));

    auto* client = new QWidget;
    client->setFixedSize(561, 281);
    window.setCentralWidget(client);
    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->geometry().center());
        window.move(frame.topLeft());
    }

    bench::FirstPaintWatcher watcher(QStringLiteral("bareMain"), [&] {
        bench::report("first_paint_ms", bench::msSinceProcessStart());
        if (!bench::runCommonMode(mode)) {
            std::fprintf(stderr, "unknown mode %s\n", qPrintable(mode.name));
            QCoreApplication::exit(2);
        }
    });

    window.show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolkit/Application.h"

#include <QTest>

// Like QTEST_MAIN, with the program's own application object, so that
// handlers are guarded and reported as in the program.
#define MNEMORA_TEST_MAIN(TestObject)                       \
    int main(int argc, char** argv)                         \
    {                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        int appArgc = 1;                                    \
        tk::TApplication app(appArgc, argv);                \
        app.setTitle(QStringLiteral("Mnemora"));            \
        TestObject test;                                    \
        return QTest::qExec(&test, argc, argv);             \
    }

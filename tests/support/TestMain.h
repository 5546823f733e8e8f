// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestServices.h"

#include "toolkit/Application.h"

#include <QTest>

// Like QTEST_MAIN, with the program's own application object, so that
// handlers are guarded and reported as in the program, and with the test's
// stand-ins in place of the machine's services (TestServices.h).
// MNEMORA_TEST_MAIN keeps the machine's clock; MNEMORA_DRIVEN_TEST_MAIN
// puts testClock() in its place, for the programs whose tests move the time
// on themselves.
#define MNEMORA_TEST_MAIN_ON(TestObject, drivenTime)        \
    int main(int argc, char** argv)                         \
    {                                                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        int appArgc = 1;                                    \
        tk::TApplication app(appArgc, argv);                \
        app.setTitle(QStringLiteral("Mnemora"));            \
        installTestServices(drivenTime);                    \
        int code = 0;                                       \
        {                                                   \
            TestObject test;                                \
            code = QTest::qExec(&test, argc, argv);         \
        }                                                   \
        return app.finish(code);                            \
    }
#define MNEMORA_TEST_MAIN(TestObject) MNEMORA_TEST_MAIN_ON(TestObject, false)
#define MNEMORA_DRIVEN_TEST_MAIN(TestObject) MNEMORA_TEST_MAIN_ON(TestObject, true)

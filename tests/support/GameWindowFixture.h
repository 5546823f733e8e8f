// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MusicFixture.h"
#include "TestServices.h"

#include "game/Unit3.h"
#include "shell/Unit1.h"
#include "toolkit/Application.h"
#include "toolkit/Image.h"

#include <QTest>

#include <cstdint>
#include <utility>

// The seed of the deal every test starts from, so that each knows where
// the faces lie.
constexpr std::int64_t KnownSeed = 1'700'000'000;

// The two boxes that hold pair number t on the game window.
inline std::pair<int, int> pairOf(int t)
{
    int first = 0;
    for (int n = 1; n <= BoxCount; ++n) {
        if (frmEasy->Image(n)->tag() == t) {
            if (first)
                return {first, n};
            first = n;
        }
    }
    return {0, 0};
}

// What the suites that play a game window set up around each test: the
// title window with its faces once, then for every test a game window of
// its own on the known deal, on the program's clock that moves on only when
// the test says so (MNEMORA_DRIVEN_TEST_MAIN).
class GameWindowFixture {
public:
    ManualClock& clock = testClock();

    void initTestCase()
    {
        tk::TApplication::instance()->createForm(frmMain);
        frmMain->FillFaceSlots();
    }

    // Shows a new game window; false when it never came up (exposed, or
    // active where the test needs its keys).
    [[nodiscard]] bool init(bool active = false)
    {
        testServices().seed = [] { return KnownSeed; };
        frmEasy = new TfrmEasy;
        frmEasy->show();
        return active ? QTest::qWaitForWindowActive(frmEasy)
                      : QTest::qWaitForWindowExposed(frmEasy);
    }

    void cleanup()
    {
        delete std::exchange(frmEasy, nullptr);
        testServices().seed = {};
        clock.duringSleep = {};
        clock.realPause = false;
    }

    void cleanupTestCase() { tk::TApplication::instance()->destroyForms(); }

private:
    MusicFixture m_music;
};

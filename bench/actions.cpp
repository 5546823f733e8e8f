// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the player's actions, and memory over many games, measured
// on the program's own windows (the window set made as start-up makes it,
// the music on). The failed turn's pause is replaced by nothing.
//
//   actions [GAMES]    time New Game and every kind of box click over GAMES
//                      games played to their end; report median and worst
//   growth [CYCLES]    CYCLES times: open the game window, deal, play a few
//                      turns, go back; report the resident memory after
//                      10 cycles and at intervals up to the last
#include "BenchSupport.h"
#include "ManualClock.h"

#include "dialogs/Help.h"
#include "dialogs/Unit2.h"
#include "game/Unit3.h"
#include "shell/Services.h"
#include "shell/Unit1.h"
#include "toolkit/Application.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<double>; // microseconds

double elapsedUs(std::int64_t since)
{
    return double(bench::monotonicNs() - since) / 1e3;
}

void reportSamples(const std::string& key, Samples samples)
{
    if (samples.empty())
        return;
    const auto worst = std::max_element(samples.begin(), samples.end());
    bench::report((key + "_first_us").c_str(), samples.front());
    bench::report((key + "_worst_at").c_str(), double(worst - samples.begin()));
    std::sort(samples.begin(), samples.end());
    bench::report((key + "_count").c_str(), double(samples.size()));
    bench::report((key + "_median_us").c_str(), samples[samples.size() / 2]);
    bench::report((key + "_p99_us").c_str(), samples[samples.size() * 99 / 100]);
    bench::report((key + "_worst_us").c_str(), samples.back());
}

// Runs `during` inside the game window's own loop, then goes back.
void inGameWindow(const std::function<void()>& during)
{
    QTimer::singleShot(0, [&] {
        if (QTest::qWaitForWindowExposed(frmEasy))
            during();
        frmEasy->Back2Click();
    });
    frmMain->Easy1Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int partnerOf(int box)
{
    for (int n = 1; n <= BoxCount; ++n) {
        if (n != box && frmEasy->Image(n)->tag() == frmEasy->Image(box)->tag())
            return n;
    }
    return 0;
}

// The first closed box whose pair number is not `notTag`.
int firstClosed(int notTag)
{
    for (int n = 1; n <= BoxCount; ++n) {
        if (!frmEasy->Image(n)->visible() && frmEasy->Image(n)->tag() != notTag)
            return n;
    }
    return 1;
}

void click(int box)
{
    QTest::mouseClick(frmEasy->Panel(box), Qt::LeftButton, {}, QPoint(40, 40));
}

void settle()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void measureActions(int games)
{
    std::mt19937 rng(20240601);
    std::map<std::string, Samples> handler; // the handler alone
    std::map<std::string, Samples> painted; // and the repaint that follows it

    inGameWindow([&] {
        for (int g = 0; g < games; ++g) {
            settle();
            std::int64_t t0 = bench::monotonicNs();
            frmEasy->NewGame1Click();
            handler["new_game"].push_back(elapsedUs(t0));
            frmEasy->repaint(); // the thirty closed boxes on screen
            painted["new_game"].push_back(elapsedUs(t0));

            for (int clicks = 0; clicks < 400; ++clicks) {
                std::vector<int> closed;
                for (int n = 1; n <= BoxCount; ++n) {
                    if (!frmEasy->Image(n)->visible())
                        closed.push_back(n);
                }
                if (closed.empty())
                    break;
                // A mix of pairs and failed turns, and now and then a click on
                // a box that is open already.
                int box = closed[rng() % closed.size()];
                if (OpenedBox != 0 && rng() % 2 == 0)
                    box = partnerOf(OpenedBox);
                if (rng() % 10 == 0 && closed.size() < BoxCount)
                    box = 1 + int(rng() % BoxCount);

                std::string kind;
                if (frmEasy->Image(box)->visible())
                    kind = "click_open_box";
                else if (OpenedBox == 0)
                    kind = "click_first_box";
                else if (frmEasy->Image(OpenedBox)->tag() == frmEasy->Image(box)->tag())
                    kind = "click_pair";
                else
                    kind = "click_failed_turn";
                settle();
                t0 = bench::monotonicNs();
                click(box);
                handler[kind].push_back(elapsedUs(t0));
                settle();
                painted[kind].push_back(elapsedUs(t0));
            }
        }
    });

    for (const auto& [kind, samples] : handler)
        reportSamples(kind, samples);
    for (const auto& [kind, samples] : painted)
        reportSamples(kind + "_painted", samples);
}

void measureGrowth(int cycles)
{
    // A pair, a failed turn, a pair.
    const auto playAFewTurns = [] {
        frmEasy->NewGame1Click();
        for (int turn = 1; turn <= 3; ++turn) {
            const int first = firstClosed(0);
            click(first);
            click(turn == 2 ? firstClosed(frmEasy->Image(first)->tag()) : partnerOf(first));
            settle();
        }
    };
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        inGameWindow(playAFewTurns);
        settle();
        if (cycle == 1 || cycle == 10 || cycle % 50 == 0 || cycle == cycles) {
            bench::report(("rss_kb_after_" + std::to_string(cycle)).c_str(),
                          double(bench::statusKb("VmRSS")));
        }
    }
    bench::report("peak_rss_kb", double(bench::statusKb("VmHWM")));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "actions";
    const int count = argc > 2 ? std::atoi(argv[2]) : (mode == "growth" ? 500 : 200);

    ManualClock clock; // the failed turn's pause returns at once
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    tk::TApplication app(qtArgc, qtArgv);
    std::int64_t seed = 1'700'000'000;
    shell::installServices({&clock, {}, {}, [&seed] { return seed++; }});
    app.setTitle(QStringLiteral("Mnemora"));
    app.createForm(frmMain);
    app.createForm(frmAbout);
    app.createForm(frmEasy);
    app.createForm(frmHelp);
    frmMain->show();
    if (!QTest::qWaitForWindowExposed(frmMain))
        return 1;

    if (mode == "actions") {
        measureActions(count);
    } else if (mode == "growth") {
        measureGrowth(count);
    } else {
        std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
        return 2;
    }
    app.destroyForms();
    return 0;
}

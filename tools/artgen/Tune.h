// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Synth.h"

#include <vector>

// The game's background music, written as a score for Mnemora Synth.
namespace artgen::tune {

// Every note of the piece, and its length in seconds (including the tail of
// the last chord).
std::vector<synth::Note> score();
double length();

// The parts of the piece, in order, from its start to its end.
struct Section {
    const char* name;
    double start; // seconds
    double end;
};
std::vector<Section> sections();

} // namespace artgen::tune

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

// The game's random source: a 64-bit linear congruential generator with
// increment 1 whose draws are bits 32 to 62 of each new state, so 0 to
// 2^31 - 1. The shuffle seeds it from the calendar time in whole seconds.
namespace game::Random {

void seed(std::int64_t seed);
std::int32_t next();
// The next draw modulo n, for n > 0; 0 for n == 0.
std::int32_t below(std::int32_t n);

// Seeds from the calendar clock, in whole seconds.
void randomize();

// The seam for a test's seed: where randomize() takes its seed from
// instead of the calendar clock; an empty function keeps the calendar.
using SeedSource = std::function<std::int64_t()>;
void setSeedSource(SeedSource source);

} // namespace game::Random

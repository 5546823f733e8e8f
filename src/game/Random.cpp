// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <ctime>
#include <utility>

namespace game::Random {

namespace {

constexpr std::uint64_t Multiplier = 6364136223846793005ULL;

std::uint64_t state = 0;

SeedSource& seedSource()
{
    static SeedSource source;
    return source;
}

} // namespace

void seed(std::int64_t seed)
{
    // Until seeded the state is 0, so the first draw is 0.
    state = static_cast<std::uint64_t>(seed);
}

std::int32_t next()
{
    state = state * Multiplier + 1;
    // Takes bits 32 to 62 of the new state, a value from 0 to 2^31 - 1.
    return static_cast<std::int32_t>((state >> 32) & 0x7fffffffU);
}

std::int32_t below(std::int32_t n)
{
    // Any n that is 0 or below gives 0.
    return n > 0 ? next() % n : 0;
}

void randomize()
{
    // An empty seed source falls back to the calendar time.
    seed(seedSource() ? seedSource()() : static_cast<std::int64_t>(std::time(nullptr)));
}

void setSeedSource(SeedSource source)
{
    seedSource() = std::move(source);
}

} // namespace game::Random

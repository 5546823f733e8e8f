// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Deterministic pseudo-random numbers and smooth noise. Everything the
// generator draws or plays derives from these, so every run writes the same
// bytes; nothing depends on the standard library's random distributions.
namespace artgen {

// A well-mixed 32-bit hash of a lattice point and a seed.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Value noise in [0, 1], smoothly interpolated between lattice points.
float valueNoise(float x, float y, std::uint32_t seed);

// Sum of octaves of value noise, normalised back to [0, 1].
float fractalNoise(float x, float y, int octaves, std::uint32_t seed);

// Sum of octaves of |noise - 0.5|, in [0, 1]: the folded "turbulence" that
// gives marble its veins.
float turbulence(float x, float y, int octaves, std::uint32_t seed);

// A small sequential generator for the music (noise bursts, humanising).
class Random {
public:
    explicit Random(std::uint32_t seed)
        : state_((seed * 2654435761u + 1u) | 1u)
    {}
    std::uint32_t next();
    float uniform(); // [0, 1)
    float signedUnit() { return uniform() * 2.0f - 1.0f; }

private:
    std::uint32_t state_;
};

} // namespace artgen

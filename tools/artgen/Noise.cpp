// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Noise.h"

#include <cmath>

namespace artgen {

// Mixes x and y into the seed with multiplications and a 13-bit rotation, then runs xor-shift and
// multiply rounds so that neighbouring lattice points and nearby seeds give unrelated bits; the
// same inputs always give the same value.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed ^ 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

namespace {

float lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24, so the result lies
    // in [0, 1): a hash of 0xFFFFFFFF gives 16777215 / 16777216, just under 1.
    return static_cast<float>(hash(x, y, seed) >> 8) / 16777216.0f;
}

float smooth(float t)
{
    // Quintic fade 6t^5 - 15t^4 + 10t^3: maps 0 to 0, 0.5 to 0.5 and 1 to 1, with flat slope and
    // curvature at both ends, so cell borders leave no visible creases.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float valueNoise(float x, float y, std::uint32_t seed)
{
    // Floor rather than truncation, so negative coordinates fall in the cell to their left: x =
    // -0.3 gives cell -1 and fraction 0.7.
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const float tx = smooth(x - fx);
    const float ty = smooth(y - fy);
    const float a = lattice(ix, iy, seed);
    const float b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed);
    const float d = lattice(ix + 1, iy + 1, seed);
    // Bilinear blend of the four corner values with the smoothed fractions, first along x, then
    // between the two rows along y.
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, and weights halve (1, 0.5, 0.25, …); dividing by their
        // total keeps the sum in the range of a single octave, e.g. three octaves divide by 1.75.
        sum += valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5f;
        // Roughly doubles the frequency and adds an offset, so the octaves' lattices do not all
        // line up at the origin.
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 5.3f;
    }
    return sum / total;
}

float turbulence(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0.0f;
    float weight = 1.0f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Folds the noise about its middle and doubles it back to [0, 1], giving sharp creases
        // wherever the noise crosses 0.5.
        sum += std::fabs(valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 131u) - 0.5f)
            * 2.0f * weight;
        total += weight;
        weight *= 0.5f;
        x = x * 2.07f + 3.7f;
        y = y * 2.07f + 11.9f;
    }
    return sum / total;
}

std::uint32_t Random::next()
{
    // xorshift32
    std::uint32_t x = state_;
    // Shifts of 13, 17 and 5 bits; a nonzero state never becomes zero, and the constructor forces
    // the state odd.
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

float Random::uniform()
{
    // Same 24-bit mapping as the lattice values, so the result lies in [0, 1).
    return static_cast<float>(next() >> 8) / 16777216.0f;
}

} // namespace artgen

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synth.h"

#include "Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace artgen::synth {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double Rate = SampleRate;

double frequency(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// Attack-decay-sustain-release envelope. It rises from 0 and, `release`
// seconds after the key is let go, is back at exactly 0.
struct Envelope {
    double attack;
    double decay;
    double sustain;
    double release;

    double at(double t, double held) const
    {
        auto level = [&](double u) {
            if (u < attack)
                return u / attack;
            return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
        };
        if (t < held)
            return level(t);
        const double r = (t - held) / release;
        if (r >= 1.0)
            return 0.0;
        // Exponential fall, bent to reach zero at the end.
        return level(held) * std::exp(-4.0 * r) * (1.0 - r);
    }
};

// Sum of the first harmonics of a sawtooth up to the limit: a bright but
// alias-free tone.
double softSaw(double phase, double f)
{
    const int harmonics = std::clamp(static_cast<int>(6000.0 / f), 1, 12);
    double sum = 0.0;
    for (int n = 1; n <= harmonics; ++n)
        sum += std::sin(phase * n) / n;
    return sum * 0.55;
}

struct Voicing {
    Envelope envelope;
    double gain;
};

Voicing voicing(Voice voice)
{
    switch (voice) {
    case Voice::Bell: return {{0.006, 0.45, 0.35, 0.35}, 0.30};
    case Voice::Pluck: return {{0.004, 0.30, 0.0, 0.12}, 0.16};
    case Voice::Pad: return {{0.45, 1.2, 0.8, 0.8}, 0.045};
    case Voice::Bass: return {{0.008, 0.35, 0.55, 0.09}, 0.30};
    case Voice::Kick: return {{0.002, 0.11, 0.0, 0.05}, 0.32};
    case Voice::Shaker: return {{0.003, 0.035, 0.0, 0.03}, 0.05};
    }
    return {{0.01, 0.1, 0.0, 0.1}, 0.0};
}

// One sample of a note's tone (before the envelope), t seconds into it.
// `state` starts at 0 for every note; a voice may keep what it needs there.
double tone(Voice voice, double f, double t, Random& noise, double& state)
{
    const double p = TwoPi * f * t;
    switch (voice) {
    case Voice::Bell: {
        // Two operators at 1:1 with a brightness that fades: a soft,
        // electric-piano-like bell, with a slow gentle vibrato on long notes.
        // The vibrato bends the frequency by at most 4 cents and the phase
        // is summed sample by sample from it, so a long note swings no
        // wider than a short one.
        const double index = 0.35 + 1.6 * std::exp(-t / 0.25);
        const double depth = std::pow(2.0, 4.0 / 1200.0) - 1.0;
        const double vibrato =
            depth * std::min(1.0, std::max(0.0, t - 0.35) / 0.5) * std::sin(TwoPi * 5.2 * t);
        const double q = state;
        state += TwoPi * f * (1.0 + vibrato) / Rate;
        return std::sin(q + index * std::sin(q)) * 0.8
            + std::sin(2.0 * q) * 0.08 * std::exp(-t / 0.4);
    }
    case Voice::Pluck: {
        // Harmonics that die away the faster the higher they are.
        double sum = 0.0;
        for (int n = 1; n <= 8; ++n) {
            if (n * f > 9000.0)
                break;
            sum += std::sin(p * n) / std::pow(n, 1.3) * std::exp(-t * (1.2 + 1.4 * n));
        }
        return sum;
    }
    case Voice::Pad:
        // Three slightly detuned soft saws.
        return (softSaw(p, f) + softSaw(p * 1.0035, f) + softSaw(p * 0.9968, f)) / 3.0;
    case Voice::Bass:
        return std::sin(p) + 0.25 * std::sin(2.0 * p) * std::exp(-t / 0.2)
            + 0.08 * std::sin(3.0 * p);
    case Voice::Kick: {
        // A sine whose pitch drops from 110 Hz towards 45 Hz.
        const double drop = 0.03;
        const double phase =
            TwoPi * (45.0 * t + (110.0 - 45.0) * drop * (1.0 - std::exp(-t / drop)));
        return std::sin(phase);
    }
    case Voice::Shaker: {
        // White noise through a first-order high-pass.
        const double white = noise.signedUnit();
        const double out = white - state;
        state = state * 0.6 + white * 0.4;
        return out;
    }
    }
    return 0.0;
}

// A small room: four damped comb filters in parallel and two all-passes in
// series (the classic Schroeder arrangement).
class Room {
public:
    Room()
    {
        for (std::size_t i = 0; i < combs_.size(); ++i)
            combs_[i].line.assign(combLengths[i], 0.0);
        for (std::size_t i = 0; i < passes_.size(); ++i)
            passes_[i].line.assign(passLengths[i], 0.0);
    }

    double process(double in)
    {
        double out = 0.0;
        for (Comb& c : combs_) {
            const double delayed = c.line[c.pos];
            c.low = delayed * (1.0 - damping) + c.low * damping;
            c.line[c.pos] = in + c.low * feedback;
            c.pos = (c.pos + 1) % c.line.size();
            out += delayed;
        }
        out *= 0.25;
        for (Pass& a : passes_) {
            const double delayed = a.line[a.pos];
            const double v = out + delayed * 0.5;
            a.line[a.pos] = v;
            a.pos = (a.pos + 1) % a.line.size();
            out = delayed - v * 0.5;
        }
        return out;
    }

private:
    static constexpr std::array<std::size_t, 4> combLengths = {558, 594, 638, 678};
    static constexpr std::array<std::size_t, 2> passLengths = {278, 220};
    static constexpr double feedback = 0.8;
    static constexpr double damping = 0.35;

    struct Comb {
        std::vector<double> line;
        std::size_t pos = 0;
        double low = 0.0;
    };
    struct Pass {
        std::vector<double> line;
        std::size_t pos = 0;
    };
    std::array<Comb, 4> combs_;
    std::array<Pass, 2> passes_;
};

// K-weighting (ITU-R BS.1770): a high shelf modelling the head and a
// high-pass, as biquads derived for any sample rate from the analogue
// filters the recommendation's 48 kHz coefficients come from.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0.0;
    double z2 = 0.0;
    double run(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

std::vector<double> kWeighted(const std::vector<double>& in)
{
    double k = std::tan(std::numbers::pi * 1681.974450955533 / Rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                 (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                 (1.0 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / Rate);
    q = 0.5003270373238773;
    a0 = 1.0 + k / q + k * k;
    Biquad highPass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    std::vector<double> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
        out[i] = highPass.run(shelf.run(in[i]));
    return out;
}

} // namespace

double stereoLoudness(const std::vector<double>& mono)
{
    const std::vector<double> k = kWeighted(mono);
    // Mean square of blocks of 400 ms every 100 ms; both channels carry
    // the same signal, so a block's power is twice that of the mono one.
    const auto block = static_cast<std::size_t>(0.4 * Rate);
    const auto hop = static_cast<std::size_t>(0.1 * Rate);
    std::vector<double> powers;
    for (std::size_t start = 0; start + block <= k.size(); start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + block; ++i)
            sum += k[i] * k[i];
        powers.push_back(2.0 * sum / static_cast<double>(block));
    }
    auto lufs = [](double power) { return -0.691 + 10.0 * std::log10(power); };
    auto gatedMean = [&](double gate) {
        double sum = 0.0;
        int n = 0;
        for (const double p : powers)
            if (p > 0.0 && lufs(p) > gate) {
                sum += p;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    const double absolute = gatedMean(-70.0);
    if (absolute <= 0.0)
        return -HUGE_VAL;
    return lufs(gatedMean(lufs(absolute) - 10.0));
}

std::vector<std::int16_t> render(const std::vector<Note>& notes, double seconds, double lufs,
                                 double peakDb)
{
    const auto total = static_cast<std::size_t>(std::llround(seconds * Rate));
    std::vector<double> dry(total, 0.0);
    Random noise(2024u);

    for (const Note& note : notes) {
        const Voicing v = voicing(note.voice);
        const double f = frequency(note.midi);
        const auto first = static_cast<std::size_t>(std::llround(note.start * Rate));
        const auto count =
            static_cast<std::size_t>(std::ceil((note.length + v.envelope.release) * Rate));
        double state = 0.0;
        for (std::size_t i = 0; i < count && first + i < total; ++i) {
            const double t = static_cast<double>(i) / Rate;
            const double env = v.envelope.at(t, note.length);
            dry[first + i] += tone(note.voice, f, t, noise, state) * env * v.gain * note.velocity;
        }
    }

    // The room's tail is faded over the last half second so that the file
    // ends at silence.
    Room room;
    std::vector<double> mixed(total);
    const auto fade = static_cast<std::size_t>(0.5 * Rate);
    for (std::size_t i = 0; i < total; ++i) {
        mixed[i] = dry[i] * 0.85 + room.process(dry[i]) * 0.35;
        const std::size_t left = total - 1 - i;
        if (left < fade)
            mixed[i] *= static_cast<double>(left) / static_cast<double>(fade);
    }

    const double level = std::pow(10.0, (lufs - stereoLoudness(mixed)) / 20.0);
    double loudest = 0.0;
    for (double& v : mixed) {
        v *= level;
        loudest = std::max(loudest, std::fabs(v));
    }
    if (20.0 * std::log10(loudest) > peakDb)
        throw std::runtime_error("the music peaks at " + std::to_string(20.0 * std::log10(loudest))
                                 + " dBFS at the loudness wanted");
    std::vector<std::int16_t> out(total);
    for (std::size_t i = 0; i < total; ++i)
        out[i] =
            static_cast<std::int16_t>(std::clamp(std::lround(mixed[i] * 32767.0), -32767L, 32767L));
    return out;
}

} // namespace artgen::synth

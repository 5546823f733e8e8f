// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

// Mnemora Synth: the small synthesiser that plays the game's music. It mixes
// a few simple voices into one buffer, which is then levelled and rounded to
// 16-bit samples.
namespace artgen::synth {

constexpr int SampleRate = 22050;

enum class Voice {
    Bell,   // soft two-operator FM bell: the melody
    Pluck,  // plucked string (Karplus-Strong): the broken chords
    Pad,    // slow warm chord tones
    Bass,   // round bass
    Kick,   // soft bass drum
    Shaker, // quiet filtered noise on the off-beats
};

struct Note {
    double start = 0.0;    // seconds
    double length = 0.0;   // seconds the key is held
    double midi = 60.0;    // pitch, 69 = A 440 Hz
    float velocity = 0.8f; // 0..1
    Voice voice = Voice::Bell;
};

// Integrated loudness in LUFS of a mono signal (full scale 1.0) as heard when
// it is played on both channels of a stereo output: K-weighted, in gated
// blocks of 400 ms (ITU-R BS.1770).
double stereoLoudness(const std::vector<double>& mono);

// Renders the notes into a mono buffer of `seconds`, adds a little room
// (reverberation) and levels it to `lufs` as played in stereo. Every note
// starts and ends at silence, and so does the buffer, so nothing clicks, not
// even when the piece starts again. Throws std::runtime_error if a sample
// would then peak above `peakDb` (dB of full scale).
std::vector<std::int16_t> render(const std::vector<Note>& notes, double seconds, double lufs,
                                 double peakDb);

} // namespace artgen::synth

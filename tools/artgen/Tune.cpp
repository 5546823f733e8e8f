// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tune.h"

#include "Noise.h"

#include <array>
#include <vector>

namespace artgen::tune {

namespace {

using synth::Note;
using synth::Voice;

// A gentle tune in F major, 96 beats a minute, four beats a bar, in eight
// parts: four bars of broken chords; the theme (A); the theme varied (A'),
// with a cadence that climbs; a middle part (B); a quiet part in D minor
// (C), some 6 LU softer, where the drums rest and the strings pluck only
// on the beat; the theme again, doubled an octave lower (A''), the fullest
// part; the middle part again (B'); and a close that slows into the broken
// chords of the opening and a long last chord, so that the next start
// follows on from it. With its last chord the piece lasts 148 s and
// sounds until shortly before its end, so the replay tick, every 150 s,
// starts it again after a breath, not after a long silence. It must not be
// longer: the player counts the piece as ended once its last frame has been
// heard, which comes up to about 1.5 s after the file's length (the start
// waits for the first paint and the sound server, and the server holds up
// to a second of sound), and a tick that finds it still playing lets it be
// until the next tick, 150 s later. At 148.5 s a recording heard exactly
// that.
constexpr double Beat = 60.0 / 96.0;
constexpr double Bar = 4.0 * Beat;
constexpr int Bars = 58;
constexpr double Ring = 3.0; // seconds the last chord rings after the last bar

// The score is laid out by hand, a bar or a phrase a line.
// clang-format off
// Pitches (MIDI numbers).
enum : int {
    F2 = 41, G2 = 43, A2 = 45, Bb2 = 46, C3 = 48, D3 = 50,
    F3 = 53, G3 = 55, A3 = 57, Bb3 = 58, C4 = 60, D4 = 62, E4 = 64,
    F4 = 65, G4 = 67, A4 = 69, Bb4 = 70, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81,
    Bb5 = 82,
    Rest = 0,
};

struct Chord {
    int root;   // bass note, octave 2
    int third;  // semitones above the root
};
constexpr Chord F{F2, 4}, Dm{D3 - 12, 3}, Bb{Bb2, 4}, C{C3, 4}, Gm{G2, 3}, Am{A2, 3};

// The chord of each half bar.
constexpr std::array<Chord, std::size_t{Bars} * 2> Harmony = {
    F, F, Dm, Dm, Bb, Bb, C, C,                              // opening
    F, F, Dm, Dm, Bb, Bb, C, C, F, F, Dm, Dm, Gm, C, F, F,   // A
    F, F, Dm, Dm, Bb, Bb, C, C, F, F, Dm, Dm, Bb, C, F, F,   // A'
    Bb, Bb, C, C, Am, Am, Dm, Dm, Gm, Gm, Am, Am, Bb, Bb, C, C,  // B
    Dm, Dm, Bb, Bb, F, F, C, C, Dm, Dm, Bb, Bb, Gm, Gm, C, C,    // C
    F, F, Dm, Dm, Bb, Bb, C, C, F, F, Dm, Dm, Gm, C, F, F,   // A''
    Bb, Bb, C, C, Am, Am, Dm, Dm, Gm, Gm, Am, Am, Bb, Bb, C, C,  // B'
    F, F, Bb, Bb, Gm, C, F, C, Bb, C, F, F,                  // close
};

struct Step {
    int pitch;     // Rest for silence
    double beats;
};

// The parts of the melody, eight bars each but the close.
const std::vector<Step> theme = {
    {A4, 1}, {C5, 1}, {F5, 1.5}, {E5, 0.5},
    {D5, 1.5}, {C5, 0.5}, {A4, 1}, {D5, 1},
    {D5, 1}, {C5, 0.5}, {Bb4, 0.5}, {F4, 1}, {Bb4, 1},
    {C5, 1.5}, {Bb4, 0.5}, {A4, 1}, {G4, 1},
    {A4, 1}, {C5, 1}, {F5, 1}, {G5, 1},
    {A5, 1.5}, {G5, 0.5}, {F5, 1}, {D5, 1},
    {Bb4, 1}, {D5, 1}, {E5, 1}, {G5, 1},
    {F5, 3}, {Rest, 1},
};
const std::vector<Step> themeVaried = {
    {C5, 1}, {F5, 1}, {A5, 1.5}, {G5, 0.5},
    {F5, 1.5}, {E5, 0.5}, {D5, 1}, {A4, 1},
    {Bb4, 1}, {D5, 0.5}, {F5, 0.5}, {G5, 1}, {F5, 1},
    {E5, 1.5}, {D5, 0.5}, {C5, 1}, {E5, 1},
    {A5, 1.5}, {G5, 0.5}, {F5, 1}, {C5, 1},
    {D5, 1}, {F5, 1}, {E5, 0.5}, {D5, 0.5}, {C5, 1},
    {D5, 1}, {F5, 1}, {G5, 1}, {Bb5, 1},
    {A5, 2}, {Rest, 1}, {F5, 1},
};
const std::vector<Step> middle = {
    {D5, 1.5}, {F5, 0.5}, {F5, 1}, {D5, 1},
    {E5, 1.5}, {G5, 0.5}, {G5, 1}, {E5, 1},
    {C5, 1}, {E5, 1}, {A5, 1.5}, {G5, 0.5},
    {F5, 2}, {D5, 1}, {A4, 1},
    {G4, 1}, {Bb4, 1}, {D5, 1}, {G5, 1},
    {E5, 1.5}, {C5, 0.5}, {A4, 1}, {C5, 1},
    {D5, 1}, {F5, 1}, {D5, 1}, {Bb4, 1},
    {C5, 1}, {E5, 1}, {G5, 1.5}, {Rest, 0.5},
};
const std::vector<Step> minorPart = {
    {A4, 2}, {D5, 1}, {F5, 1},
    {F5, 1.5}, {E5, 0.5}, {D5, 2},
    {C5, 2}, {A4, 1}, {C5, 1},
    {G4, 3}, {Rest, 1},
    {A4, 1}, {D5, 1}, {E5, 1}, {F5, 1},
    {G5, 1.5}, {F5, 0.5}, {D5, 2},
    {Bb4, 1}, {D5, 1}, {G5, 1}, {F5, 1},
    {E5, 2}, {D5, 1}, {C5, 1},
};
const std::vector<Step> close = {
    {A4, 1}, {C5, 1}, {F5, 2},
    {D5, 1}, {Bb4, 1}, {D5, 1}, {F5, 1},
    {G5, 1.5}, {F5, 0.5}, {E5, 1}, {C5, 1},
    {A4, 2}, {G4, 2},
    {D5, 1}, {C5, 1}, {E5, 2},
    {F5, 4},
};

struct Part {
    int firstBar;
    const std::vector<Step>* melody;
    bool doubled; // a second bell an octave lower
};
const std::array<Part, 7> parts = {{
    {4, &theme, false},
    {12, &themeVaried, false},
    {20, &middle, false},
    {28, &minorPart, false},
    {36, &theme, true},
    {44, &middle, false},
    {52, &close, false},
}};
// clang-format on

constexpr int QuietFirst = 28; // the part in D minor
constexpr int QuietEnd = 36;
constexpr int FullFirst = 36; // the theme doubled
constexpr int FullEnd = 44;

bool quiet(int b)
{
    return b >= QuietFirst && b < QuietEnd;
}

// How loudly every voice plays in a bar: the parts rise towards the doubled
// theme, and the quiet part falls back to some 6 LU below them.
float levelOf(int b)
{
    if (b < 4)
        return 0.8f; // opening
    if (quiet(b))
        return 0.6f;
    if (b >= FullFirst && b < FullEnd)
        return 1.1f;
    if (b >= Bars - 6)
        return 0.85f; // close
    return b < 12 ? 0.9f : 1.0f;
}

// Whether the soft drums play in a bar: not in the opening, not in the
// quiet part, and not in the last two bars.
bool drumsIn(int b)
{
    return b >= 5 && !quiet(b) && b < Bars - 2;
}

} // namespace

double length()
{
    return Bars * Bar + Ring;
}

std::vector<Section> sections()
{
    return {
        {"opening", 0.0, 4 * Bar},  {"A", 4 * Bar, 12 * Bar},      {"A'", 12 * Bar, 20 * Bar},
        {"B", 20 * Bar, 28 * Bar},  {"C", 28 * Bar, 36 * Bar},     {"A''", 36 * Bar, 44 * Bar},
        {"B'", 44 * Bar, 52 * Bar}, {"close", 52 * Bar, length()},
    };
}

// The whole piece written out in one place, as a score reads.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::vector<Note> score()
{
    std::vector<Note> notes;
    Random humanise(7u);
    auto touch = [&](float base) { return base * (0.92f + 0.08f * humanise.uniform()); };

    // Melody.
    for (const Part& part : parts) {
        double t = part.firstBar * Bar;
        for (const Step& s : *part.melody) {
            if (s.pitch != Rest) {
                const float level = levelOf(static_cast<int>(t / Bar));
                notes.push_back({t, s.beats * Beat * 0.92, static_cast<double>(s.pitch),
                                 touch(0.9f) * level, Voice::Bell});
                if (part.doubled)
                    notes.push_back({t, s.beats * Beat * 0.92, static_cast<double>(s.pitch - 12),
                                     touch(0.4f) * level, Voice::Bell});
            }
            t += s.beats * Beat;
        }
    }

    for (int b = 0; b < Bars; ++b) {
        const double start = b * Bar;
        const bool last = b == Bars - 1;
        for (int half = 0; half < 2; ++half) {
            const Chord chord =
                Harmony[(static_cast<std::size_t>(b) * 2) + static_cast<std::size_t>(half)];
            const double h0 = start + half * 2 * Beat;
            const int root3 = chord.root + 12; // octave 3
            const int fifth = root3 + 7;
            const int third = root3 + 12 + chord.third;
            const int octave = root3 + 12;

            if (last && half == 1)
                break;
            const float level = levelOf(b);
            if (last) {
                // The final chord, held and left to ring to shortly before
                // the piece's end.
                for (const int p : {root3, fifth, octave, third})
                    notes.push_back({h0, 2.6, static_cast<double>(p), 0.8f * level, Voice::Pluck});
                for (const int p : {root3 + 12, third, fifth + 12})
                    notes.push_back({h0, 4.8, static_cast<double>(p), 0.9f * level, Voice::Pad});
                notes.push_back(
                    {h0, 3.4, static_cast<double>(chord.root), 0.9f * level, Voice::Bass});
                notes.push_back({h0, 0.1, 36.0, 0.8f * level, Voice::Kick});
                continue;
            }

            if (quiet(b)) {
                // The quiet part: the root and the tenth plucked on the beat,
                // the bass once a half bar, and the pad.
                notes.push_back({h0, Beat * 0.9, static_cast<double>(root3), touch(0.8f) * level,
                                 Voice::Pluck});
                notes.push_back({h0 + Beat, Beat * 0.9, static_cast<double>(third),
                                 touch(0.7f) * level, Voice::Pluck});
                for (const int p : {root3 + 12, third, fifth + 12})
                    notes.push_back(
                        {h0, 2 * Beat * 0.98, static_cast<double>(p), 0.8f * level, Voice::Pad});
                notes.push_back({h0, Beat * 1.8, static_cast<double>(chord.root),
                                 touch(0.8f) * level, Voice::Bass});
                continue;
            }

            // Broken chords in eighths: root, fifth, octave, tenth.
            const std::array<int, 4> pattern = {root3, fifth, octave, third};
            for (int i = 0; i < 4; ++i)
                notes.push_back({h0 + i * Beat * 0.5, Beat * 0.45, static_cast<double>(pattern[i]),
                                 touch(i == 0 ? 0.85f : 0.7f) * level, Voice::Pluck});

            // A pad holding the chord through the half bar.
            for (const int p : {root3 + 12, third, fifth + 12})
                notes.push_back(
                    {h0, 2 * Beat * 0.98, static_cast<double>(p), 0.8f * level, Voice::Pad});

            // Bass: the root, long then short.
            if (b >= 2) {
                notes.push_back({h0, Beat * 1.4, static_cast<double>(chord.root),
                                 touch(0.9f) * level, Voice::Bass});
                notes.push_back({h0 + Beat * 1.5, Beat * 0.4,
                                 static_cast<double>(half == 0 ? chord.root : chord.root + 7),
                                 touch(0.7f) * level, Voice::Bass});
            }

            // Soft drums: a kick on the first and third beats, a shaker on
            // the off-beats.
            if (drumsIn(b)) {
                notes.push_back({h0, 0.1, 36.0, touch(0.85f) * level, Voice::Kick});
                for (int i = 0; i < 2; ++i)
                    notes.push_back({h0 + (i + 0.5) * Beat, 0.03, 0.0,
                                     touch(i ? 0.8f : 0.6f) * level, Voice::Shaker});
            }
        }
    }
    return notes;
}

} // namespace artgen::tune

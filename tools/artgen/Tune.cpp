#include "Tune.h"

#include "Noise.h"

#include <array>
#include <vector>

namespace artgen::tune {

namespace {

using synth::Note;
using synth::Voice;

// A gentle tune in F major, 104 beats a minute, four beats a bar:
// two bars of broken chords, a theme of eight bars, a middle part of eight,
// the theme's first half again and a two-bar close.
constexpr double Beat = 60.0 / 104.0;
constexpr double Bar = 4.0 * Beat;
constexpr int Bars = 24;

// The score is laid out by hand, a bar or a phrase a line.
// clang-format off
// Pitches (MIDI numbers).
enum : int {
    F2 = 41, G2 = 43, A2 = 45, Bb2 = 46, C3 = 48, D3 = 50,
    F3 = 53, G3 = 55, A3 = 57, Bb3 = 58, C4 = 60, D4 = 62, E4 = 64,
    F4 = 65, G4 = 67, A4 = 69, Bb4 = 70, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81,
    Rest = 0,
};

struct Chord {
    int root;   // bass note, octave 2
    int third;  // semitones above the root
};
constexpr Chord F{F2, 4}, Dm{D3 - 12, 3}, Bb{Bb2, 4}, C{C3, 4}, Gm{G2, 3}, Am{A2, 3};

// The chord of each half bar.
constexpr std::array<Chord, std::size_t{Bars} * 2> Harmony = {
    F, F, F, F,                                          // opening
    F, F, Dm, Dm, Bb, Bb, C, C, F, F, Dm, Dm, Gm, C, F, F,  // theme
    Bb, Bb, C, C, Am, Am, Dm, Dm, Gm, Gm, Am, Am, Bb, Bb, C, C,  // middle
    F, F, Dm, Dm, Bb, C, F, F,                           // theme again
    Bb, Bb, F, F,                                        // close
};

struct Step {
    int pitch;     // Rest for silence
    double beats;
};

// The melody, bar by bar from bar 3.
const std::vector<Step> Melody = {
    // theme
    {A4, 1}, {C5, 1}, {F5, 1.5}, {E5, 0.5},
    {D5, 1.5}, {C5, 0.5}, {A4, 1}, {D5, 1},
    {D5, 1}, {C5, 0.5}, {Bb4, 0.5}, {F4, 1}, {Bb4, 1},
    {C5, 1.5}, {Bb4, 0.5}, {A4, 1}, {G4, 1},
    {A4, 1}, {C5, 1}, {F5, 1}, {G5, 1},
    {A5, 1.5}, {G5, 0.5}, {F5, 1}, {D5, 1},
    {Bb4, 1}, {D5, 1}, {E5, 1}, {G5, 1},
    {F5, 3}, {Rest, 1},
    // middle
    {D5, 1.5}, {F5, 0.5}, {F5, 1}, {D5, 1},
    {E5, 1.5}, {G5, 0.5}, {G5, 1}, {E5, 1},
    {C5, 1}, {E5, 1}, {A5, 1.5}, {G5, 0.5},
    {F5, 2}, {D5, 1}, {A4, 1},
    {G4, 1}, {Bb4, 1}, {D5, 1}, {G5, 1},
    {E5, 1.5}, {C5, 0.5}, {A4, 1}, {C5, 1},
    {D5, 1}, {F5, 1}, {D5, 1}, {Bb4, 1},
    {C5, 1}, {E5, 1}, {G5, 1.5}, {Rest, 0.5},
    // theme again
    {A4, 1}, {C5, 1}, {F5, 1.5}, {E5, 0.5},
    {D5, 1.5}, {C5, 0.5}, {A4, 1}, {D5, 1},
    {D5, 1}, {Bb4, 1}, {C5, 1}, {E5, 1},
    {F5, 2}, {C5, 1}, {A4, 1},
    // close
    {Bb4, 1}, {D5, 1}, {F5, 1}, {D5, 1},
    {F5, 4},
};
// clang-format on

constexpr int FirstMelodyBar = 2;
constexpr int FirstDrumBar = 2;

} // namespace

double length()
{
    // The last chord rings on for a while after the final bar.
    return Bars * Bar + 3.0;
}

std::vector<Note> score()
{
    std::vector<Note> notes;
    Random humanise(7u);
    auto touch = [&](float base) { return base * (0.92f + 0.08f * humanise.uniform()); };

    // Melody.
    double t = FirstMelodyBar * Bar;
    for (const Step& s : Melody) {
        if (s.pitch != Rest)
            notes.push_back(
                {t, s.beats * Beat * 0.92, static_cast<double>(s.pitch), touch(0.9f), Voice::Bell});
        t += s.beats * Beat;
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
            if (last) {
                // The final chord, held and left to ring.
                for (const int p : {root3, fifth, octave, third})
                    notes.push_back({h0, 2.6, static_cast<double>(p), 0.8f, Voice::Pluck});
                for (const int p : {root3 + 12, third, fifth + 12})
                    notes.push_back({h0, 3.0, static_cast<double>(p), 0.9f, Voice::Pad});
                notes.push_back({h0, 2.8, static_cast<double>(chord.root), 0.9f, Voice::Bass});
                notes.push_back({h0, 0.1, 36.0, 0.8f, Voice::Kick});
                continue;
            }

            // Broken chords in eighths: root, fifth, octave, tenth.
            const std::array<int, 4> pattern = {root3, fifth, octave, third};
            for (int i = 0; i < 4; ++i)
                notes.push_back({h0 + i * Beat * 0.5, Beat * 0.45, static_cast<double>(pattern[i]),
                                 touch(i == 0 ? 0.85f : 0.7f), Voice::Pluck});

            // A pad holding the chord through the half bar.
            for (const int p : {root3 + 12, third, fifth + 12})
                notes.push_back({h0, 2 * Beat * 0.98, static_cast<double>(p), 0.8f, Voice::Pad});

            // Bass: the root, long then short.
            if (b >= 1) {
                notes.push_back(
                    {h0, Beat * 1.4, static_cast<double>(chord.root), touch(0.9f), Voice::Bass});
                notes.push_back({h0 + Beat * 1.5, Beat * 0.4,
                                 static_cast<double>(half == 0 ? chord.root : chord.root + 7),
                                 touch(0.7f), Voice::Bass});
            }

            // Soft drums: a kick on the first and third beats, a shaker on
            // the off-beats.
            if (b >= FirstDrumBar) {
                notes.push_back({h0, 0.1, 36.0, touch(0.85f), Voice::Kick});
                for (int i = 0; i < 2; ++i)
                    notes.push_back(
                        {h0 + (i + 0.5) * Beat, 0.03, 0.0, touch(i ? 0.8f : 0.6f), Voice::Shaker});
            }
        }
    }
    return notes;
}

} // namespace artgen::tune

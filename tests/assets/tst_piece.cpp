// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The music as a player hears it: how long it runs against the 150-second
// replay tick, how loud it is on a stereo desktop, whether its parts differ
// in level, and whether its held notes stay in tune. The file is measured
// as it is committed; the score the generator played it from tells where
// the parts and the held notes are.

#include "Tune.h"

#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

const QString MusicFile = QStringLiteral(MNEMORA_ASSETS_DIR "/music1.wav");

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<double> mono; // the channels' mean, full scale 1.0
};

std::uint32_t le(const QByteArray& b, qsizetype i, int bytes)
{
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k)
        v = (v << 8) | static_cast<std::uint8_t>(b[i + k]);
    return v;
}

// 16-bit PCM, as the generator writes it.
Sound readWave(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = file.readAll();
    Sound s;
    for (qsizetype p = 12; p + 8 <= b.size();) {
        const QByteArray id = b.mid(p, 4);
        const std::uint32_t len = le(b, p + 4, 4);
        if (id == "fmt " && le(b, p + 8, 2) == 1 && le(b, p + 22, 2) == 16) {
            s.channels = int(le(b, p + 10, 2));
            s.rate = int(le(b, p + 12, 4));
        }
        if (id == "data" && s.channels > 0) {
            const qsizetype frames = qsizetype(len) / (qsizetype(2) * s.channels);
            s.mono.resize(std::size_t(frames));
            for (qsizetype f = 0; f < frames; ++f) {
                double sum = 0.0;
                for (int c = 0; c < s.channels; ++c)
                    sum += std::int16_t(le(b, p + 8 + 2 * (f * s.channels + c), 2));
                s.mono[std::size_t(f)] = sum / s.channels / 32768.0;
            }
        }
        p += 8 + len + (len & 1);
    }
    return s;
}

// Loudness after ITU-R BS.1770: K-weighted (a high shelf for the head and a
// high-pass, derived for the file's rate from their analogue prototypes),
// mean square in blocks of 400 ms every 100 ms, blocks gated at -70 LUFS and
// then at 10 LU below the mean of those. The signal is counted on both
// channels of a stereo output, as the game plays a mono file.
class Meter {
public:
    Meter(const std::vector<double>& mono, int rate)
        : rate_(rate)
    {
        struct Biquad {
            double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
            double operator()(double x)
            {
                const double y = b0 * x + z1;
                z1 = b1 * x - a1 * y + z2;
                z2 = b2 * x - a2 * y;
                return y;
            }
        };
        const double pi = std::numbers::pi;
        double k = std::tan(pi * 1681.974450955533 / rate);
        double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
        const double vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1 + k / q + k * k;
        Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                     (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
                     (1 - k / q + k * k) / a0};
        k = std::tan(pi * 38.13547087602444 / rate);
        q = 0.5003270373238773;
        a0 = 1 + k / q + k * k;
        Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
        weighted_.reserve(mono.size());
        for (const double x : mono)
            weighted_.push_back(highPass(shelf(x)));
    }

    // Integrated loudness of the span [from, to) in seconds.
    double integrated(double from, double to) const
    {
        const auto block = std::size_t(0.4 * rate_);
        const auto hop = std::size_t(0.1 * rate_);
        const auto first = std::size_t(std::max(0.0, from) * rate_);
        const auto end = std::min(weighted_.size(), std::size_t(to * rate_));
        std::vector<double> powers;
        for (std::size_t s = first; s + block <= end; s += hop) {
            double sum = 0.0;
            for (std::size_t i = s; i < s + block; ++i)
                sum += weighted_[i] * weighted_[i];
            powers.push_back(2.0 * sum / double(block)); // two channels
        }
        auto lufs = [](double p) { return -0.691 + 10.0 * std::log10(p); };
        auto mean = [&](double gate) {
            double sum = 0.0;
            int n = 0;
            for (const double p : powers)
                if (p > 0 && lufs(p) > gate) {
                    sum += p;
                    ++n;
                }
            return n ? sum / n : 0.0;
        };
        const double ungated = mean(-70.0);
        return ungated > 0 ? lufs(mean(lufs(ungated) - 10.0)) : -HUGE_VAL;
    }

private:
    int rate_;
    std::vector<double> weighted_;
};

// The pitch, in cents from `nominal` Hz, of the strongest partial within
// 80 cents of it, in a Hann-windowed stretch of `length` samples from
// `first`: the spectrum is evaluated every cent and the peak refined by a
// parabola through its neighbours.
double pitchNear(const std::vector<double>& x, std::size_t first, std::size_t length,
                 double nominal, int rate)
{
    const double pi = std::numbers::pi;
    std::vector<double> w(length);
    for (std::size_t i = 0; i < length; ++i)
        w[i] = x[first + i] * (0.5 - 0.5 * std::cos(2 * pi * double(i) / double(length - 1)));
    constexpr int Span = 80;
    std::vector<double> power(2 * Span + 1);
    for (int c = -Span; c <= Span; ++c) {
        const double omega = 2 * pi * nominal * std::pow(2.0, c / 1200.0) / rate;
        const std::complex<double> step = std::polar(1.0, -omega);
        std::complex<double> turn = 1.0;
        std::complex<double> sum = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            sum += w[i] * turn;
            turn *= step;
        }
        const int slot = c + Span;
        power[std::size_t(slot)] = std::log(std::norm(sum) + 1e-30);
    }
    const auto best = int(std::max_element(power.begin() + 1, power.end() - 1) - power.begin());
    const double l = power[std::size_t(best - 1)];
    const double m = power[std::size_t(best)];
    const int after = best + 1;
    const double r = power[std::size_t(after)];
    const double bend = l - 2 * m + r;
    return best - Span + (bend < 0 ? 0.5 * (l - r) / bend : 0.0);
}

} // namespace

class TestPiece : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void meterReadsAToneRight();
    void fillsTheReplayInterval();
    void loudnessAsPlayed();
    void partsDifferInLevel();
    void heldNotesStayInTune();

private:
    Sound m_sound;
};

void TestPiece::initTestCase()
{
    m_sound = readWave(MusicFile);
    QVERIFY2(m_sound.rate > 0 && !m_sound.mono.empty(), qPrintable(MusicFile));
}

// The meter itself, on a tone whose loudness is known: a 997 Hz sine at
// -20 dBFS on both channels measures -20 LUFS (-23.01 on one channel, and
// the K-weighting lifts 1 kHz by 0.69 dB, which the -0.691 offsets).
void TestPiece::meterReadsAToneRight()
{
    const int rate = m_sound.rate;
    std::vector<double> tone(std::size_t(rate) * 5);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.1 * std::sin(2 * std::numbers::pi * 997.0 * double(i) / rate);
    QVERIFY(std::fabs(Meter(tone, rate).integrated(0, 5) + 20.0) < 0.1);
}

// Played from its start on a replay tick every 150 s, the piece must not
// leave the player with a long silence: it lasts 148 s and sounds (above
// -60 dBFS) until at most 1.5 s before its end. Not longer: the player
// counts it as ended only once its last frame has been heard, up to about
// 1.5 s after the file's length, and a tick that finds it still playing
// leaves it be until the next one (a piece of 148.5 s, recorded from a
// sound server, was followed by 153 s of silence).
void TestPiece::fillsTheReplayInterval()
{
    const auto& x = m_sound.mono;
    const double seconds = double(x.size()) / m_sound.rate;
    QVERIFY2(seconds >= 148.0 && seconds <= 148.1, qPrintable(QString::number(seconds)));

    const auto window = std::size_t(m_sound.rate / 20); // 50 ms
    std::size_t lastSound = 0;
    for (std::size_t s = 0; s + window <= x.size(); s += window / 2) {
        double sum = 0.0;
        for (std::size_t i = s; i < s + window; ++i)
            sum += x[i] * x[i];
        if (10.0 * std::log10(sum / double(window) + 1e-30) > -60.0)
            lastSound = s + window;
    }
    const double trailing = double(x.size() - lastSound) / m_sound.rate;
    qInfo("length %.2f s, trailing silence %.2f s", seconds, trailing);
    QVERIFY2(trailing <= 1.5, qPrintable(QString::number(trailing)));
}

// -18 LUFS +-1 as played in stereo, and every sample below -1 dBFS.
void TestPiece::loudnessAsPlayed()
{
    const Meter meter(m_sound.mono, m_sound.rate);
    const double lufs = meter.integrated(0, 1e9);
    double peak = 0.0;
    for (const double v : m_sound.mono)
        peak = std::max(peak, std::fabs(v));
    const double peakDb = 20.0 * std::log10(peak);
    qInfo("integrated loudness %.2f LUFS, sample peak %.2f dBFS", lufs, peakDb);
    QVERIFY2(lufs >= -19.0 && lufs <= -17.0, qPrintable(QString::number(lufs)));
    QVERIFY2(peakDb < -1.0, qPrintable(QString::number(peakDb)));
}

// The quiet part in D minor stands out: at least 4 LU below the loudest
// part.
void TestPiece::partsDifferInLevel()
{
    const Meter meter(m_sound.mono, m_sound.rate);
    double loudest = -HUGE_VAL;
    double quiet = 0.0;
    for (const artgen::tune::Section& s : artgen::tune::sections()) {
        const double l = meter.integrated(s.start, s.end);
        qInfo("%-8s %6.1f-%6.1f s  %6.2f LUFS", s.name, s.start, s.end, l);
        loudest = std::max(loudest, l);
        if (QByteArray(s.name) == "C")
            quiet = l;
    }
    QVERIFY2(loudest - quiet >= 4.0, qPrintable(QString::number(loudest - quiet)));
}

// Every melody note held for a second or more, tracked through its length
// in stretches of 186 ms every 50 ms, stays within 15 cents of its pitch:
// the vibrato is a few cents, and nothing drifts as the note goes on. (A
// stretch in which a plucked string strikes the same pitch is left out: the
// pluck's onset inside it pulls the measured peak off by up to 20 cents,
// which the ear does not hear as a change of pitch.)
void TestPiece::heldNotesStayInTune()
{
    const int rate = m_sound.rate;
    const auto notes = artgen::tune::score();
    const std::size_t frame = 4096;
    int tracked = 0;
    double widest = 0.0;
    for (const artgen::synth::Note& n : notes) {
        if (n.voice != artgen::synth::Voice::Bell || n.length < 1.0)
            continue;
        // Not the quieter lower voice that doubles the theme.
        const bool doubling = std::any_of(notes.begin(), notes.end(), [&](const auto& o) {
            return o.voice == n.voice && o.start == n.start && o.midi > n.midi;
        });
        if (doubling)
            continue;
        const double nominal = 440.0 * std::pow(2.0, (n.midi - 69.0) / 12.0);
        double low = HUGE_VAL;
        double high = -HUGE_VAL;
        const double span = double(frame) / rate;
        for (double t = n.start + 0.1; t + span <= n.start + n.length; t += 0.05) {
            // A stretch where another voice strikes the same pitch in it or
            // just before it shows the two together, not the held note.
            const bool struck = std::any_of(notes.begin(), notes.end(), [&](const auto& o) {
                return &o != &n && o.midi == n.midi && o.start > t - 0.2 && o.start < t + span;
            });
            if (struck)
                continue;
            const double c = pitchNear(m_sound.mono, std::size_t(t * rate), frame, nominal, rate);
            low = std::min(low, c);
            high = std::max(high, c);
        }
        if (low > high)
            continue;
        ++tracked;
        const double off = std::max(std::fabs(low), std::fabs(high));
        widest = std::max(widest, off);
        QVERIFY2(off <= 15.0,
                 qPrintable(QStringLiteral("note %1 at %2 s strays %3 to %4 cents")
                                .arg(n.midi)
                                .arg(n.start)
                                .arg(low)
                                .arg(high)));
    }
    qInfo("%d held notes tracked, widest departure %.1f cents", tracked, widest);
    QVERIFY(tracked >= 10);
}

QTEST_GUILESS_MAIN(TestPiece)
#include "tst_piece.moc"

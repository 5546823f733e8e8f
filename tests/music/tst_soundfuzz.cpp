// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A seeded mutation fuzzer for opening the music file. It starts from good
// and broken files in several encodings, mutates them (bit flips, byte
// changes, truncation, size and count fields set to extremes, inserted and
// duplicated bytes) and opens each result as a file for a few seconds.
// Every input must either be refused with a proper message, or be accepted
// with a format the output plays and then decode to its end without a
// crash or a hang. Under AddressSanitizer, libsndfile's reads are checked
// too.
//
// MNEMORA_FUZZ_SECONDS and MNEMORA_FUZZ_SEED change the run time (default
// 3 s) and the seed.

#include "WavFixtures.h"

#include "audio/SoundFile.h"
#include "toolkit/Exception.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace wav;

class TestSoundFuzz : public QObject {
    Q_OBJECT
private slots:
    void mutatedHeadersAreHandled();
};

namespace {

QList<QByteArray> seeds()
{
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 1, 8000, 16));
    return {
        tone(1, 8000, 8, 4),
        tone(2, 8000, 16, 3),
        tone(2, 8000, 24, 2),
        riff(chunk("fmt ", fmtExtensibleBody(1, 2, 8000, 16))
             + chunk("data", samples(2, 8000, 16, 2))),
        riff(chunk("LIST", "abc") + fmt + chunk("data", samples(1, 8000, 16, 3))
             + chunk("id3 ", "x")),
        riff(chunk("data", samples(1, 8000, 16, 2)) + fmt),
        riff(fmt + fmt + chunk("data", "ab")),
        riff(fmt + chunk("data", "abcd", 0xFFFFFFFF)),
        riff(chunk("fmt ", fmtBody(0x55, 2, 44100, 16)) + chunk("data", "abcd")),
        riff(fmt, "AVI "),
        "RIFF",
        // Encodings that libsndfile decodes in blocks or by table.
        riff(chunk("fmt ", fmtBody(3, 2, 8000, 32)) + chunk("data", QByteArray(64, '\0'))),
        riff(chunk("fmt ", fmtBody(7, 1, 8000, 8)) + chunk("data", QByteArray(50, 'x'))),
        riff(chunk("fmt ", fmtBody(6, 1, 8000, 8)) + chunk("data", QByteArray(50, 'y'))),
        riff(chunk("fmt ",
                   le16(0x11) + le16(1) + le32(8000) + le32(4055) + le16(256) + le16(4) + le16(2)
                       + le16(505))
             + chunk("data", QByteArray(512, 'z'))),
        riff(chunk("fmt ",
                   le16(0x31) + le16(1) + le32(8000) + le32(1625) + le16(65) + le16(0) + le16(2)
                       + le16(320))
             + chunk("data", QByteArray(130, 'g'))),
    };
}

class Mutator {
public:
    explicit Mutator(quint32 seed)
        : m_rng(seed)
    {}

    QByteArray mutate(QByteArray b, const QList<QByteArray>& pool)
    {
        const int steps = 1 + below(4);
        for (int i = 0; i < steps; ++i)
            step(b, pool);
        return b;
    }

private:
    int below(int n) { return n <= 0 ? 0 : int(m_rng.bounded(quint32(n))); }

    // Where a size or count field is likely to be: the RIFF size, after a
    // chunk name found in the file, or anywhere.
    int fieldOffset(const QByteArray& b, int width)
    {
        if (b.size() < width)
            return -1;
        static const char* const names[] = {"fmt ", "data", "LIST", "RIFF"};
        if (below(3) == 0) {
            const int at = b.indexOf(names[below(4)]);
            if (at >= 0 && at + 4 + width <= b.size())
                return at + 4;
        }
        if (below(3) == 0) {
            const int at = b.indexOf("fmt ");
            const int off = at + 8 + 2 * below(12); // a field of the format chunk
            if (at >= 0 && off + width <= b.size())
                return off;
        }
        return below(b.size() - width + 1);
    }

    void step(QByteArray& b, const QList<QByteArray>& pool)
    {
        static const quint32 extremes32[] = {0,          1,          2,          3,
                                             7,          8,          0x7FFFFFFF, 0x80000000,
                                             0xFFFFFFF7, 0xFFFFFFF8, 0xFFFFFFFE, 0xFFFFFFFF};
        static const quint16 extremes16[] = {0, 1, 2, 8, 12, 16, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF};
        switch (below(8)) {
        case 0: // flip a bit
            if (!b.isEmpty()) {
                const int at = below(b.size());
                b[at] = char(b[at] ^ (1 << below(8)));
            }
            break;
        case 1: // set a byte
            if (!b.isEmpty())
                b[below(b.size())] = char(below(256));
            break;
        case 2: // cut the file short
            b.truncate(below(b.size() + 1));
            break;
        case 3: { // a 32-bit field to an extreme, or to the file's own size give or take
            const int at = fieldOffset(b, 4);
            if (at < 0)
                break;
            quint32 v = extremes32[below(std::size(extremes32))];
            if (below(4) == 0)
                v = quint32(b.size() - 8 + below(5) - 2);
            qToLittleEndian(v, b.data() + at);
            break;
        }
        case 4: { // a 16-bit field to an extreme
            const int at = fieldOffset(b, 2);
            if (at >= 0)
                qToLittleEndian(extremes16[below(std::size(extremes16))], b.data() + at);
            break;
        }
        case 5: // insert random bytes
            b.insert(below(b.size() + 1), QByteArray(1 + below(8), char(below(256))));
            break;
        case 6: // duplicate a slice
            if (!b.isEmpty()) {
                const int from = below(b.size());
                b.insert(below(b.size() + 1), b.mid(from, 1 + below(24)));
            }
            break;
        default: // splice in the tail of another file
        {
            const QByteArray& other = pool[below(pool.size())];
            b = b.left(below(b.size() + 1)) + other.mid(below(other.size() + 1));
        } break;
        }
    }

    QRandomGenerator m_rng;
};

QString hexDump(const QByteArray& b)
{
    return QString::fromLatin1(b.left(128).toHex(' '));
}

} // namespace

void TestSoundFuzz::mutatedHeadersAreHandled()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("MNEMORA_FUZZ_SECONDS", &ok);
    const qint64 budgetMs = ok && seconds > 0 ? qint64(seconds) * 1000 : 3000;
    const quint32 seed = qEnvironmentVariableIsSet("MNEMORA_FUZZ_SEED")
        ? quint32(qEnvironmentVariableIntValue("MNEMORA_FUZZ_SEED"))
        : 0x5EED0001u;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fuzz.wav"));
    const QString prefix = QStringLiteral("The sound file \"%1\" cannot be played: ").arg(path);
    std::vector<float> buffer(size_t(512) * audio::SoundFile::kMaxChannels);

    QList<QByteArray> pool = seeds();
    Mutator mutator(seed);
    QRandomGenerator pick(seed ^ 0xA5A5A5A5u);
    qint64 runs = 0;
    qint64 accepted = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < budgetMs) {
        const QByteArray input =
            mutator.mutate(pool[int(pick.bounded(quint32(pool.size())))], pool);
        ++runs;
        const auto where = [&] {
            return QStringLiteral("seed 0x%1, run %2, input %3")
                .arg(seed, 0, 16)
                .arg(runs)
                .arg(hexDump(input));
        };

        QVERIFY(write(path, input));
        try {
            const auto sound = audio::SoundFile::open(path);
            const audio::SoundFormat& f = sound->format();
            ++accepted;
            const bool sane = f.channels >= 1 && f.channels <= audio::SoundFile::kMaxChannels
                && f.sampleRate >= audio::SoundFile::kMinRate
                && f.sampleRate <= audio::SoundFile::kMaxRate && f.frames >= 1
                && f.durationMs == f.frames * 1000 / f.sampleRate;
            if (!sane)
                QFAIL(qPrintable(QStringLiteral("accepted a nonsensical format: ") + where()));
            // It decodes to its end, or to where the file gives out; a
            // header that claims more than the file holds is read up to a
            // bound.
            qint64 total = 0;
            for (qint64 n = 1; n > 0 && total < 1'000'000;) {
                n = sound->read(buffer.data(), 512);
                total += n;
            }
            if (total > f.frames)
                QFAIL(qPrintable(QStringLiteral("decoded more frames than the file has: ")
                                 + where()));
            if (f.frames > 1 && !sound->seek(f.frames / 2))
                qDebug("no seek: %s", qPrintable(where()));
            // Accepted files become material for more mutations.
            if (pool.size() < 64)
                pool.append(input);
        } catch (const tk::Exception& e) {
            const QString message = QString::fromUtf8(e.what());
            if (!message.startsWith(prefix) || !message.endsWith(QLatin1Char('.'))
                || message.size() < prefix.size() + 5)
                QFAIL(qPrintable(QStringLiteral("a poor message: ") + message
                                 + QStringLiteral(" / ") + where()));
        } catch (const std::exception& e) {
            QFAIL(qPrintable(QStringLiteral("unexpected exception %1: %2").arg(e.what(), where())));
        }
    }
    qInfo("%lld inputs in %lld ms, %lld accepted (seed 0x%x)", runs, clock.elapsed(), accepted,
          seed);
    QVERIFY2(accepted > 0,
             "the mutations never produced a playable file: the fuzzer is not "
             "reaching the decoder");
}

QTEST_GUILESS_MAIN(TestSoundFuzz)
#include "tst_soundfuzz.moc"

/*
 * Checks the header of a RIFF/WAVE file and turns it into a WavFormat, or throws an Exception
 * whose message tells the player why the file cannot be played. parse walks the chunks from offset
 * 12. It takes one "fmt " chunk, which must come before "data", skips any other chunk, and stops
 * at "data". It then checks the RIFF size against the file size and the end of the sound data.
 * Every read goes through Reader, so no offset or size taken from the file leads outside the
 * device. The byte-array and file-name entry points wrap their input in a device and call the same
 * parse.
 */
#include "WavFile.h"

#include "Exception.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace tk::WavFile {

namespace {

// The extensible format's subformat GUID for PCM is this one with the
// format code 1 in its first two bytes.
constexpr std::array<unsigned char, 14> kGuidTail = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                     0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

constexpr quint16 kFormatPcm = 0x0001;
constexpr quint16 kFormatExtensible = 0xFFFE;

// Every failure goes through here, so each message has the same form: the file name with native
// separators, then the reason.
[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw Exception(QStringLiteral("The sound file \"%1\" cannot be played: %2.")
                        .arg(QDir::toNativeSeparators(fileName), reason)
                        .toStdString());
}

// Built from unsigned bytes, so the result is the file's little-endian value on any machine, and a
// byte above 0x7F is not sign-extended.
quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | (u[1] << 8));
}

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// Gives a readable name for commonly met non-PCM codes; any other code shows as four hex digits,
// so 0x1234 gives "format code 0x1234".
QString formatName(quint16 code)
{
    switch (code) {
    case 0x0002: return QStringLiteral("ADPCM compression");
    case 0x0003: return QStringLiteral("floating-point samples");
    case 0x0006: return QStringLiteral("A-law compression");
    case 0x0007: return QStringLiteral("\u00B5-law compression");
    case 0x0011: return QStringLiteral("IMA ADPCM compression");
    case 0x0031: return QStringLiteral("GSM compression");
    case 0x0050: return QStringLiteral("MPEG compression");
    case 0x0055: return QStringLiteral("MP3 compression");
    default: return QStringLiteral("format code 0x%1").arg(code, 4, 16, QLatin1Char('0'));
    }
}

// A chunk name as it can be shown: the four characters if they are
// printable, their codes otherwise.
QString chunkName(const char* id)
{
    QString name;
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<unsigned char>(id[i]);
        // One unprintable byte turns the whole name into a hex code read little-endian: bytes 01
        // 02 03 04 show as 0x04030201.
        if (c < 0x20 || c > 0x7E)
            return QStringLiteral("0x%1").arg(le32(id), 8, 16, QLatin1Char('0'));
        name += QLatin1Char(char(c));
    }
    return name;
}

// Reads whole pieces of the device at given offsets; a piece that does
// not lie wholly inside the device is never read.
class Reader {
public:
    explicit Reader(QIODevice& device)
        : m_device(device)
        , m_size(device.size())
    {}

    qint64 size() const { return m_size; }

    bool read(qint64 pos, char* out, qint64 len)
    {
        // The bound is tested as len > m_size - pos rather than pos + len > m_size; after pos <=
        // m_size this cannot overflow, even for a huge len.
        if (pos < 0 || len < 0 || pos > m_size || len > m_size - pos)
            return false;
        if (!m_device.seek(pos))
            return false;
        // A short read counts as a failure, so callers never treat a partly filled buffer as read.
        return m_device.read(out, len) == len;
    }

private:
    QIODevice& m_device;
    qint64 m_size;
};

void checkFormat(const char* fmt, quint32 size, WavFormat& out, const QString& name)
{
    // fmt holds min(size, 40) bytes, at least 16.
    quint16 code = le16(fmt);
    const quint16 channels = le16(fmt + 2);
    const quint32 rate = le32(fmt + 4);
    const quint32 byteRate = le32(fmt + 8);
    const quint16 blockAlign = le16(fmt + 12);
    const quint16 bits = le16(fmt + 14);

    // Here the real format code is the first two bytes of the subformat GUID at offset 24, and the
    // GUID's remaining bytes must match kGuidTail. The size of at least 40 and the extension size
    // of at least 22 at offset 16 ensure these fields came from the file, not from the zero
    // padding of fmt.
    if (code == kFormatExtensible) {
        if (size < 40 || le16(fmt + 16) < 22)
            fail(name, QStringLiteral("its sound format description is incomplete"));
        const char* guid = fmt + 24;
        if (std::memcmp(guid + 2, kGuidTail.data(), kGuidTail.size()) != 0)
            fail(name,
                 QStringLiteral("its sound is stored in a format the player cannot play "
                                "(an unknown extended format); only uncompressed PCM "
                                "sound is supported"));
        code = le16(guid);
        const quint16 validBits = le16(fmt + 18);
        if (validBits > bits)
            fail(name, QStringLiteral("its sound format description is inconsistent"));
    }
    if (code != kFormatPcm)
        fail(name,
             QStringLiteral("its sound is stored in a format the player cannot play "
                            "(%1); only uncompressed PCM sound is supported")
                 .arg(formatName(code)));
    if (channels == 0)
        fail(name, QStringLiteral("its sound has no channels"));
    if (rate == 0)
        fail(name, QStringLiteral("its sample rate is zero"));
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        fail(name,
             QStringLiteral("its samples have %1 bits; the player plays 8, 16, 24 or 32 bits")
                 .arg(bits));
    // Computed in 64 bits, so rate × frameBytes cannot wrap into a false match. For 2 channels of
    // 16 bits, blockAlign must be 4, and at 44100 Hz byteRate must be 176400.
    const quint64 frameBytes = quint64(channels) * (bits / 8);
    if (blockAlign != frameBytes || byteRate != quint64(rate) * frameBytes)
        fail(name, QStringLiteral("its sound format description is inconsistent"));
    // sampleRate is kept as an int, so a larger rate is refused rather than wrapped.
    if (rate > quint32(std::numeric_limits<int>::max()))
        fail(name, QStringLiteral("its sample rate of %1 per second is impossible").arg(rate));

    out.channels = channels;
    out.sampleRate = int(rate);
    out.bitsPerSample = bits;
    out.blockAlign = blockAlign;
}

// Checks the 12-byte file header and returns where the RIFF size says the
// file ends.
qint64 checkFileHeader(Reader& in, qint64 size, const QString& name)
{
    if (size == 0)
        fail(name, QStringLiteral("the file is empty"));

    char head[12];
    if (!in.read(0, head, 12)) {
        // Too short for even the file header: say "cut short" only if
        // what is there could be its beginning.
        char start[4] = {};
        // Only the bytes present are compared, so a 2-byte file holding "RI" is reported as cut
        // short, since it could be the start of "RIFF".
        const qint64 n = std::min<qint64>(size, 4);
        if (in.read(0, start, n) && std::memcmp(start, "RIFF", size_t(n)) == 0)
            fail(name, QStringLiteral("the file is cut short inside its header"));
        fail(name, QStringLiteral("it is not a WAV sound file"));
    }
    if (std::memcmp(head, "RIFF", 4) != 0)
        fail(name, QStringLiteral("it is not a WAV sound file"));
    if (std::memcmp(head + 8, "WAVE", 4) != 0)
        fail(name, QStringLiteral("it is a RIFF file, but it holds no WAV sound"));
    // The size field counts the bytes after the first 8: a field of 36 puts the end at 44.
    return 8 + qint64(le32(head + 4));
}

} // namespace

WavFormat parse(QIODevice& device, const QString& name)
{
    Reader in(device);
    const qint64 size = in.size();
    const qint64 riffEnd = checkFileHeader(in, size, name);

    WavFormat format;
    bool haveFormat = false;
    qint64 pos = 12;
    for (;;) {
        // With neither chunk found, the missing "fmt " chunk is reported, as it is the more basic
        // fault.
        if (pos >= size) {
            if (!haveFormat)
                fail(name,
                     QStringLiteral("it does not describe its sound format "
                                    "(it has no \"fmt \" chunk)"));
            fail(name, QStringLiteral("it holds no sound (it has no \"data\" chunk)"));
        }
        char chunk[8];
        if (!in.read(pos, chunk, 8))
            fail(name, QStringLiteral("the file is cut short inside its header"));
        const quint32 chunkSize = le32(chunk + 4);
        const qint64 body = pos + 8;
        const qint64 bodyEnd = body + qint64(chunkSize); // at most 2^32 + size: no overflow
        const bool fits = bodyEnd <= size;

        if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                fail(name,
                     QStringLiteral("it does not describe its sound format "
                                    "(no \"fmt \" chunk before the sound data)"));
            // The data chunk must lie wholly in the file, and its message says how much is
            // missing: 1000 bytes claimed at body 44 of a 544-byte file reports 500.
            if (!fits)
                fail(name,
                     QStringLiteral("its sound data is said to be %1 bytes long, but the "
                                    "file holds only %2 bytes of it (the file may be cut short)")
                         .arg(chunkSize)
                         .arg(size - body));
            format.dataOffset = body;
            format.dataSize = chunkSize;
            // Only whole blocks count: 10 bytes at blockAlign 4 give 2 frames. blockAlign cannot
            // be zero here, since checkFormat made it channels × bits/8 with both nonzero.
            format.frames = format.dataSize / format.blockAlign;
            if (format.frames == 0)
                fail(name, QStringLiteral("it holds no sound (its sound data is empty)"));
            // Rounded down: 22050 frames at 44100 per second give 500 ms.
            format.durationMs = format.frames * 1000 / format.sampleRate;
            break;
        }

        // Any other chunk must fit as well, since the walk jumps past its end.
        if (!fits)
            fail(name,
                 QStringLiteral("its header is damaged or cut short (the \"%1\" chunk claims "
                                "%2 bytes, more than the file holds)")
                     .arg(chunkName(chunk))
                     .arg(chunkSize));
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (haveFormat)
                fail(name,
                     QStringLiteral("its header is damaged (it describes its sound format twice)"));
            if (chunkSize < 16)
                fail(name, QStringLiteral("its sound format description is incomplete"));
            char fmt[40] = {};
            // At most 40 bytes are read; any unread part of fmt stays zero from its initializer.
            if (!in.read(body, fmt, std::min<qint64>(chunkSize, sizeof fmt)))
                fail(name, QStringLiteral("the file cannot be read"));
            checkFormat(fmt, chunkSize, format, name);
            haveFormat = true;
        }
        // An odd-sized chunk is followed by one pad byte: a 13-byte body at 20 ends at 33, and the
        // next chunk starts at 34.
        pos = bodyEnd + (chunkSize & 1); // chunks start on even offsets
    }

    // The RIFF size covers everything after its own field; a file that
    // ends before it was cut short, and one whose sound lies beyond it has
    // a damaged header. A missing pad byte at the very end is tolerated.
    const qint64 dataEnd = format.dataOffset + format.dataSize;
    // The + 1 is the tolerated missing pad byte: a 1001-byte file whose RIFF size says 1002
    // passes.
    if (riffEnd > size + 1)
        fail(name,
             QStringLiteral("the file is shorter than its header says (it may be cut short)"));
    // The sound data must end within what the RIFF size covers.
    if (riffEnd < dataEnd)
        fail(name, QStringLiteral("its header is damaged (the sizes in it do not agree)"));
    return format;
}

WavFormat parse(QByteArrayView bytes, const QString& name)
{
    // fromRawData wraps the bytes without copying; this is enough because parse is done before
    // this function returns.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return parse(buffer, name);
}

WavFormat read(const QString& fileName)
{
    const QFileInfo info(fileName);
    // These checks come before opening so that an empty name, a folder or a missing file each get
    // their own message instead of the open's generic error.
    if (fileName.isEmpty())
        fail(fileName, QStringLiteral("no file name was given"));
    if (info.isDir())
        fail(fileName, QStringLiteral("that is a folder, not a file"));
    if (!info.exists())
        fail(fileName, QStringLiteral("there is no file of that name"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fail(fileName, QStringLiteral("the file cannot be read (%1)").arg(file.errorString()));
    // Reader needs size() and seek(), which a sequential file such as a pipe does not give
    // reliably.
    if (file.isSequential())
        fail(fileName, QStringLiteral("it is not a regular file"));
    return parse(file, fileName);
}

} // namespace tk::WavFile

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundFile.h"

#include "toolkit/Exception.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace audio {

QString SoundFile::refusal(const QString& fileName, const QString& reason)
{
    //: %1 is the file's name, %2 what is wrong with it (one of the other texts here)
    return tr("The sound file \"%1\" cannot be played: %2.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw tk::Exception(SoundFile::refusal(fileName, reason).toStdString());
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why something that is not a regular file cannot be played, in a
// player's words.
QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return SoundFile::tr("that is a folder, not a file");
    if (S_ISFIFO(mode))
        return SoundFile::tr("it is a named pipe (FIFO), not a file");
    if (S_ISSOCK(mode))
        return SoundFile::tr("it is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SoundFile::tr("it is a device, not a file");
    return SoundFile::tr("it is not a regular file");
}

// Checks, without opening it, that `path` leads to a regular file: opening
// a named pipe would wait for a writer, and opening a device can do
// anything.
void checkRegularFile(const QString& name, const QByteArray& path)
{
    struct stat st = {};
    if (::stat(path.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            fail(name, notRegularReason(st.st_mode));
        return;
    }
    const int error = errno;
    struct stat link = {};
    const bool isLink = ::lstat(path.constData(), &link) == 0 && S_ISLNK(link.st_mode);
    if (error == ELOOP)
        fail(name, SoundFile::tr("it is a symbolic link that leads round in a loop"));
    if (error == ENOENT && isLink)
        fail(name,
             //: %1 is where the link leads
             SoundFile::tr("it is a symbolic link to \"%1\", which does not exist")
                 .arg(QFile::symLinkTarget(QFile::decodeName(path))));
    if (error == ENOENT)
        fail(name, SoundFile::tr("there is no file of that name"));
    //: %1 is the system's reason ("Permission denied")
    fail(name, SoundFile::tr("the file cannot be read (%1)").arg(systemError(error)));
}

bool readAt(int fd, qint64 pos, char* out, qint64 len)
{
    qint64 done = 0;
    while (done < len) {
        const ssize_t n = ::pread(fd, out + done, size_t(len - done), off_t(pos + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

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

// A container libsndfile reads, as a player knows it, with its article.
QString containerName(int major)
{
    switch (major) {
    //: The kinds of file: each stands for %1 in "it is not a WAV sound file but %1"
    case SF_FORMAT_FLAC: return SoundFile::tr("a FLAC file");
    case SF_FORMAT_OGG: return SoundFile::tr("an Ogg file");
    case SF_FORMAT_MPEG: return SoundFile::tr("an MP3 file");
    case SF_FORMAT_AIFF: return SoundFile::tr("an AIFF file");
    case SF_FORMAT_AU: return SoundFile::tr("an AU file");
    case SF_FORMAT_W64: return SoundFile::tr("a Wave64 file");
    case SF_FORMAT_CAF: return SoundFile::tr("a CAF file");
    default: break;
    }
    SF_FORMAT_INFO info = {};
    info.format = major;
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) == 0 && info.name)
        return SoundFile::tr("a file of another kind (%1)").arg(QString::fromUtf8(info.name));
    return SoundFile::tr("a file of another kind");
}

// Names of the WAV encodings the reasons mention.
QString encodingName(quint16 code)
{
    switch (code) {
    case 0x0001: return QStringLiteral("PCM");
    case 0x0002: return QStringLiteral("MS ADPCM");
    case 0x0003: return SoundFile::tr("floating-point samples");
    case 0x0006: return QStringLiteral("A-law");
    case 0x0007: return QStringLiteral("\u00B5-law");
    case 0x0011: return QStringLiteral("IMA ADPCM");
    case 0x0031: return QStringLiteral("GSM 6.10");
    case 0x0050: return SoundFile::tr("MPEG compression");
    case 0x0055: return SoundFile::tr("MP3 compression");
    //: An encoding the program has no name for; %1 is its number in hexadecimal
    default: return SoundFile::tr("format code 0x%1").arg(code, 4, 16, QLatin1Char('0'));
    }
}

// What the chunks of a RIFF/WAVE file that libsndfile refused say, to tell
// the player why. Only chunk headers and the format chunk are read, each
// only where it lies wholly inside the file; libsndfile alone decides what
// plays.
struct WavOutline {
    bool cutShort = false;      // the file ends inside a chunk header
    bool tooManyChunks = false; // the walk gave up before the sound
    QString oversized;          // a chunk that claims more than the file holds
    quint32 oversize = 0;
    bool formatBeforeData = false;
    bool formatTwice = false;
    bool hasData = false;
    std::optional<quint32> formatSize;
    quint16 code = 0;
    quint16 channels = 0;
    quint32 rate = 0;
};

// A chunk name as it can be shown: the four characters if they are
// printable, their codes otherwise.
QString chunkName(const char* id)
{
    QString name;
    for (int i = 0; i < 4; ++i) {
        const auto c = static_cast<unsigned char>(id[i]);
        if (c < 0x20 || c > 0x7E)
            return QStringLiteral("0x%1").arg(le32(id), 8, 16, QLatin1Char('0'));
        name += QLatin1Char(char(c));
    }
    return name;
}

constexpr int kMaxChunks = 4096;

WavOutline outline(int fd, qint64 size)
{
    WavOutline w;
    qint64 pos = 12;
    for (int n = 0; pos < size; ++n) {
        // A file of empty chunks ends the walk.
        if (n == kMaxChunks) {
            w.tooManyChunks = true;
            break;
        }
        char head[8];
        if (pos + 8 > size || !readAt(fd, pos, head, 8)) {
            w.cutShort = true;
            break;
        }
        const quint32 chunkSize = le32(head + 4);
        const qint64 body = pos + 8;
        if (std::memcmp(head, "data", 4) == 0) {
            w.hasData = true;
            break;
        }
        if (body + qint64(chunkSize) > size) {
            w.oversized = chunkName(head);
            w.oversize = chunkSize;
            break;
        }
        if (std::memcmp(head, "fmt ", 4) == 0) {
            w.formatTwice = w.formatSize.has_value();
            w.formatSize = chunkSize;
            w.formatBeforeData = true;
            std::array<char, 40> fmt = {};
            if (chunkSize >= 16 && readAt(fd, body, fmt.data(), 16)) {
                w.code = le16(fmt.data());
                w.channels = le16(fmt.data() + 2);
                w.rate = le32(fmt.data() + 4);
                if (w.code == 0xFFFE && chunkSize >= 40 && readAt(fd, body, fmt.data(), 40))
                    w.code = le16(fmt.data() + 24); // the extensible header's subformat
            }
        }
        pos = body + qint64(chunkSize) + (chunkSize & 1);
    }
    return w;
}

// The encodings libsndfile decodes inside a WAV file.
bool decodable(quint16 code)
{
    return code == 0x0001 || code == 0x0002 || code == 0x0003 || code == 0x0006 || code == 0x0007
        || code == 0x0011 || code == 0x0031;
}

// Why libsndfile refused a file that starts like a WAV file.
QString refusedWavReason(int fd, qint64 size, const QString& library)
{
    const WavOutline w = outline(fd, size);
    if (!w.oversized.isEmpty())
        //: %1 is the chunk's four-letter name, %2 a number of bytes
        return SoundFile::tr("its header is damaged or cut short (the \"%1\" chunk claims "
                             "%2 bytes, more than the file holds)")
            .arg(w.oversized, QString::number(w.oversize));
    if (w.cutShort)
        return SoundFile::tr("the file is cut short inside its header");
    // What lies beyond is unknown: the sound may well be there.
    if (w.tooManyChunks)
        return SoundFile::tr("its header has too many chunks before the sound (more than %1)")
            .arg(QLocale().toString(kMaxChunks));
    if (!w.formatSize && !w.hasData)
        return SoundFile::tr("it does not describe its sound format, and holds no sound "
                             "(it has neither a \"fmt \" nor a \"data\" chunk)");
    if (!w.formatSize)
        return SoundFile::tr("it does not describe its sound format "
                             "(no \"fmt \" chunk before the sound data)");
    if (w.formatTwice)
        return SoundFile::tr("its header is damaged (it describes its sound format twice)");
    if (*w.formatSize < 16)
        return SoundFile::tr("its sound format description is incomplete");
    if (w.channels == 0)
        return SoundFile::tr("its sound has no channels");
    if (w.rate == 0)
        return SoundFile::tr("its sample rate is zero");
    if (!w.hasData)
        return SoundFile::tr("it holds no sound (it has no \"data\" chunk)");
    if (!decodable(w.code))
        //: %1 is the encoding's name ("MPEG compression")
        return SoundFile::tr("its sound is stored in a format the player cannot play (%1)")
            .arg(encodingName(w.code));
    //: %1 is the encoding's name, %2 what libsndfile said (in English)
    return SoundFile::tr("its sound format description is damaged (%1; libsndfile says: %2)")
        .arg(encodingName(w.code), library);
}

// libsndfile on a descriptor of its own: it closes the one it is given
// when it refuses the file, whatever it was told.
SNDFILE* openDecoder(int fd, SF_INFO& info)
{
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return nullptr;
    return sf_open_fd(own, SFM_READ, &info, SF_TRUE);
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

std::unique_ptr<SoundFile> SoundFile::open(const QString& fileName)
{
    const QString& name = fileName;
    if (fileName.isEmpty())
        fail(name, SoundFile::tr("no file name was given"));
    const QByteArray path = QFile::encodeName(fileName);
    checkRegularFile(name, path);

    // Non-blocking, in case the file was swapped for a named pipe since the
    // check; once open, it is checked again.
    Descriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        //: %1 is the system's reason ("Permission denied")
        fail(name, SoundFile::tr("the file cannot be read (%1)").arg(systemError(errno)));
    struct stat st = {};
    if (::fstat(fd.get(), &st) != 0)
        //: %1 is the system's reason ("Permission denied")
        fail(name, SoundFile::tr("the file cannot be read (%1)").arg(systemError(errno)));
    if (!S_ISREG(st.st_mode))
        fail(name, notRegularReason(st.st_mode));
    const qint64 size = st.st_size;
    if (size == 0)
        fail(name, SoundFile::tr("the file is empty"));

    // The container: RIFF or RF64 holding WAVE.
    std::array<char, 12> head = {};
    const qint64 headSize = std::min<qint64>(size, 12);
    if (!readAt(fd.get(), 0, head.data(), headSize))
        //: %1 is the system's reason ("Permission denied")
        fail(name, SoundFile::tr("the file cannot be read (%1)").arg(systemError(errno)));
    const bool riff = std::memcmp(head.data(), "RIFF", size_t(std::min<qint64>(4, headSize))) == 0
        || std::memcmp(head.data(), "RF64", size_t(std::min<qint64>(4, headSize))) == 0;
    if (riff && headSize < 12)
        fail(name, SoundFile::tr("the file is cut short inside its header"));

    SF_INFO info = {};
    SNDFILE* file = openDecoder(fd.get(), info);
    const QString library = QString::fromUtf8(sf_strerror(file));
    const int major = file ? (info.format & SF_FORMAT_TYPEMASK) : 0;
    const bool wav = major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
    if (!riff || std::memcmp(head.data() + 8, "WAVE", 4) != 0 || (file && !wav)) {
        if (file)
            sf_close(file);
        if (file && !wav)
            fail(name,
                 //: %1 is the kind of file ("a FLAC file")
                 SoundFile::tr("it is not a WAV sound file but %1; the player plays "
                               "WAV files only")
                     .arg(containerName(major)));
        if (riff)
            fail(name, SoundFile::tr("it is a RIFF file, but it holds no WAV sound"));
        fail(name, SoundFile::tr("it is not a WAV sound file"));
    }
    if (!file)
        fail(name, refusedWavReason(fd.get(), size, library));

    std::optional<QString> reason;
    if (info.channels < 1)
        reason = SoundFile::tr("its sound has no channels");
    else if (info.channels > kMaxChannels)
        reason = SoundFile::tr("its sound has %1 channels; the player plays at most %2")
                     .arg(info.channels)
                     .arg(kMaxChannels);
    else if (info.samplerate < kMinRate || info.samplerate > kMaxRate)
        reason = SoundFile::tr("its sample rate of %1 frames a second is outside what the "
                               "player plays (%2 to %3)")
                     .arg(info.samplerate)
                     .arg(QLocale().toString(kMinRate), QLocale().toString(kMaxRate));
    else if (info.frames <= 0)
        reason = SoundFile::tr("it holds no sound (its sound data is empty)");
    if (reason) {
        sf_close(file);
        fail(name, *reason);
    }

    SoundFormat format;
    format.channels = info.channels;
    format.sampleRate = info.samplerate;
    format.frames = info.frames;
    format.durationMs = info.frames * 1000 / info.samplerate;
    return std::unique_ptr<SoundFile>(
        new SoundFile(fileName, fd.release(), file, format, info.seekable != 0));
}

SoundFile::SoundFile(QString fileName, int fd, sf_private_tag* file, const SoundFormat& format,
                     bool seekable)
    : m_fileName(std::move(fileName))
    , m_fd(fd)
    , m_file(file)
    , m_format(format)
    , m_seekable(seekable)
{}

SoundFile::~SoundFile()
{
    if (m_file)
        sf_close(m_file);
    ::close(m_fd);
}

bool SoundFile::seek(qint64 frame)
{
    frame = std::clamp<qint64>(frame, 0, m_format.frames);
    if (m_seekable && m_file)
        return sf_seek(m_file, frame, SEEK_SET) == frame;

    // Decoded again from the start, up to that frame.
    if (m_file)
        sf_close(m_file);
    m_file = nullptr;
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        return false;
    SF_INFO info = {};
    m_file = openDecoder(m_fd, info);
    if (!m_file)
        return false;
    std::vector<float> skip(size_t(4096) * size_t(m_format.channels));
    for (qint64 left = frame; left > 0;) {
        const sf_count_t n = sf_readf_float(m_file, skip.data(), std::min<qint64>(left, 4096));
        if (n <= 0)
            return false;
        left -= n;
    }
    return true;
}

qint64 SoundFile::read(qint16* out, qint64 frames)
{
    if (!m_file || frames <= 0)
        return 0;
    return std::max<sf_count_t>(0, sf_readf_short(m_file, out, frames));
}

qint64 SoundFile::read(float* out, qint64 frames)
{
    if (!m_file || frames <= 0)
        return 0;
    return std::max<sf_count_t>(0, sf_readf_float(m_file, out, frames));
}

} // namespace audio

#include "PcmStream.h"

#include "Exception.h"

#include <QDir>

#include <algorithm>
#include <cstring>

namespace tk {

namespace {

bool sameLayout(const WavFormat& a, const WavFormat& b)
{
    return a.channels == b.channels && a.sampleRate == b.sampleRate
        && a.bitsPerSample == b.bitsPerSample && a.dataOffset == b.dataOffset
        && a.dataSize == b.dataSize;
}

} // namespace

PcmStream::PcmStream(QObject* parent)
    : QIODevice(parent)
{}

void PcmStream::openFile(const QString& fileName, const WavFormat& expected)
{
    close();
    m_file.close();
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The sound file \"%1\" cannot be read: %2.")
                            .arg(QDir::toNativeSeparators(fileName), m_file.errorString())
                            .toStdString());
    WavFormat now;
    try {
        now = WavFile::parse(m_file, fileName);
    } catch (const Exception&) {
        m_file.close();
        throw;
    }
    if (!sameLayout(now, expected)) {
        m_file.close();
        throw Exception(QStringLiteral("The sound file \"%1\" has changed since it was opened.")
                            .arg(QDir::toNativeSeparators(fileName))
                            .toStdString());
    }
    m_format = now;
    m_frame = 0;
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

SampleLayout PcmStream::layout() const
{
    return {m_format.sampleRate, m_format.channels,
            m_format.bitsPerSample == 24 ? 32 : m_format.bitsPerSample};
}

void PcmStream::seekToMs(qint64 ms)
{
    const qint64 frame = ms <= 0 ? 0 : ms * m_format.sampleRate / 1000;
    m_frame = std::min(frame, m_format.frames);
}

int PcmStream::outputFrameBytes() const
{
    return m_format.bitsPerSample == 24 ? m_format.channels * 4 : m_format.blockAlign;
}

qint64 PcmStream::bytesAvailable() const
{
    if (!isOpen())
        return 0;
    return (m_format.frames - m_frame) * outputFrameBytes();
}

qint64 PcmStream::readData(char* data, qint64 maxSize)
{
    const qint64 frames = std::min(maxSize / outputFrameBytes(), m_format.frames - m_frame);
    if (frames <= 0)
        return 0;
    const qint64 inBytes = frames * m_format.blockAlign;
    // A file that can no longer be read (it changed while playing) simply
    // ends the sound there.
    if (!m_file.seek(m_format.dataOffset + m_frame * m_format.blockAlign))
        return 0;
    const qint64 got = std::max<qint64>(m_file.read(data, inBytes), 0);
    const qint64 whole = got / m_format.blockAlign;
    m_frame += whole;
    if (m_format.bitsPerSample != 24)
        return whole * m_format.blockAlign;

    // Widened where they lie, last sample first, so that no sample is
    // overwritten before it is read. WAV samples are little-endian, as are
    // the machines this runs on: the three bytes become the high three of a
    // 32-bit sample.
    const qint64 samples = whole * m_format.channels;
    for (qint64 i = samples - 1; i >= 0; --i) {
        char sample[3];
        std::memcpy(sample, data + 3 * i, 3);
        data[4 * i] = 0;
        std::memcpy(data + 4 * i + 1, sample, 3);
    }
    return samples * 4;
}

qint64 PcmStream::writeData(const char*, qint64)
{
    return -1;
}

} // namespace tk

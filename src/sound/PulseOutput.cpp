// The sound plugin: outputs on the system's default sound device through
// Qt Multimedia (on Linux, its PulseAudio client).

#include "toolkit/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QObject>
#include <QTimer>

namespace {

class AudioSinkOutput final : public QObject, public tk::SoundOutput {
public:
    AudioSinkOutput(const QAudioDevice& device, const QAudioFormat& format)
        : m_sink(device, format)
    {
        m_drain.setSingleShot(true);
        connect(&m_drain, &QTimer::timeout, this, [this] { m_sink.stop(); });
        // Queued: the handler may stop the sink, which it must not do from
        // inside the sink's own signal.
        connect(&m_sink, &QAudioSink::stateChanged, this, &AudioSinkOutput::onStateChanged,
                Qt::QueuedConnection);
    }

    void start(QIODevice* samples) override
    {
        if (m_failed)
            return;
        m_drain.stop();
        m_sink.stop();
        m_samples = samples;
        m_sink.start(samples);
        if (m_sink.error() != QAudio::NoError)
            m_failed = true;
    }

    void stop() override
    {
        m_drain.stop();
        m_sink.stop();
        m_samples = nullptr;
    }

    bool hasFailed() const override { return m_failed; }

private:
    void onStateChanged()
    {
        // Every sample has been taken. The sink and the sound server still
        // hold the last of them; once those have been heard, the sink lets
        // go until the next start.
        if (m_sink.state() == QAudio::IdleState && m_samples && m_samples->atEnd()) {
            const qint64 bufferedMs =
                m_sink.format().durationForBytes(int(m_sink.bufferSize())) / 1000;
            m_drain.start(int(bufferedMs) + 500);
            return;
        }
        if (m_sink.state() == QAudio::StoppedState && m_sink.error() != QAudio::NoError
            && m_sink.error() != QAudio::UnderrunError)
            m_failed = true;
    }

    QAudioSink m_sink;
    QTimer m_drain;
    QIODevice* m_samples = nullptr;
    bool m_failed = false;
};

QAudioFormat toAudioFormat(const tk::SampleLayout& layout)
{
    QAudioFormat format;
    format.setSampleRate(layout.sampleRate);
    format.setChannelCount(layout.channels);
    switch (layout.bits) {
    case 8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case 16: format.setSampleFormat(QAudioFormat::Int16); break;
    case 32: format.setSampleFormat(QAudioFormat::Int32); break;
    default: break; // left unknown: no device takes it
    }
    return format;
}

class PulseOutputPlugin final : public QObject, public tk::SoundOutputPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MNEMORA_SOUND_OUTPUT_PLUGIN_IID)
    Q_INTERFACES(tk::SoundOutputPlugin)

public:
    std::unique_ptr<tk::SoundOutput> createDefaultOutput(const tk::SampleLayout& layout) override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        const QAudioFormat format = toAudioFormat(layout);
        if (device.isNull() || !format.isValid() || !device.isFormatSupported(format))
            return nullptr;
        return std::make_unique<AudioSinkOutput>(device, format);
    }
};

} // namespace

#include "PulseOutput.moc"

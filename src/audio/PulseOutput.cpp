// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The sound output on PulseAudio's client library with its threaded main
// loop. The callbacks, and with them all the decoding while a piece plays,
// run on that loop's thread; every call into libpulse is made with the
// loop's lock held. The user-interface thread takes the lock to start a
// stream (going to the frame to start from in the file, on that thread), to
// stop one and to read how much has been heard.

#include "SoundFile.h"
#include "SoundOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace tk {

namespace {

// How much sound the server holds for the stream, all told, and how much
// of it the output hands over at a time. The whole covers the output
// thread being kept from running for half a second on a busy machine. Each
// hand-over wakes the thread twice (the server asks, and answers the
// timing query that follows the write): 450 ms at a time keeps that to
// about four times a second. The server puts what is left over,
// (1000 - 2 x 450) / 2 = 50 ms, in the sound device's buffer, which is
// what may still sound after a stop.
constexpr pa_usec_t kLatencyUs = 1000 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kRequestUs = 450 * PA_USEC_PER_MSEC;

// How long the output waits before it asks again for a server that is not
// there or went away.
constexpr pa_usec_t kRetryUs = 2 * PA_USEC_PER_SEC;

class Lock {
public:
    explicit Lock(pa_threaded_mainloop* loop)
        : m_loop(loop)
    {
        pa_threaded_mainloop_lock(m_loop);
    }
    ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

pa_proplist* properties()
{
    pa_proplist* props = pa_proplist_new();
    pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Mnemora");
    pa_proplist_sets(props, PA_PROP_APPLICATION_ID, "org.example.Mnemora");
    pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "game");
    return props;
}

class PulseOutput final : public SoundOutput {
public:
    PulseOutput()
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return;
        pa_threaded_mainloop_set_name(m_loop, "mnemora-sound");
        m_api = pa_threaded_mainloop_get_api(m_loop);
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
            return;
        }
        const Lock lock(m_loop);
        connect();
    }

    ~PulseOutput() override
    {
        if (!m_loop)
            return;
        {
            const Lock lock(m_loop);
            dropStream();
            if (m_retry)
                m_api->time_free(m_retry);
            m_retry = nullptr;
            dropContext();
        }
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void start(SoundFile* file, qint64 frame) override
    {
        if (!m_loop)
            return;
        const Lock lock(m_loop);
        dropStream();
        m_file = file;
        m_startFrame = std::clamp<qint64>(frame, 0, file->format().frames);
        m_nextFrame = m_startFrame;
        if (m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY)
            openStream();
        else if (m_context)
            m_pending = true; // connecting: the stream follows once it is done
    }

    void stop() override
    {
        if (!m_loop)
            return;
        const Lock lock(m_loop);
        dropStream();
    }

    bool isConnected() const override { return m_connected.load(); }

    qint64 heardFrames() const override
    {
        if (!m_loop)
            return -1;
        const Lock lock(m_loop);
        if (m_pending)
            return 0;
        if (!m_stream)
            return -1;
        const qint64 written = m_nextFrame - m_startFrame;
        if (m_drained)
            return written;
        switch (pa_stream_get_state(m_stream)) {
        case PA_STREAM_UNCONNECTED:
        case PA_STREAM_CREATING: return 0;
        case PA_STREAM_READY: break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: return -1;
        }
        pa_usec_t heard = 0;
        if (pa_stream_get_time(m_stream, &heard) < 0)
            return 0; // no timing yet: nothing has been heard
        const auto frames = qint64(heard * m_file->format().sampleRate / PA_USEC_PER_SEC);
        return std::min(frames, written);
    }

private:
    // Everything below runs with the loop's lock held: on the loop's own
    // thread, or under a Lock.

    void connect()
    {
        pa_proplist* props = properties();
        m_context = pa_context_new_with_proplist(m_api, "Mnemora", props);
        pa_proplist_free(props);
        if (!m_context) {
            scheduleRetry();
            return;
        }
        pa_context_set_state_callback(m_context, &PulseOutput::contextState, this);
        // Never starts a server of its own: the desktop runs one, or the
        // game is silent.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lost();
    }

    void dropContext()
    {
        if (!m_context)
            return;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    void scheduleRetry()
    {
        if (m_retry)
            return;
        timeval when = {};
        pa_timeval_add(pa_gettimeofday(&when), kRetryUs);
        m_retry = m_api->time_new(m_api, &when, &PulseOutput::retryDue, this);
    }

    // No server, or it went away: silent until the next try succeeds and
    // the next start comes.
    void lost()
    {
        m_connected = false;
        dropStream();
        dropContext();
        scheduleRetry();
    }

    static void retryDue(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        api->time_free(event);
        output->m_retry = nullptr;
        output->connect();
    }

    static void contextState(pa_context* context, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            output->m_connected = true;
            if (output->m_pending)
                output->openStream();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: output->lost(); break;
        default: break;
        }
    }

    void openStream()
    {
        m_pending = false;
        const SoundFormat& format = m_file->format();
        if (m_nextFrame >= format.frames)
            return;
        pa_sample_spec sampleFormat = {};
        sampleFormat.format = PA_SAMPLE_FLOAT32NE;
        sampleFormat.rate = uint32_t(format.sampleRate);
        sampleFormat.channels = uint8_t(format.channels);
        // The channel order of WAV files.
        pa_channel_map map = {};
        pa_channel_map_init_extend(&map, sampleFormat.channels, PA_CHANNEL_MAP_WAVEEX);
        // A file that cannot go to that frame is not played at all, rather
        // than played from somewhere else: the player then keeps to its
        // clock.
        if (!m_file->seek(m_nextFrame))
            return;
        pa_proplist* props = properties();
        m_stream = pa_stream_new_with_proplist(m_context, "Music", &sampleFormat, &map, props);
        pa_proplist_free(props);
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, &PulseOutput::writable, this);

        pa_buffer_attr attr = {};
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(kLatencyUs, &sampleFormat));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(pa_usec_to_bytes(kRequestUs, &sampleFormat));
        attr.fragsize = uint32_t(-1);
        const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING
                                             | PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            dropStream();
    }

    void dropStream()
    {
        m_pending = false;
        m_draining = false;
        m_drained = false;
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        if (pa_stream_get_state(m_stream) == PA_STREAM_READY
            || pa_stream_get_state(m_stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(m_stream); // the server drops what it holds
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

    static void writable(pa_stream* stream, size_t bytes, void* self)
    {
        static_cast<PulseOutput*>(self)->fill(stream, bytes);
    }

    void fill(pa_stream* stream, size_t bytes)
    {
        if (stream != m_stream || !m_file)
            return;
        const SoundFormat& format = m_file->format();
        const size_t frameBytes = sizeof(float) * size_t(format.channels);
        qint64 wanted = std::min(qint64(bytes / frameBytes), format.frames - m_nextFrame);
        while (wanted > 0) {
            void* data = nullptr;
            size_t size = size_t(wanted) * frameBytes;
            if (pa_stream_begin_write(stream, &data, &size) < 0 || size < frameBytes)
                return;
            const qint64 frames = std::min(wanted, qint64(size / frameBytes));
            auto* samples = static_cast<float*>(data);
            const qint64 read = m_file->read(samples, frames);
            // A file damaged or cut short further on: silence in its
            // place, so that the piece keeps its length.
            std::fill(samples + read * format.channels, samples + frames * format.channels, 0.0f);
            if (pa_stream_write(stream, data, size_t(frames) * frameBytes, nullptr, 0,
                                PA_SEEK_RELATIVE)
                < 0)
                return;
            m_nextFrame += frames;
            wanted -= frames;
        }
        if (m_nextFrame >= format.frames && !m_draining) {
            // Plays out the rest, however short the piece, and says when
            // it has been heard.
            m_draining = true;
            if (pa_operation* op = pa_stream_drain(stream, &PulseOutput::drained, this))
                pa_operation_unref(op);
        }
    }

    static void drained(pa_stream* stream, int success, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        if (success && stream == output->m_stream)
            output->m_drained = true;
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_mainloop_api* m_api = nullptr;
    pa_context* m_context = nullptr;
    pa_time_event* m_retry = nullptr;
    std::atomic<bool> m_connected = false;

    pa_stream* m_stream = nullptr;
    SoundFile* m_file = nullptr;
    bool m_pending = false; // started while connecting
    qint64 m_startFrame = 0;
    qint64 m_nextFrame = 0; // the next frame to write
    bool m_draining = false;
    bool m_drained = false;
};

std::function<std::unique_ptr<SoundOutput>()>& factory()
{
    static std::function<std::unique_ptr<SoundOutput>()> f;
    return f;
}

} // namespace

std::unique_ptr<SoundOutput> createDefaultSoundOutput()
{
    if (factory())
        return factory()();
    return std::make_unique<PulseOutput>();
}

void setSoundOutputFactory(std::function<std::unique_ptr<SoundOutput>()> f)
{
    factory() = std::move(f);
}

} // namespace tk

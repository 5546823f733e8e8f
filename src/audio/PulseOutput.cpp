// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The sound output on PulseAudio's client library with its threaded main
// loop, started by the first sound the output is given: the program opens
// its music before its first window shows, and making the output then
// costs nothing. The callbacks, and with them all the decoding while a
// piece plays, run on that loop's thread; every call into libpulse is made
// with the loop's lock held. The user-interface thread takes the lock to
// start a stream, to stop one and to read how much has been heard; it goes
// to the frame to start from in the file without the lock, while no stream
// reads the file, since a file that cannot seek is decoded again from its
// start.
//
// None of this waits for the server: a server that is frozen or slow
// leaves every call here as quick as ever, and what it owes is settled
// when it answers.

#include "SoundFile.h"
#include "SoundOutput.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace audio {

namespace {

// How much sound the server holds for the stream, all told, and how much
// of it the output hands over at a time. Each hand-over wakes the thread,
// and the server, about twice (the server asks for more, and gives back
// the block of memory it has played; see the sample format): 950 ms at a
// time keeps the thread to about twice a second. What is left when the server asks, a
// second, covers the output thread being kept from running that long on a
// busy machine. The server puts the rest, (2000 - 2 x 950) / 2 = 50 ms,
// in the sound device's buffer, which is what may still sound after a
// stop: a stop drops everything else the server holds.
constexpr pa_usec_t kLatencyUs = 2000 * PA_USEC_PER_MSEC;
constexpr pa_usec_t kRequestUs = 950 * PA_USEC_PER_MSEC;

// How old the server's word on what has been heard may be before a reading
// asks it again; meanwhile the library carries it on by the clock. The
// first two hand-overs of a stream ask anyway, once it surely plays.
constexpr pa_usec_t kTimingMaxAgeUs = 1 * PA_USEC_PER_SEC;
constexpr int kTimedHandOvers = 2;

// How long the output waits before it asks again for a server that is not
// there or went away: music that should be playing is heard again within
// about a second of the server's return.
constexpr pa_usec_t kRetryUs = 1 * PA_USEC_PER_SEC;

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

// The time on the output's thread's clock, in microseconds.
pa_usec_t now()
{
    return pa_rtclock_now();
}

class PulseOutput final : public SoundOutput {
public:
    PulseOutput() = default;

    ~PulseOutput() override
    {
        if (!m_loop)
            return;
        {
            const Lock lock(m_loop);
            m_onConnected = nullptr;
            dropStream();
            if (m_retry)
                m_api->time_free(m_retry);
            m_retry = nullptr;
            if (m_lose)
                m_api->defer_free(m_lose);
            m_lose = nullptr;
            dropContext();
        }
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void start(SoundFile* file, qint64 frame) override
    {
        if (m_loop) {
            const Lock lock(m_loop);
            dropStream();
            m_file = nullptr;
        }
        // No stream reads the file now. A file that cannot go to that
        // frame is not played at all, rather than played from somewhere
        // else: the player then keeps to its clock.
        frame = std::clamp<qint64>(frame, 0, file->format().frames);
        if (frame >= file->format().frames || !file->seek(frame))
            return;
        if (!m_loop) {
            startLoop(file, frame);
            return;
        }
        const Lock lock(m_loop);
        if (!m_context)
            return; // no server: silent, until the player starts again
        take(file, frame);
        openPendingStream();
    }

    void stop() override
    {
        if (!m_loop)
            return;
        const Lock lock(m_loop);
        dropStream();
        m_file = nullptr;
    }

    void setConnectedHandler(std::function<void()> handler) override
    {
        if (!m_loop) {
            m_onConnected = std::move(handler); // no other thread yet
            return;
        }
        const Lock lock(m_loop);
        m_onConnected = std::move(handler);
    }

    Progress progress() const override
    {
        if (!m_loop)
            return {};
        const Lock lock(m_loop);
        const qint64 heard = heardFrames();
        if (heard < 0)
            return {};
        const qint64 rest = m_file->format().frames - m_startFrame;
        if (m_drained || heard >= rest)
            return {State::Ended, rest};
        const pa_usec_t at = now();
        if (heard != m_lastHeard) {
            m_lastHeard = heard;
            m_heardSince = at;
        } else if (at - m_heardSince >= pa_usec_t(kStallMs) * PA_USEC_PER_MSEC) {
            return {State::Stalled, heard};
        }
        return {State::Playing, heard};
    }

private:
    // The first sound: the connection is asked for and the thread starts,
    // with the sound waiting for the connection. Until the thread runs
    // nothing else touches the loop, so no lock is taken.
    void startLoop(SoundFile* file, qint64 frame)
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop)
            return;
        pa_threaded_mainloop_set_name(m_loop, "mnemora-sound");
        m_api = pa_threaded_mainloop_get_api(m_loop);
        // Asked here, the connection fails at once when there is no
        // server, and the sound is silent from the start; otherwise it is
        // made on the thread. (A third of a millisecond here.)
        connect();
        if (m_context)
            take(file, frame);
        if (pa_threaded_mainloop_start(m_loop) < 0) {
            dropStream();
            m_file = nullptr;
            dropContext();
            if (m_retry)
                m_api->time_free(m_retry);
            m_retry = nullptr;
            pa_threaded_mainloop_free(m_loop);
            m_loop = nullptr;
            m_api = nullptr;
        }
    }

    // Takes `file` from `frame` as the sound to play, once connected and
    // once no earlier stream is still being made.
    void take(SoundFile* file, qint64 frame)
    {
        m_file = file;
        m_startFrame = frame;
        m_nextFrame = frame;
        m_pending = true;
        m_lastHeard = -1;
    }

    // Frames of the last sound heard: 0 while on its way, -1 when it does
    // not go out.
    qint64 heardFrames() const
    {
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
        if (now() - m_timingAskedAt > kTimingMaxAgeUs)
            askTiming(m_stream); // for the next reading
        pa_usec_t heard = 0;
        if (pa_stream_get_time(m_stream, &heard) < 0)
            return 0; // no timing yet: nothing has been heard
        const auto frames = qint64(heard * m_file->format().sampleRate / PA_USEC_PER_SEC);
        return std::min(frames, written);
    }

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
        // Closing the connection takes every stream of it off the server.
        for (pa_stream* stream : m_orphans) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
        }
        m_orphans.clear();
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

    // No server, or it went away: silent until the next try succeeds;
    // then the player is told, and starts again where it stands.
    void lost()
    {
        dropStream();
        m_file = nullptr;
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
            output->openPendingStream();
            if (output->m_onConnected)
                output->m_onConnected();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED: output->lost(); break;
        default: break;
        }
    }

    // Opens the stream that start() asked for, once the server can take
    // it: connected, and done with the streams dropped while it was making
    // them. So however often the music is switched while the server does
    // not answer, it ends up with one stream of the game at most.
    void openPendingStream()
    {
        if (!m_pending || !m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY
            || !m_orphans.empty())
            return;
        m_pending = false;
        const SoundFormat& format = m_file->format();
        pa_sample_spec sampleFormat = {};
        // 16 bits, as the sound device takes it: a hand-over of the music
        // (950 ms, mono, 22.05 kHz) then fits in one of the library's
        // 64 KiB blocks, which the server gives back at once when played,
        // where floating point would take two, given back at two times.
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = uint32_t(format.sampleRate);
        sampleFormat.channels = uint8_t(format.channels);
        // The channel order of WAV files.
        pa_channel_map map = {};
        pa_channel_map_init_extend(&map, sampleFormat.channels, PA_CHANNEL_MAP_WAVEEX);
        pa_proplist* props = properties();
        m_stream = pa_stream_new_with_proplist(m_context, "Music", &sampleFormat, &map, props);
        pa_proplist_free(props);
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, &PulseOutput::writable, this);
        pa_stream_set_state_callback(m_stream, &PulseOutput::streamState, this);

        pa_buffer_attr attr = {};
        attr.maxlength = uint32_t(-1);
        attr.tlength = uint32_t(pa_usec_to_bytes(kLatencyUs, &sampleFormat));
        attr.prebuf = uint32_t(-1);
        attr.minreq = uint32_t(pa_usec_to_bytes(kRequestUs, &sampleFormat));
        attr.fragsize = uint32_t(-1);
        // Timing is asked for when it is wanted (askTiming), not on the
        // library's own timer, which would wake both sides more.
        const auto flags =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING);
        if (pa_stream_connect_playback(m_stream, nullptr, &attr, flags, nullptr, nullptr) < 0)
            dropStream();
    }

    void dropStream()
    {
        m_pending = false;
        m_draining = false;
        m_drained = false;
        m_handOvers = 0;
        if (!m_stream)
            return;
        pa_stream* stream = std::exchange(m_stream, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream); // the server drops what it holds
            pa_stream_unref(stream);
            break;
        case PA_STREAM_CREATING:
            // The server has not yet answered: there is nothing to take
            // back until it has made the stream. Kept until then.
            pa_stream_set_state_callback(stream, &PulseOutput::orphanState, this);
            m_orphans.push_back(stream);
            break;
        default:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            break;
        }
    }

    // A stream dropped before the server had made it: taken back as soon
    // as it is made.
    static void orphanState(pa_stream* stream, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY: pa_stream_disconnect(stream); return;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED: break;
        default: return;
        }
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        output->m_orphans.erase(
            std::find(output->m_orphans.begin(), output->m_orphans.end(), stream));
        const bool timedOut = pa_context_errno(output->m_context) == PA_ERR_TIMEOUT;
        pa_stream_unref(stream);
        if (timedOut)
            output->lostLater(); // the server may still make it: see below
        else
            output->openPendingStream();
    }

    static void streamState(pa_stream* stream, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED
            && pa_context_errno(output->m_context) == PA_ERR_TIMEOUT)
            output->lostLater();
    }

    // A server that took longer than the library waits for an answer may
    // still make the stream it was asked for, and the library would no
    // longer know it: the connection is closed, which takes all of the
    // game's streams off the server, and made again. Done from the loop
    // rather than inside the stream's own callback.
    void lostLater()
    {
        if (m_lose)
            return;
        m_lose = m_api->defer_new(m_api, &PulseOutput::loseDue, this);
    }

    static void loseDue(pa_mainloop_api* api, pa_defer_event* event, void* self)
    {
        auto* output = static_cast<PulseOutput*>(self);
        api->defer_free(event);
        output->m_lose = nullptr;
        output->lost();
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
        const size_t frameBytes = sizeof(qint16) * size_t(format.channels);
        qint64 wanted = std::min(qint64(bytes / frameBytes), format.frames - m_nextFrame);
        bool wrote = false;
        while (wanted > 0) {
            void* data = nullptr;
            size_t size = size_t(wanted) * frameBytes;
            if (pa_stream_begin_write(stream, &data, &size) < 0)
                break;
            if (size < frameBytes) {
                pa_stream_cancel_write(stream);
                break;
            }
            const qint64 frames = std::min(wanted, qint64(size / frameBytes));
            auto* samples = static_cast<qint16*>(data);
            const qint64 read = m_file->read(samples, frames);
            // A file damaged or cut short further on: silence in its
            // place, so that the piece keeps its length.
            std::fill(samples + read * format.channels, samples + frames * format.channels,
                      qint16(0));
            if (pa_stream_write(stream, data, size_t(frames) * frameBytes, nullptr, 0,
                                PA_SEEK_RELATIVE)
                < 0) {
                pa_stream_cancel_write(stream);
                break;
            }
            wrote = true;
            m_nextFrame += frames;
            wanted -= frames;
        }
        if (wrote && ++m_handOvers <= kTimedHandOvers)
            askTiming(stream);
        if (m_nextFrame >= format.frames && !m_draining) {
            // Plays out the rest, however short the piece, and says when
            // it has been heard.
            m_draining = true;
            if (pa_operation* op = pa_stream_drain(stream, &PulseOutput::drained, this))
                pa_operation_unref(op);
        }
    }

    // Asks the server what has been heard; the library carries the answer
    // on by the clock until the next one.
    void askTiming(pa_stream* stream) const
    {
        m_timingAskedAt = now();
        if (pa_operation* op = pa_stream_update_timing_info(stream, nullptr, nullptr))
            pa_operation_unref(op);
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
    pa_defer_event* m_lose = nullptr;
    std::function<void()> m_onConnected;

    pa_stream* m_stream = nullptr;
    std::vector<pa_stream*> m_orphans; // dropped while the server made them
    SoundFile* m_file = nullptr;
    bool m_pending = false; // started, the stream not yet asked for
    qint64 m_startFrame = 0;
    qint64 m_nextFrame = 0; // the next frame to write
    bool m_draining = false;
    bool m_drained = false;
    int m_handOvers = 0; // of the stream
    mutable pa_usec_t m_timingAskedAt = 0;
    // What had been heard at the last reading, and since when: a sound
    // that stands still is told from a late one.
    mutable qint64 m_lastHeard = -1;
    mutable pa_usec_t m_heardSince = 0;
};

std::function<std::unique_ptr<SoundOutput>()>& factory()
{
    static std::function<std::unique_ptr<SoundOutput>()> f;
    return f;
}

} // namespace

std::unique_ptr<SoundOutput> createDefaultSoundOutput()
{
    if (factory()) {
        if (auto output = factory()())
            return output;
    }
    return std::make_unique<PulseOutput>();
}

void setSoundOutputFactory(std::function<std::unique_ptr<SoundOutput>()> f)
{
    factory() = std::move(f);
}

} // namespace audio

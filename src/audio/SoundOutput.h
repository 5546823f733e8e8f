// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace audio {

class SoundFile;

// A place the sound goes: the desktop's sound server. An output plays on a
// thread of its own and reads the file there, so the sound goes on while
// the user-interface thread is blocked or busy; none of its calls waits
// for the server. Made, it does nothing yet: its thread and its connection
// start with the first start(), so that making one costs nothing.
class SoundOutput {
public:
    // What has become of the sound the last start() gave.
    enum class State {
        Silent,  // it does not go out: no server, the server went away, stopped, or never started
        Playing, // on its way to the server (nothing heard yet), or being heard
        Ended,   // heard to its end
        Stalled, // stood still short of its end for kStallMs: a server that stopped answering
    };
    struct Progress {
        State state = State::Silent;
        // Frames of it heard so far (0 while on its way); -1 while Silent.
        qint64 heardFrames = -1;
    };
    // How long a sound may stand still, its end not yet heard, before it
    // counts as stalled. A sound that started late, or paused and goes
    // on, is heard to its end.
    static constexpr qint64 kStallMs = 2000;

    virtual ~SoundOutput() = default;
    // Plays `file` from `frame` to its end; whatever was playing is
    // dropped first. Without a server at this moment nothing sounds, and
    // this play stays silent even if a server answers later (the connected
    // handler says when to start again). The file is read until stop(),
    // the next start() or its end: it must outlive that. May go to the
    // frame in the file on the calling thread.
    virtual void start(SoundFile* file, qint64 frame) = 0;
    // Silences at once and lets go of the file.
    virtual void stop() = 0;
    // Called on the output's own thread each time a server takes the
    // sound: at the first connection, and when one comes back after it
    // went away or was not there.
    virtual void setConnectedHandler(std::function<void()> handler) = 0;
    virtual Progress progress() const = 0;
};

// An output on the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio service). While there is none, or after it went away, the
// output tries again every second, on its own thread.
std::unique_ptr<SoundOutput> createDefaultSoundOutput();

// The seam for a test's outputs: what createDefaultSoundOutput() makes
// instead; an empty function, or one that makes none, keeps the server's.
void setSoundOutputFactory(std::function<std::unique_ptr<SoundOutput>()> factory);

} // namespace audio

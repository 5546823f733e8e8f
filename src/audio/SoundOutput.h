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
// for the server.
class SoundOutput {
public:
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
    // Whether a sound server takes the sound now.
    virtual bool isConnected() const = 0;
    // How many frames of what the last start() gave have been heard (0
    // while the sound is on its way), or -1 when that sound does not go
    // out: there was no server, the server went away, or it was stopped.
    virtual qint64 heardFrames() const = 0;
};

// An output on the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio service). While there is none, or after it went away, the
// output tries again every second, on its own thread.
std::unique_ptr<SoundOutput> createDefaultSoundOutput();

// The seam for a test's outputs: what createDefaultSoundOutput() makes
// instead; an empty function, or one that makes none, keeps the server's.
void setSoundOutputFactory(std::function<std::unique_ptr<SoundOutput>()> factory);

} // namespace audio

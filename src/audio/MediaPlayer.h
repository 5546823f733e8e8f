// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundFile.h"
#include "toolkit/Clock.h"

#include <QObject>
#include <QString>

#include <memory>

namespace audio {

class SoundOutput;

// A player for one WAV file.
//
// open() reads the file's header at once (SoundFile.h) and throws a
// tk::Exception naming the file and what is wrong with it. The sound goes to
// the desktop's sound server through an output made with the open
// (SoundOutput.h), on a thread of its own that the first play starts, so it
// goes on while this thread is blocked.
//
// The position follows what the output has heard while it takes the sound,
// and the clock in use (toolkit/Clock.h) while it does not: without a
// sound server the piece plays silently, in real time, and still ends. A
// server that comes later, or comes back, while the piece plays is heard
// from where the piece stands then, within about a second. The piece ends
// when the output has heard it to its end, or has given it up as stalled.
//
// Nothing here wakes this thread while the piece plays, but one alarm at
// its end. play, stop and rewind never throw and never wait for the server.
class TMediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMediaPlayer(QObject* parent = nullptr);
    ~TMediaPlayer() override;

    // The file that open() opens, exactly as given (a relative name is
    // taken relative to the current folder at the time of the open).
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // With auto-rewind on (the default), play() on a piece that stands at
    // its end (it has played to the end, or was stopped right there) starts
    // it again from the beginning; with it off, such a play does nothing.
    bool autoRewind() const { return m_autoRewind; }
    void setAutoRewind(bool on) { m_autoRewind = on; }

    // Opens fileName(); an open player is closed first. On failure throws
    // and the player stays closed. A freshly opened piece stands at its
    // start, not playing. The file stays open until close().
    void open();
    // Starts playback from the current position and returns at once. A
    // play while playing changes nothing.
    void play();
    // Halts playback; the position stays where it halted. The sound is
    // silent within a few hundredths of a second.
    void stop();
    // Halts playback and goes back to the start; does not start playback.
    void rewind();
    // Stops the sound and closes the file.
    void close();

    bool isOpen() const { return m_file != nullptr; }
    bool isPlaying() const;
    // In milliseconds. A piece that has played to its end stands at its
    // length.
    qint64 position() const;
    qint64 length() const { return m_file ? m_file->format().durationMs : 0; }

private:
    // Milliseconds played since the piece last started at m_anchorMs, and
    // whether it is over: heard to its end, given up, or at its end on the
    // clock.
    struct Played {
        qint64 ms = 0;
        bool over = false;
    };
    Played played() const;
    void finishIfEnded();
    void onEndAlarm();
    void onServerConnected();
    // Sends the piece out from m_anchorMs, timed from now.
    void startOutput();
    void end();

    QString m_fileName;
    bool m_autoRewind = true;

    // Both null while closed; the output reads from the file, so it goes
    // first.
    std::unique_ptr<SoundFile> m_file;
    std::unique_ptr<SoundOutput> m_output;

    // Where the piece stands when halted, or where it stood when it
    // started playing, and when that was on the clock.
    bool m_playing = false;
    qint64 m_anchorMs = 0;
    qint64 m_startedAtMs = 0;
    tk::Alarm m_endAlarm; // rings when a playing piece is due to end
};

} // namespace audio

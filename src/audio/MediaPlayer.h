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
// the desktop's sound server (SoundOutput.h) on a thread of its own, so it
// goes on while this thread is blocked. The output is made once the event
// loop runs and no window shown by then is still waiting for its first
// paint; until then play, stop and rewind are remembered and applied when
// it is there, and meanwhile the piece stands at its start.
//
// The position follows what has been heard while the output takes the
// sound, and the clock in use (toolkit/Clock.h) while it does not: without a
// sound server the piece plays silently, in real time, and still ends. A
// server that comes later, or comes back, while the piece plays is heard
// from where the piece stands then, within about a second.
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

    // Whether the output has been made (see above).
    bool isBackendReady() const { return m_output != nullptr; }
    // Whether a sound server takes the sound now (false while playing
    // silently).
    bool hasSoundOutput() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether play or stop acts on the output now; before the output is
    // there it only notes whether play is asked for.
    bool actsNow(bool playRequested);
    void startBackendWhenIdle();
    void startBackend();
    // Milliseconds played since the piece last started at m_anchorMs.
    qint64 playedMs() const;
    void finishIfEnded();
    void onEndAlarm();
    void onServerConnected();
    // Sends the piece out from m_anchorMs, timed from now.
    void startOutput();
    void end();

    QString m_fileName;
    bool m_autoRewind = true;

    std::unique_ptr<SoundFile> m_file; // null while closed
    quint64 m_openCount = 0;           // tells a pending output start which open it is for

    // Before the output is there: whether play was asked for (the piece
    // is at its start until then).
    bool m_playRequested = false;
    bool m_waitingForExpose = false;

    // Where the piece stands when halted, or where it stood when it
    // started playing, and when that was on the clock.
    bool m_playing = false;
    qint64 m_anchorMs = 0;
    qint64 m_startedAtMs = 0;
    // What had been played when the end alarm last rang, and when that
    // last changed: a sound that stands still is told from a late one.
    qint64 m_lastPlayedMs = -1;
    qint64 m_lastProgressAt = 0;
    tk::Alarm m_endAlarm; // rings when a playing piece is due to end

    std::unique_ptr<SoundOutput> m_output; // from the output's start to the close
};

} // namespace audio

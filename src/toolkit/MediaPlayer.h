#pragma once

#include "WavFile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace tk {

class PcmStream;
class SoundOutput;

// A player for one WAV file.
//
// open() checks the file at once and throws a tk::Exception naming the file
// and what is wrong with it. The sound goes to the system's default sound
// output (see SoundOutput.h), whose start-up is slow (milliseconds, tens of
// them the first time in a process), so the back end is made only once
// the event loop runs and no window shown by then is still waiting for its
// first paint. Until then play, stop and rewind are remembered and applied
// when the back end is ready; meanwhile the piece stands at its start.
//
// The position follows the clock while the piece plays, whether or not a
// sound output takes the sound: without one (no sound device, no sound
// server) the piece plays silently, in real time, and still ends.
//
// play, stop and rewind never throw. If the file cannot be played when the
// back end starts (it was removed or changed after the open), the player
// stays open but silent: it never plays and its position is 0.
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
    // start, not playing.
    void open();
    // Starts playback from the current position and returns at once. A
    // play while playing changes nothing.
    void play();
    // Halts playback; the position stays where it halted.
    void stop();
    // Halts playback and goes back to the start; does not start playback.
    void rewind();
    // Stops the sound and closes the file.
    void close();

    bool isOpen() const { return m_open; }
    bool isPlaying() const;
    // In milliseconds. A piece that has played to its end stands at its
    // length.
    qint64 position() const;
    qint64 length() const { return m_format.durationMs; }

    // Whether the playback back end has been made (see above) and has not
    // failed.
    bool isBackendReady() const { return m_stream != nullptr; }
    // Whether a sound output takes the sound (false when playing silently).
    bool hasSoundOutput() const { return m_output != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startBackendWhenIdle();
    void startBackend();
    void dropBackend();
    qint64 clockMs() const { return m_anchorMs + m_sinceAnchor.elapsed(); }
    void finishIfEnded();
    void onEnd();
    void startSound();
    void stopSound();

    QString m_fileName;
    bool m_autoRewind = true;

    bool m_open = false;
    QString m_path;          // absolute, as of the open
    WavFormat m_format;      // empty while closed
    quint64 m_openCount = 0; // tells a pending back-end start which open it is for

    // Before the back end is ready: whether play was asked for (the piece
    // is at its start until then).
    bool m_playRequested = false;
    bool m_waitingForExpose = false;
    bool m_failed = false;

    // The piece's clock: where it stands when halted, or where it stood
    // when it started playing and how long ago that was.
    bool m_playing = false;
    qint64 m_anchorMs = 0;
    QElapsedTimer m_sinceAnchor;
    QTimer m_endTimer; // fires when a playing piece reaches its end

    // There from the back end's start to the close, unless it failed.
    std::unique_ptr<PcmStream> m_stream;
    std::unique_ptr<SoundOutput> m_output; // none when there is no sound output
};

} // namespace tk

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

namespace tk {

// A player for one WAV file.
//
// open() checks the file at once and throws a tk::Exception naming the file
// and what is wrong with it. Playback itself runs in Qt Multimedia, whose
// start-up is slow (tens of milliseconds, more the first time in a
// process), so the back end is made only once the event loop runs and no
// window shown by then is still waiting for its first paint. Until then
// play, stop and rewind are remembered and applied when the back end is
// ready; meanwhile the piece stands at its start.
//
// play, stop and rewind never throw. If the back end fails (the file was
// removed or changed after the open, or the system cannot play it), the
// player stays open but silent: it no longer plays and its position is 0.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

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
    qint64 length() const { return m_open ? m_length : 0; }

    // Whether the playback back end has been made (see above) and has not
    // failed.
    bool isBackendReady() const { return m_player != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startBackendWhenIdle();
    void startBackend();
    void dropBackend();
    bool atEnd() const;
    void toStart();

    QString m_fileName;
    bool m_autoRewind = true;

    bool m_open = false;
    QUrl m_source;
    qint64 m_length = 0;
    quint64 m_openCount = 0; // tells a pending back-end start which open it is for

    // Before the back end is ready: whether play was asked for (the piece
    // is at its start until then).
    bool m_playRequested = false;
    bool m_waitingForExpose = false;
    bool m_failed = false;
    bool m_ended = false; // played to the end, not rewound since

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
};

} // namespace tk

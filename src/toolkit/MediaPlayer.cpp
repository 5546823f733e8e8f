#include "MediaPlayer.h"

#include "Exception.h"
#include "PcmStream.h"
#include "SoundOutput.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

namespace tk {

namespace {

// How long the back end waits at most for a shown window's first paint,
// for a window that the window system never exposes (one shown minimised,
// say).
constexpr int kMaxExposeWaitMs = 1000;

// Whether a window has been shown but not yet exposed, and so not painted.
bool windowAwaitingFirstPaint()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWindow* w) { return w->isVisible() && !w->isExposed(); });
}

} // namespace

TMediaPlayer::TMediaPlayer(QObject* parent)
    : QObject(parent)
{
    m_endTimer.setSingleShot(true);
    m_endTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_endTimer, &QTimer::timeout, this, &TMediaPlayer::onEnd);
}

TMediaPlayer::~TMediaPlayer()
{
    close();
}

void TMediaPlayer::open()
{
    close();
    m_format = WavFile::read(m_fileName);
    m_path = QFileInfo(m_fileName).absoluteFilePath();
    m_open = true;
    const quint64 openCount = ++m_openCount;
    // Runs once the event loop does.
    QTimer::singleShot(0, this, [this, openCount] {
        if (openCount == m_openCount)
            startBackendWhenIdle();
    });
}

void TMediaPlayer::startBackendWhenIdle()
{
    if (!m_open || m_failed || isBackendReady())
        return;
    if (!windowAwaitingFirstPaint()) {
        startBackend();
        return;
    }
    // Wait for the window to be exposed; its first paint happens while the
    // expose is handled, and the back end starts right after that.
    if (!m_waitingForExpose) {
        m_waitingForExpose = true;
        QCoreApplication::instance()->installEventFilter(this);
    }
    const quint64 openCount = m_openCount;
    QTimer::singleShot(kMaxExposeWaitMs, this, [this, openCount] {
        if (openCount != m_openCount || !m_waitingForExpose)
            return;
        m_waitingForExpose = false;
        QCoreApplication::instance()->removeEventFilter(this);
        startBackend();
    });
}

bool TMediaPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (m_waitingForExpose && event->type() == QEvent::Expose && watched->isWindowType()) {
        m_waitingForExpose = false;
        QCoreApplication::instance()->removeEventFilter(this);
        const quint64 openCount = m_openCount;
        QTimer::singleShot(0, this, [this, openCount] {
            if (openCount == m_openCount)
                startBackendWhenIdle();
        });
    }
    return QObject::eventFilter(watched, event);
}

void TMediaPlayer::startBackend()
{
    if (!m_open || m_failed || isBackendReady())
        return;
    // The file is read again as it is now: one removed or changed since
    // the open leaves the player silent.
    auto stream = std::make_unique<PcmStream>();
    try {
        stream->openFile(m_path, m_format);
    } catch (const Exception&) {
        m_failed = true;
        m_playRequested = false;
        return;
    }
    // Without a sound output the piece plays on its clock alone.
    m_output = createDefaultSoundOutput(stream->layout());
    m_stream = std::move(stream);

    if (m_playRequested) {
        m_playRequested = false;
        play();
    }
}

void TMediaPlayer::dropBackend()
{
    m_endTimer.stop();
    m_playing = false;
    m_anchorMs = 0;
    // The output reads from the stream, so it goes first.
    m_output.reset();
    m_stream.reset();
}

// A piece whose end has come while the end timer's tick is still on its way
// (the thread was busy) is treated as ended at once.
void TMediaPlayer::finishIfEnded()
{
    if (m_playing && clockMs() >= length())
        onEnd();
}

void TMediaPlayer::onEnd()
{
    if (!m_playing)
        return;
    m_endTimer.stop();
    m_playing = false;
    m_anchorMs = length();
    // The sound output plays what it still holds and then stops by itself.
}

void TMediaPlayer::play()
{
    if (!m_open || m_failed)
        return;
    if (!isBackendReady()) {
        m_playRequested = true;
        return;
    }
    finishIfEnded();
    if (m_playing)
        return;
    if (m_anchorMs >= length()) {
        if (!m_autoRewind)
            return;
        m_anchorMs = 0;
    }
    m_playing = true;
    m_sinceAnchor.start();
    m_endTimer.start(int(length() - m_anchorMs));
    startSound();
}

void TMediaPlayer::stop()
{
    if (!m_open || m_failed)
        return;
    if (!isBackendReady()) {
        m_playRequested = false;
        return;
    }
    finishIfEnded();
    if (!m_playing)
        return;
    m_anchorMs = position();
    m_playing = false;
    m_endTimer.stop();
    stopSound();
}

void TMediaPlayer::rewind()
{
    stop();
    if (!isBackendReady())
        return;
    stopSound(); // also the tail of a piece that has just ended
    m_anchorMs = 0;
}

void TMediaPlayer::startSound()
{
    if (!m_output)
        return;
    m_stream->seekToMs(m_anchorMs);
    m_output->start(m_stream.get());
    // An output that fails, now or later, is let go: the piece goes on
    // silently.
    if (m_output->hasFailed())
        m_output.reset();
}

void TMediaPlayer::stopSound()
{
    if (!m_output)
        return;
    m_output->stop();
    if (m_output->hasFailed())
        m_output.reset();
}

void TMediaPlayer::close()
{
    if (m_waitingForExpose) {
        m_waitingForExpose = false;
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    dropBackend();
    ++m_openCount; // cancels a pending back-end start
    m_open = false;
    m_failed = false;
    m_playRequested = false;
    m_path.clear();
    m_format = {};
}

bool TMediaPlayer::isPlaying() const
{
    if (!m_open || m_failed)
        return false;
    if (!isBackendReady())
        return m_playRequested;
    return m_playing && clockMs() < length();
}

qint64 TMediaPlayer::position() const
{
    if (!isBackendReady())
        return 0;
    if (!m_playing)
        return m_anchorMs;
    return std::min(clockMs(), length());
}

} // namespace tk

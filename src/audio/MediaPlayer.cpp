// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaPlayer.h"

#include "SoundOutput.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace audio {

namespace {

// How long the output waits at most for a shown window's first paint, for
// a window that the window system never exposes (one shown minimised, say).
constexpr int kMaxExposeWaitMs = 1000;

// How long the sound may stand still, its end not yet heard (a server that
// stopped answering), before the piece counts as ended anyway. A sound
// that started late, or paused and goes on, is heard to its end.
constexpr qint64 kMaxStallMs = 2000;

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
    connect(&m_endAlarm, &tk::Alarm::rang, this, &TMediaPlayer::onEndAlarm);
}

TMediaPlayer::~TMediaPlayer()
{
    close();
}

void TMediaPlayer::open()
{
    close();
    m_file = SoundFile::open(m_fileName);
    const quint64 openCount = ++m_openCount;
    // Runs once the event loop does.
    QTimer::singleShot(0, this, [this, openCount] {
        if (openCount == m_openCount)
            startBackendWhenIdle();
    });
}

void TMediaPlayer::startBackendWhenIdle()
{
    if (!isOpen() || isBackendReady())
        return;
    if (!windowAwaitingFirstPaint()) {
        startBackend();
        return;
    }
    // Wait for the window to be exposed; its first paint happens while the
    // expose is handled, and the output starts right after that.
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
    if (!isOpen() || isBackendReady())
        return;
    // Connects in the background; a play right away waits in the output
    // for the connection rather than here.
    m_output = createDefaultSoundOutput();
    // Called on the output's thread; handled on this one.
    m_output->setConnectedHandler([this] {
        QMetaObject::invokeMethod(this, &TMediaPlayer::onServerConnected, Qt::QueuedConnection);
    });
    if (m_playRequested) {
        m_playRequested = false;
        play();
    }
}

qint64 TMediaPlayer::playedMs() const
{
    const qint64 heard = m_output ? m_output->heardFrames() : -1;
    if (heard >= 0)
        return heard * 1000 / m_file->format().sampleRate;
    return tk::clock().now() - m_startedAtMs;
}

// A piece whose end has come while the end alarm's ring is still on its way
// (the thread was busy) is treated as ended at once.
void TMediaPlayer::finishIfEnded()
{
    if (m_playing && m_anchorMs + playedMs() >= length())
        end();
}

void TMediaPlayer::onEndAlarm()
{
    if (!m_playing)
        return;
    const qint64 now = tk::clock().now();
    const qint64 played = playedMs();
    if (played != m_lastPlayedMs) {
        m_lastPlayedMs = played;
        m_lastProgressAt = now;
    }
    const qint64 left = length() - (m_anchorMs + played);
    const qint64 stalled = now - m_lastProgressAt;
    if (left <= 0 || stalled >= kMaxStallMs) {
        end();
        return;
    }
    // The sound started later than the clock, or paused on its way: its
    // end comes that much later.
    m_endAlarm.setAt(now + std::min(left, kMaxStallMs - stalled) + 1);
}

// A server came, or came back, while the piece plays on the clock: it is
// heard again from where the player stands, not from the next play.
void TMediaPlayer::onServerConnected()
{
    if (!m_output || !m_playing || m_output->heardFrames() >= 0)
        return;
    finishIfEnded();
    if (!m_playing)
        return;
    const qint64 at = position();
    m_anchorMs = at;
    startOutput();
}

void TMediaPlayer::startOutput()
{
    m_startedAtMs = tk::clock().now();
    m_lastPlayedMs = -1;
    m_lastProgressAt = m_startedAtMs;
    m_endAlarm.setAt(m_startedAtMs + length() - m_anchorMs);
    const SoundFormat& format = m_file->format();
    // The first frame of the millisecond the piece stands at.
    m_output->start(m_file.get(), m_anchorMs * format.sampleRate / 1000);
}

void TMediaPlayer::end()
{
    m_endAlarm.cancel();
    m_playing = false;
    m_anchorMs = length();
    // Everything has been heard; the output lets go of the file.
    if (m_output)
        m_output->stop();
}

bool TMediaPlayer::actsNow(bool playRequested)
{
    if (!isOpen())
        return false;
    if (!isBackendReady()) {
        m_playRequested = playRequested;
        return false;
    }
    return true;
}

void TMediaPlayer::play()
{
    if (!actsNow(true))
        return;
    finishIfEnded();
    if (m_playing)
        return;
    if (m_anchorMs >= length()) {
        if (!m_autoRewind)
            return;
        m_anchorMs = 0;
    }
    m_playing = true;
    startOutput();
}

void TMediaPlayer::stop()
{
    if (!actsNow(false))
        return;
    // Whatever the player's state, the sound stops: a piece just ended
    // may still be sounding its last hundredths of a second.
    if (m_playing)
        m_anchorMs = position();
    m_playing = false;
    m_endAlarm.cancel();
    m_output->stop();
}

void TMediaPlayer::rewind()
{
    stop();
    if (isBackendReady())
        m_anchorMs = 0;
}

void TMediaPlayer::close()
{
    if (m_waitingForExpose) {
        m_waitingForExpose = false;
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
    }
    m_endAlarm.cancel();
    m_playing = false;
    m_anchorMs = 0;
    // The output reads from the file, so it goes first.
    m_output.reset();
    m_file.reset();
    ++m_openCount; // cancels a pending output start
    m_playRequested = false;
}

bool TMediaPlayer::isPlaying() const
{
    if (!isOpen())
        return false;
    if (!isBackendReady())
        return m_playRequested;
    return m_playing && position() < length();
}

qint64 TMediaPlayer::position() const
{
    if (!isBackendReady())
        return 0;
    if (!m_playing)
        return m_anchorMs;
    return std::min(m_anchorMs + playedMs(), length());
}

bool TMediaPlayer::hasSoundOutput() const
{
    return m_output && m_output->isConnected();
}

} // namespace audio

#include "MediaPlayer.h"

#include "WavFile.h"

#include <QAudioOutput>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaPlayer>
#include <QTimer>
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

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent)
{}

MediaPlayer::~MediaPlayer()
{
    close();
}

void MediaPlayer::open()
{
    close();
    const WavFormat format = WavFile::read(m_fileName);
    m_source = QUrl::fromLocalFile(QFileInfo(m_fileName).absoluteFilePath());
    m_length = format.durationMs;
    m_open = true;
    const quint64 openCount = ++m_openCount;
    // Runs once the event loop does.
    QTimer::singleShot(0, this, [this, openCount] {
        if (openCount == m_openCount)
            startBackendWhenIdle();
    });
}

void MediaPlayer::startBackendWhenIdle()
{
    if (!m_open || m_failed || m_player)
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

bool MediaPlayer::eventFilter(QObject* watched, QEvent* event)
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

void MediaPlayer::startBackend()
{
    if (!m_open || m_failed || m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    // Any error of the back end leaves the player silent; it may come
    // while the source is being set.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this] {
        m_failed = true;
        dropBackend();
    });
    // The back end's own status stays "end of media" for a while after a
    // rewind, so the player keeps its own note of having played to the end.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia)
                    m_ended = true;
            });
    if (!m_player->isAvailable()) {
        m_failed = true;
        dropBackend();
        return;
    }
    m_player->setSource(m_source);
    if (m_player && m_playRequested)
        m_player->play();
    m_playRequested = false;
}

void MediaPlayer::dropBackend()
{
    if (!m_player)
        return;
    // This may run inside one of the back end's own signals, so it is
    // deleted once control is back in the event loop.
    m_player->disconnect(this);
    m_player->stop();
    m_player->deleteLater();
    m_output->deleteLater();
    m_player = nullptr;
    m_output = nullptr;
}

bool MediaPlayer::atEnd() const
{
    return m_ended || m_player->position() >= m_length;
}

void MediaPlayer::play()
{
    if (!m_open || m_failed)
        return;
    if (!m_player) {
        m_playRequested = true;
        return;
    }
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        return;
    if (atEnd()) {
        if (!m_autoRewind)
            return;
        toStart();
    }
    m_player->play();
}

void MediaPlayer::stop()
{
    if (!m_open || m_failed)
        return;
    if (!m_player) {
        m_playRequested = false;
        return;
    }
    // QMediaPlayer::stop() would also go back to the start.
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
}

void MediaPlayer::rewind()
{
    if (!m_open || m_failed)
        return;
    if (!m_player) {
        m_playRequested = false;
        return;
    }
    toStart();
}

void MediaPlayer::toStart()
{
    // A stopped back end is either fresh or has played to its end, and in
    // both cases can seek. Otherwise QMediaPlayer::stop() halts and goes to
    // the start: unlike a seek, it works even before the back end has found
    // the piece seekable, which it notices some time after it has started
    // playing.
    if (m_player->playbackState() == QMediaPlayer::StoppedState)
        m_player->setPosition(0);
    else
        m_player->stop();
    m_ended = false;
}

void MediaPlayer::close()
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
    m_ended = false;
    m_length = 0;
    m_source.clear();
}

bool MediaPlayer::isPlaying() const
{
    if (!m_open || m_failed)
        return false;
    if (!m_player)
        return m_playRequested;
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

qint64 MediaPlayer::position() const
{
    if (!m_open || m_failed || !m_player)
        return 0;
    if (m_ended)
        return m_length;
    return std::clamp<qint64>(m_player->position(), 0, m_length);
}

} // namespace tk

// SPDX-FileCopyrightText: The Mnemora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaPlayer.h"

#include "SoundOutput.h"

#include <algorithm>

namespace audio {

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
    // Made now, it starts its thread and its connection with the first
    // play: opening stays as quick as reading the file's header.
    m_output = createDefaultSoundOutput();
    // Called on the output's thread; handled on this one.
    m_output->setConnectedHandler([this] {
        QMetaObject::invokeMethod(this, &TMediaPlayer::onServerConnected, Qt::QueuedConnection);
    });
}

TMediaPlayer::Played TMediaPlayer::played() const
{
    const SoundOutput::Progress progress = m_output->progress();
    switch (progress.state) {
    case SoundOutput::State::Playing:
        return {progress.heardFrames * 1000 / m_file->format().sampleRate, false};
    case SoundOutput::State::Ended:
    case SoundOutput::State::Stalled: return {length() - m_anchorMs, true};
    case SoundOutput::State::Silent: break;
    }
    const qint64 ms = tk::clock().now() - m_startedAtMs;
    return {ms, m_anchorMs + ms >= length()};
}

// A piece whose end has come while the end alarm's ring is still on its way
// (the thread was busy) is treated as ended at once.
void TMediaPlayer::finishIfEnded()
{
    if (m_playing && played().over)
        end();
}

void TMediaPlayer::onEndAlarm()
{
    if (!m_playing)
        return;
    const Played now = played();
    if (now.over) {
        end();
        return;
    }
    // The sound started later than the clock, or paused on its way: its
    // end comes that much later, unless the output gives it up as stalled
    // meanwhile, which it can tell only when asked again within its limit.
    const qint64 left = length() - (m_anchorMs + now.ms);
    m_endAlarm.setAt(tk::clock().now() + std::clamp<qint64>(left, 0, SoundOutput::kStallMs) + 1);
}

// A server came, or came back, while the piece plays on the clock: it is
// heard again from where the player stands, not from the next play.
void TMediaPlayer::onServerConnected()
{
    if (!m_output || !m_playing || m_output->progress().state != SoundOutput::State::Silent)
        return;
    finishIfEnded();
    if (!m_playing)
        return;
    m_anchorMs = position();
    startOutput();
}

void TMediaPlayer::startOutput()
{
    m_startedAtMs = tk::clock().now();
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
    m_output->stop();
}

void TMediaPlayer::play()
{
    if (!isOpen())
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
    if (!isOpen())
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
    m_anchorMs = 0;
}

void TMediaPlayer::close()
{
    m_endAlarm.cancel();
    m_playing = false;
    m_anchorMs = 0;
    m_output.reset();
    m_file.reset();
}

bool TMediaPlayer::isPlaying() const
{
    return m_playing && position() < length();
}

qint64 TMediaPlayer::position() const
{
    if (!m_playing)
        return m_anchorMs;
    return std::min(m_anchorMs + played().ms, length());
}

} // namespace audio

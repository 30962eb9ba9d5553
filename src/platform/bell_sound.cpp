/*
 * Plays a bell sound from bytes held in memory. soundLoad() fills the bytes and the buffer,
 * playCallStaffSound() creates the player on first use and attaches the buffer, and ringBell()
 * joins the two, loading only when nothing is held yet.
 */
#include "bell_sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace tabivo {

BellSound::~BellSound() = default;

QString BellSound::assetPath(bool iOS)
{
    return iOS ? QStringLiteral(":/assets/sounds/hand-bell.m4r") : QStringLiteral(":/assets/sounds/hand-bell.mp3");
}

QString BellSound::assetForThisPlatform()
{
#ifdef Q_OS_IOS
    return assetPath(true);
#else
    return assetPath(false);
#endif
}

bool BellSound::soundLoad(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    // Reached only with new bytes in hand, so a failed reload leaves the earlier sound in place.
    if (m_player)
        m_player->stop();
    // QBuffer ignores setData() while it is open.
    m_buffer.close();
    m_bytes = bytes;
    m_buffer.setData(m_bytes);
    // Detaching makes the next play find a different source and reopen the buffer.
    if (m_player)
        m_player->setSourceDevice(nullptr);
    return true;
}

void BellSound::playCallStaffSound()
{
    if (m_bytes.isEmpty())
        return;
    // Counts rings of a loaded bell, including those left silent for lack of an output device.
    ++m_playCount;
    // No output device: stay silent rather than let the media backend complain on every call.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    if (m_player->sourceDevice() != &m_buffer) {
        m_buffer.close();
        m_buffer.open(QIODevice::ReadOnly);
        m_player->setSourceDevice(&m_buffer, QUrl(QStringLiteral("hand-bell.mp3")));
    }
    m_player->setPosition(0);
    m_player->play();
}

void ringBell(BellSound &bell)
{
    if (!bell.isLoaded())
        bell.soundLoad();
    bell.playCallStaffSound();
}

} // namespace tabivo

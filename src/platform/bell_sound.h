// The bell that alerts staff. Its bytes are loaded once from the packaged assets; playing it is
// best effort: without an audio device (a server, CI) nothing sounds and nothing fails.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

namespace tabivo {

class BellSound : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~BellSound() override;

    // The ringtone form on iOS, the MP3 everywhere else.
    static QString assetPath(bool iOS);
    static QString assetForThisPlatform();

    // Loads the asset's bytes; a failure is silent (false, and the bell stays unloaded).
    bool soundLoad(const QString &path = assetForThisPlatform());
    bool isLoaded() const { return !m_bytes.isEmpty(); }

    // Rings the loaded bell from its start; does nothing when nothing is loaded.
    void playCallStaffSound();
    int playCount() const { return m_playCount; }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    int m_playCount = 0;
};

// Loads the bell when it is not yet loaded, then rings it: the alert of a notification that no
// notification service showed.
void ringBell(BellSound &bell);

} // namespace tabivo

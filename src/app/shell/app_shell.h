// What the root view needs from the platform and the process: the restart of the whole view
// tree (the store survives it) and the orientation rule. Exposed to QML as `AppShell`.
#pragma once

#include <QObject>

namespace tabivo {

class AppShell : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool portraitLocked READ portraitLocked NOTIFY portraitLockedChanged)
    Q_PROPERTY(int restartCount READ restartCount NOTIFY restartRequested)
public:
    using QObject::QObject;

    bool portraitLocked() const { return m_portraitLocked; }
    int restartCount() const { return m_restartCount; }

    // Phones are held upright only; larger screens rotate freely.
    Q_INVOKABLE void setPortraitLocked(bool locked);
    // Throws away every page and builds the root view again.
    Q_INVOKABLE void restart();

signals:
    void portraitLockedChanged();
    void restartRequested();

private:
    bool m_portraitLocked = false;
    int m_restartCount = 0;
};

} // namespace tabivo

// Kiosk mode of a guest device: the window fills the screen without decorations (Main.qml binds
// to `active`), close requests and the usual leaving shortcuts are swallowed, and the pointer is
// hidden after a few seconds without pointer movement. Exposed to QML as `Kiosk`.
#pragma once

#include <QObject>
#include <QTimer>

class QKeyEvent;

namespace tabivo {

class KioskGuard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool pointerHidden READ pointerHidden NOTIFY pointerHiddenChanged)
    Q_PROPERTY(int pointerIdleMs READ pointerIdleMs WRITE setPointerIdleMs NOTIFY pointerIdleMsChanged)
public:
    // Watches every window of the application from its creation on.
    explicit KioskGuard(QObject *parent = nullptr);
    ~KioskGuard() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    bool pointerHidden() const { return m_pointerHidden; }
    int pointerIdleMs() const { return m_idle.interval(); }
    void setPointerIdleMs(int ms);

    // Key presses that would close, quit or leave full screen.
    static bool isLeavingKey(const QKeyEvent &event);

signals:
    void activeChanged();
    void pointerHiddenChanged();
    void pointerIdleMsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setPointerHidden(bool hidden);

    bool m_active = false;
    bool m_pointerHidden = false;
    QTimer m_idle;
};

} // namespace tabivo

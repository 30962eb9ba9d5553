#include "kiosk_guard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>

namespace tabivo {

namespace {

constexpr int kPointerIdleMs = 3000;

bool isPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TabletMove: return true;
    default: return false;
    }
}

// Besides the platform's standard keys, the combinations window managers commonly use.
bool isLeavingSequence(const QKeySequence &sequence)
{
    static const QList<QKeySequence> leaving = [] {
        QList<QKeySequence> keys = {QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q),
                                    QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_F11)};
        for (auto standard : {QKeySequence::Quit, QKeySequence::Close, QKeySequence::FullScreen})
            keys += QKeySequence::keyBindings(standard);
        return keys;
    }();
    return leaving.contains(sequence);
}

} // namespace

KioskGuard::KioskGuard(QObject *parent) : QObject(parent)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(kPointerIdleMs);
    connect(&m_idle, &QTimer::timeout, this, [this] { setPointerHidden(true); });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

KioskGuard::~KioskGuard()
{
    setPointerHidden(false);
}

void KioskGuard::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        m_idle.start();
    } else {
        m_idle.stop();
        setPointerHidden(false);
    }
    emit activeChanged();
}

void KioskGuard::setPointerIdleMs(int ms)
{
    if (m_idle.interval() == ms)
        return;
    m_idle.setInterval(ms);
    if (m_active && !m_pointerHidden)
        m_idle.start();
    emit pointerIdleMsChanged();
}

bool KioskGuard::isLeavingKey(const QKeyEvent &event)
{
    return isLeavingSequence(QKeySequence(event.keyCombination()));
}

bool KioskGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_active)
        return false;
    const QEvent::Type type = event->type();
    // Shortcuts are matched after the focus object is asked whether it wants the key itself:
    // taking a leaving key there keeps every shortcut from seeing it.
    if (type == QEvent::ShortcutOverride && isLeavingKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    // The other events are looked at once, where they reach their window; items get copies.
    if (!watched->isWindowType())
        return false;
    if (type == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (type == QEvent::KeyPress)
        return isLeavingKey(*static_cast<QKeyEvent *>(event));
    // Only input from the platform counts: Qt Quick sends itself moves of its own on every frame.
    if (isPointerEvent(type) && event->spontaneous()) {
        setPointerHidden(false);
        m_idle.start();
    }
    return false;
}

void KioskGuard::setPointerHidden(bool hidden)
{
    if (m_pointerHidden == hidden)
        return;
    m_pointerHidden = hidden;
    if (hidden)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    emit pointerHiddenChanged();
}

} // namespace tabivo

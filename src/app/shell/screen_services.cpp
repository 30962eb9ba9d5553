/*
 * Passes the screens' requests on to the store, the notifications, the haptics and the bell, which
 * are held by reference and must outlive this object. A server address is applied in two steps:
 * the store takes the text at once, then a queued coroutine reconnects and reports the outcome by
 * notification and signal.
 */
#include "screen_services.h"

#include "bell_sound.h"
#include "dbus_notification_service.h"
#include "haptics.h"
#include "notification_service.h"
#include "vantro15store.h"

#include <QCoroTask>
#include <QTimer>

namespace tabivo {

ScreenServices::ScreenServices(Vantro15Store &store, NotificationService &notifications, Haptics &haptics,
                               BellSound &bell, QObject *parent)
    : QObject(parent), m_store(store), m_notifications(notifications), m_haptics(haptics), m_bell(bell)
{
}

// Defined here because deleting m_ownedHaptics needs the complete Haptics type, which the header
// only declares.
ScreenServices::~ScreenServices() = default;

ScreenServices *ScreenServices::createDesktop(Vantro15Store &store, QObject *parent)
{
    auto *notifications = new DbusNotificationService(parent);
    notifications->initialize();
    auto haptics = std::make_unique<DesktopHaptics>();
    auto *bell = new BellSound(parent);
    notifications->setFallbackAlert([bell] { ringBell(*bell); });
    auto *services = new ScreenServices(store, *notifications, *haptics, *bell, parent);
    // The haptics have no QObject parent, so the services take them over. Moving the unique_ptr
    // leaves the object where it is, and the reference given to the constructor stays valid.
    services->m_ownedHaptics = std::move(haptics);
    return services;
}

void ScreenServices::hapticResponse()
{
    // Without the qualifier the name would find this member instead of the free function.
    tabivo::hapticResponse(m_store.disableHaptic(), m_haptics);
}

void ScreenServices::alertFeedback()
{
    m_haptics.selectionClick();
    m_haptics.systemClickSound();
}

void ScreenServices::showNotification(const QString &title, const QString &body)
{
    m_notifications.show(Notification{0, title, body, QStringLiteral("item x")});
}

void ScreenServices::soundLoad()
{
    m_bell.soundLoad();
}

void ScreenServices::playCallStaffSound()
{
    m_bell.playCallStaffSound();
}

void ScreenServices::vibrate()
{
    m_haptics.selectionClick();
}

void ScreenServices::confirmServerAddress(const QString &fieldText)
{
    m_store.takeServerAddress(fieldText);
    // Applying the address rebuilds the view tree, the button that asked included: start once
    // its click has been handled.
    QTimer::singleShot(0, this, [this] { applyServerAddress(); });
}

void ScreenServices::showAddressInUse()
{
    const std::optional<qint64> &lastPart = m_store.serverIpEnd();
    // With last part 12 the address must be the subnet followed by ".12:8090"; any other text, or
    // no last part, counts as public.
    const bool localForm = lastPart.has_value()
        && m_store.serverIp()
            == m_store.subnetIp() + QLatin1Char('.') + QString::number(*lastPart) + QStringLiteral(":8090");
    m_store.setPublicServer(!localForm);
}

void ScreenServices::applyServerAddress()
{
    // The coroutine gets `self` as a parameter, which is copied into its frame. A captured `this`
    // would vanish with the temporary lambda at the first suspension.
    [](ScreenServices *self) -> QCoro::Task<void> {
        // Named before awaiting: GCC 12 destroys an awaited temporary task twice.
        QCoro::Task<bool> refresh = self->m_store.refreshServerIpTask();
        const bool ok = co_await std::move(refresh);
        self->showNotification(QStringLiteral("Server setup"),
                               ok ? QStringLiteral("Server has changed")
                                  : QStringLiteral("Fail to change server setting"));
        emit self->serverAddressApplied(ok);
    }(this);
}

} // namespace tabivo

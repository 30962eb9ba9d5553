#include "dbus_notification_service.h"

#include "console.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace tabivo {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

void printTappedPayload(const std::optional<QString> &payload)
{
    if (payload)
        printLine(QStringLiteral("notification payload: ") + *payload);
}

bool DbusNotificationService::initialize()
{
    auto bus = QDBusConnection::sessionBus();
    m_available = bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
    if (m_available)
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
    return m_available;
}

void DbusNotificationService::show(const Notification &notification)
{
    if (!m_available) {
        printLine(QStringLiteral("notification: ") + notification.title + QStringLiteral(" - ") + notification.body);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Every notification uses one id, so the newest replaces the one still on screen.
    call << QStringLiteral("Tabivo") << m_shownId << QString() << notification.title << notification.body
         << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << QVariantMap{} << int(-1);
    // Asked without waiting: a slow or hung notification service must not stall the screens.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    const QString payload = notification.payload;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, payload](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError())
            return; // a failing service shows nothing
        m_shownId = reply.value();
        m_payloads.insert(m_shownId, payload);
    });
}

void DbusNotificationService::onActionInvoked(uint serverId, const QString &)
{
    if (!m_payloads.contains(serverId))
        return;
    const QString payload = m_payloads.value(serverId);
    emit tapped(payload.isNull() ? std::nullopt : std::optional<QString>(payload));
}

} // namespace tabivo

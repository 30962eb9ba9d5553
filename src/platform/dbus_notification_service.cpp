/*
 * Sends each notification as an asynchronous D-Bus call and turns a click on it back into the
 * tapped signal. Until initialize() has found the service, show() ends in the console line and the
 * fallback alert. While a call is in flight, show() parks the newest notification in m_next; the
 * reply handler files the payload under the server's id, then sends what is parked.
 * onActionInvoked() looks the payload up by that id.
 */
#include "dbus_notification_service.h"

#include "console.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

#include <utility>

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
    // The order of the tests matters: interface() is null on a bus that is not connected, so it is
    // checked before the lookup goes through it.
    m_available = bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
    if (m_available)
        bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
    return m_available;
}

QVariantMap DbusNotificationService::hints()
{
    return {{QStringLiteral("urgency"), QVariant::fromValue(uchar(2))}, // critical: stays until seen
            {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
            {QStringLiteral("category"), QStringLiteral("im.received")}};
}

void DbusNotificationService::show(const Notification &notification)
{
    if (!m_available) {
        unheard(notification);
        return;
    }
    // With A in flight, B and then C arriving leaves just C in m_next, and C goes out once A's
    // reply or error comes in.
    if (m_waiting) {
        m_next = notification;
        return;
    }
    send(notification);
}

void DbusNotificationService::unheard(const Notification &notification)
{
    printLine(QStringLiteral("notification: ") + notification.title + QStringLiteral(" - ") + notification.body);
    if (m_fallbackAlert)
        m_fallbackAlert();
}

void DbusNotificationService::send(const Notification &notification)
{
    // An m_shownId of 0, as at the start, asks the server for a new notification; the final -1
    // leaves the expiry time to the server.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Every notification uses one id, so the newest replaces the one still on screen.
    call << QStringLiteral("Tabivo") << m_shownId << QString() << notification.title << notification.body
         << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << hints() << int(-1);
    // Asked without waiting: a slow or hung notification service must not stall the screens.
    m_waiting = true;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 2000), this);
    // The handler runs later from the event loop, when the caller's reference may be gone, so it
    // captures the notification by value.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notification](QDBusPendingCallWatcher *done) {
        done->deleteLater();
        m_waiting = false;
        const QDBusPendingReply<uint> reply = *done;
        if (reply.isError()) {
            unheard(notification); // the service went away or hung: ring instead
        } else {
            m_shownId = reply.value();
            m_payloads.insert(m_shownId, notification.payload);
        }
        if (m_next) {
            const Notification next = *std::exchange(m_next, std::nullopt);
            send(next);
        }
    });
}

void DbusNotificationService::onActionInvoked(uint serverId, const QString &)
{
    // The signal may concern another program's notification, so an id that no reply gave us is
    // ignored.
    if (!m_payloads.contains(serverId))
        return;
    const QString payload = m_payloads.value(serverId);
    emit tapped(payload.isNull() ? std::nullopt : std::optional<QString>(payload));
}

} // namespace tabivo

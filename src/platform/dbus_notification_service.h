// Notifications through org.freedesktop.Notifications on the session bus, asked for with critical
// urgency and a sound, since a cook must hear a new order across the kitchen. Where no such
// service answers (a kiosk without a desktop, CI), each notification becomes a console line and
// the fallback alert (the packaged bell) rings instead.
#pragma once

#include "notification_service.h"

#include <QHash>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace tabivo {

class DbusNotificationService : public NotificationService
{
    Q_OBJECT
public:
    using NotificationService::NotificationService;

    bool initialize() override;
    void show(const Notification &notification) override;

    // What rings when no notification service answers; nothing by default.
    void setFallbackAlert(std::function<void()> alert) { m_fallbackAlert = std::move(alert); }

    // The hints of every notification: critical urgency and a sound.
    static QVariantMap hints();

private slots:
    void onActionInvoked(uint serverId, const QString &actionKey);

private:
    void send(const Notification &notification);
    void unheard(const Notification &notification);

    bool m_available = false;
    uint m_shownId = 0; // the server's id of what is on screen, so a new one replaces it
    // While a call waits for its id, the newest later notification waits here for that id (the
    // ones between it and the call would only be replaced at once).
    bool m_waiting = false;
    std::optional<Notification> m_next;
    QHash<uint, QString> m_payloads;
    std::function<void()> m_fallbackAlert;
};

} // namespace tabivo

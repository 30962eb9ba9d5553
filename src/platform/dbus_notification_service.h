// Notifications through org.freedesktop.Notifications on the session bus. Where no such service
// runs (a kiosk without a desktop, CI), each notification becomes a console line instead.
#pragma once

#include "notification_service.h"

#include <QHash>

namespace tabivo {

class DbusNotificationService : public NotificationService
{
    Q_OBJECT
public:
    using NotificationService::NotificationService;

    bool initialize() override;
    void show(const Notification &notification) override;

private slots:
    void onActionInvoked(uint serverId, const QString &actionKey);

private:
    bool m_available = false;
    uint m_shownId = 0; // the server's id of what is on screen, so a new one replaces it
    QHash<uint, QString> m_payloads;
};

} // namespace tabivo

// A notification service for tests: remembers what was shown; only the last one stays "on
// screen", as with the real service where every notification shares one id.
#pragma once

#include "notification_service.h"

#include <QList>

namespace tabivo {

class RecordingNotificationService : public NotificationService
{
    Q_OBJECT
public:
    using NotificationService::NotificationService;

    bool initialize() override { return true; }
    void show(const Notification &notification) override { shown.append(notification); }

    QList<Notification> shown;
};

} // namespace tabivo

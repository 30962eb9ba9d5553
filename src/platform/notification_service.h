// Local notifications behind a small interface: the desktop implementation talks to the
// freedesktop notification service, tests use a recording fake.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace tabivo {

struct Notification
{
    int id = 0;
    QString title;
    QString body;
    QString payload;
};

class NotificationService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Prepares the service; false when no notification service can be reached (notifications
    // then become console lines).
    virtual bool initialize() = 0;
    // Whether a notification tap launched the application, with its payload.
    virtual std::optional<QString> launchPayload() { return std::nullopt; }
    virtual void show(const Notification &notification) = 0;

signals:
    // The user tapped a notification; the payload may be absent.
    void tapped(const std::optional<QString> &payload);
};

// What start-up does with a tap: print the payload when there is one.
void printTappedPayload(const std::optional<QString> &payload);

} // namespace tabivo

// A stand-in for the desktop's notification service, on a connection of its own to the session
// bus, so that the client's calls really cross the bus. It records each call and answers at once,
// or holds its answers until the test releases them.
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

struct NotifyCall
{
    QString appName;
    uint replacesId = 0;
    QString summary;
    QString body;
    QVariantMap hints;
};

class FakeNotificationServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotificationServer(const QString &connectionName)
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    {
    }
    ~FakeNotificationServer() override
    {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(m_bus.name());
    }

    bool start()
    {
        return m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                    QDBusConnection::ExportAllSlots)
            && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // Answers wait until `release` while held.
    bool hold = false;
    QList<NotifyCall> calls;

    void release()
    {
        for (const QDBusMessage &pending : std::exchange(m_pending, {}))
            m_bus.send(pending.createReply(nextId()));
    }

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &hints, int)
    {
        calls.append({appName, replacesId, summary, body, hints});
        if (!hold)
            return replacesId != 0 ? replacesId : nextId();
        setDelayedReply(true);
        m_pending.append(message());
        return 0;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("sound")}; }

private:
    uint nextId() { return ++m_lastId; }

    QDBusConnection m_bus;
    QList<QDBusMessage> m_pending;
    uint m_lastId = 40;
};

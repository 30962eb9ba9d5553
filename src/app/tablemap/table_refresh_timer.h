// The table map's refresh on staff devices: every 10 seconds the bell rings while a table of the
// shown group calls staff or asks for the bill, then the store's clock moves on (`tick`), which
// advances every open table's time. Runs on the flow clock; one per visit of the page.
#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class Vantro15Store;

namespace tabivo::signalr {
class TimerHandle;
}

namespace tabivo::tablemap {

class TableRefreshTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QObject *services READ services WRITE setServices NOTIFY servicesChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    explicit TableRefreshTimer(QObject *parent = nullptr);
    ~TableRefreshTimer() override;

    QObject *store() const;
    void setStore(QObject *store);
    QObject *services() const { return m_services.data(); }
    void setServices(QObject *services);
    bool running() const { return m_pending != nullptr; }

    // Starting a running timer changes nothing.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();

signals:
    void storeChanged();
    void servicesChanged();
    void runningChanged();
    // A table of the shown group calls: the device vibrated and rang.
    void callsAnnounced();

private:
    void schedule();
    void fire();
    bool groupCalls() const;

    QPointer<Vantro15Store> m_store;
    QPointer<QObject> m_services;
    std::unique_ptr<signalr::TimerHandle> m_pending;
};

} // namespace tabivo::tablemap

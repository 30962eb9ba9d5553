// What the kitchen view's screen tests need beside the UI fixture: kitchen orders pushed through
// the store's handlers as the hub would, and a stand-in hub connection that says it is connected
// and keeps what the client invoked, so a serve request can be read back. Exposed to QML as
// `KitchenFixture` (import Tabivo.Test).
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class Vantro15Store;

namespace tabivo::signalr {
class HubConnection;
}

class KitchenFixture : public QObject
{
    Q_OBJECT
public:
    explicit KitchenFixture(Vantro15Store &store, QObject *parent = nullptr);
    ~KitchenFixture() override;

    // The kitchen menu (every item on printer 1, which the device follows) and the fixture orders.
    Q_INVOKABLE void loadOrders();
    // A fixture file of "orderListUpdateById" arguments under fixtures/kitchen.
    Q_INVOKABLE void pushOrderById(const QString &fixture);
    // Empties the order lists, as a POS with no open order would.
    Q_INVOKABLE void clearOrders();

    // Installs the stand-in connection as the store's hub connection; true once connected.
    Q_INVOKABLE bool connectRecordingHub();
    Q_INVOKABLE void disconnectRecordingHub();
    // "light" or "dark": the Material theme the screenshot run asked for.
    Q_INVOKABLE QString theme() const;
    // The argument lists (JSON texts) of every invocation of `method` so far.
    Q_INVOKABLE QStringList invocations(const QString &method) const;

private:
    Vantro15Store &m_store;
    QPointer<tabivo::signalr::HubConnection> m_connection;
    std::shared_ptr<QList<QByteArray>> m_sent = std::make_shared<QList<QByteArray>>();
};

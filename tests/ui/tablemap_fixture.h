// What the table map's screen tests need beside the shared fixture: the table flows' clock in
// the test's hands, the requests they send, and pushes of tables, orders and the store's time.
// Exposed to QML as `TableMapFixture` (import Tabivo.Test).
#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <memory>

class QQuickItem;
class Vantro15Store;

namespace tabivo::signalr {
class ManualTimerSource;
}

class TableMapFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
public:
    explicit TableMapFixture(Vantro15Store &store, QObject *parent = nullptr);
    ~TableMapFixture() override;

    QStringList calls() const;
    Q_INVOKABLE void clearCalls();
    // Moves the flows' clock on in 50 ms steps.
    Q_INVOKABLE void advance(int milliseconds);
    // Hub arguments as JSON text, handed to the store's handlers.
    Q_INVOKABLE void pushTables(const QString &argumentsJson);
    Q_INVOKABLE void pushOrders(const QString &argumentsJson);
    Q_INVOKABLE void pushCurrentOrder(const QString &argumentsJson);
    Q_INVOKABLE void pushMenuGroups(const QString &argumentsJson);
    Q_INVOKABLE void setNow(const QString &isoTime);
    Q_INVOKABLE void setUseCustomerCount(bool on);
    Q_INVOKABLE void endTableTap();

    // As when a screen reader runs: controls take their roles and actions only then.
    Q_INVOKABLE void setAccessibilityActive(bool on);
    // What a screen reader finds under `item` (a page, or a pop-up's item): every shown control
    // that offers an action, as {name, role, actions, item}.
    Q_INVOKABLE QVariantList actionableControls(QQuickItem *item) const;
    // Presses `item` as a screen reader does (the accessibility "press" action).
    Q_INVOKABLE bool pressAccessibly(QQuickItem *item) const;
    // The names of the accessible actions `item` offers, and one of them done by name.
    Q_INVOKABLE QStringList accessibleActions(QQuickItem *item) const;
    Q_INVOKABLE bool actAccessibly(QQuickItem *item, const QString &action) const;

signals:
    void callsChanged();

private:
    class Recorder;
    Vantro15Store &m_store;
    std::shared_ptr<tabivo::signalr::ManualTimerSource> m_clock;
    std::shared_ptr<Recorder> m_recorder;
};

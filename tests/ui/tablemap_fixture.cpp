/*
 * Puts the table flows under a test's control by installing a manual clock and a recorder in place
 * of what they would otherwise use. A request made by a flow ends as a text in the recorder's
 * list, and callsChanged tells QML to read it again. Time passes only through advance(), while the
 * push methods hand server data to the store's handlers. The clock and recorder are set through
 * free functions, not per store, so one fixture should live at a time. The accessibility methods
 * stand apart from this and work on the item they are given.
 */
#include "tablemap_fixture.h"

#include "hub_push.h"
#include "tablemap_environment.h"
#include "vantro15store.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickItem>

#include <algorithm>

// Writes each request as a call text such as "moveTable(3,7)" instead of sending it. The two order
// requests also change the store, so that a flow awaiting them finds a table state to go on with.
class TableMapFixture::Recorder final : public tabivo::tablemap::TableRequests
{
public:
    explicit Recorder(TableMapFixture &owner) : m_owner(owner) {}
    QStringList calls;

    QCoro::Task<void> currentTableOrders(Vantro15Store &store, qint64 tableId) override
    {
        // The request is noted before the store changes, so a test woken by the store's signals
        // already sees it. Nothing is awaited here, so the task finishes without needing the
        // clock.
        record(QStringLiteral("getCurrentTableOrder(%1)").arg(tableId));
        store.clearTable();
        store.setSelectTableId(tableId);
        co_return;
    }
    QCoro::Task<void> currentOrder(Vantro15Store &store, qint64 orderId) override
    {
        record(QStringLiteral("getCurrentOrder(%1)").arg(orderId));
        // Unlike the request by table, this one sets no table id, since it is given only an order.
        store.clearTable();
        co_return;
    }
    void openTable(Vantro15Store &, qint64 id) override { record(QStringLiteral("openTable(%1)").arg(id)); }
    void moveTable(Vantro15Store &, qint64 from, qint64 to) override
    {
        record(QStringLiteral("moveTable(%1,%2)").arg(from).arg(to));
    }
    void callStaff(Vantro15Store &, qint64 id, bool on, int type) override
    {
        // Booleans are spelled out, so a test compares with a text like "callStaff(5,true,2)".
        record(QStringLiteral("callStaff(%1,%2,%3)").arg(id).arg(on ? "true" : "false").arg(type));
    }
    void getTables(Vantro15Store &, bool flag) override
    {
        record(QStringLiteral("getTables(%1)").arg(flag ? "true" : "false"));
    }
    void banItemGroup(Vantro15Store &, qint64 id, bool ban) override
    {
        record(QStringLiteral("banItemGroup(%1,%2)").arg(id).arg(ban ? "true" : "false"));
    }

private:
    void record(const QString &call)
    {
        calls << call;
        emit m_owner.callsChanged();
    }
    TableMapFixture &m_owner;
};

TableMapFixture::TableMapFixture(Vantro15Store &store, QObject *parent)
    : QObject(parent),
      m_store(store),
      m_clock(std::make_shared<tabivo::signalr::ManualTimerSource>()),
      m_recorder(std::make_shared<Recorder>(*this))
{
    tabivo::tablemap::setFlowClock(m_clock);
    tabivo::tablemap::setFlowRequests(m_recorder);
}

TableMapFixture::~TableMapFixture()
{
    // The recorder refers back to this fixture, so it is taken out of the flows before the fixture
    // is gone.
    tabivo::tablemap::setFlowClock(nullptr);
    tabivo::tablemap::setFlowRequests(nullptr);
}

QStringList TableMapFixture::calls() const
{
    return m_recorder->calls;
}

void TableMapFixture::clearCalls()
{
    // This bypasses record(), so the change has to be announced here.
    m_recorder->calls.clear();
    emit callsChanged();
}

void TableMapFixture::advance(int milliseconds)
{
    // advance(120) makes steps of 50, 50 and 20. Events are processed after each one, so what a
    // timer sets off, a further timer included, can happen before the clock moves on. Zero or a
    // negative value does nothing.
    for (int passed = 0; passed < milliseconds; passed += 50) {
        m_clock->advance(std::chrono::milliseconds(std::min(50, milliseconds - passed)));
        QCoreApplication::processEvents();
    }
}

void TableMapFixture::pushTables(const QString &argumentsJson)
{
    testsupport::pushOrStop(m_store, "getTables", argumentsJson.toUtf8());
}

void TableMapFixture::pushOrders(const QString &argumentsJson)
{
    testsupport::pushOrStop(m_store, "orderList", argumentsJson.toUtf8());
}

void TableMapFixture::pushCurrentOrder(const QString &argumentsJson)
{
    testsupport::pushOrStop(m_store, "currentOrder", argumentsJson.toUtf8());
}

void TableMapFixture::pushMenuGroups(const QString &argumentsJson)
{
    testsupport::pushOrStop(m_store, "groupItemList", argumentsJson.toUtf8());
}

void TableMapFixture::setNow(const QString &isoTime)
{
    // A text that is not ISO time gives an invalid QDateTime, which is handed on as it is.
    m_store.setNow(QDateTime::fromString(isoTime, Qt::ISODate));
}

void TableMapFixture::setUseCustomerCount(bool on)
{
    m_store.setUseCustomerCount(on);
}

void TableMapFixture::endTableTap()
{
    m_store.endTableTap();
}

namespace {

void collectActionable(QAccessibleInterface *node, QVariantList &out, int depth)
{
    // An invisible node ends the walk for everything below it too. The depth limit keeps a very
    // deep or circular tree from recursing without end.
    if (!node || !node->isValid() || node->state().invisible || depth > 64)
        return;
    QAccessibleActionInterface *actions = node->actionInterface();
    if (actions && !actions->actionNames().isEmpty()) {
        out << QVariantMap{{QStringLiteral("name"), node->text(QAccessible::Name)},
                           {QStringLiteral("role"), int(node->role())},
                           {QStringLiteral("actions"), actions->actionNames()},
                           {QStringLiteral("item"), QVariant::fromValue(node->object())}};
    }
    // Children are visited even below a control that was listed, so a button inside a clickable
    // tile appears after the tile.
    for (int i = 0; i < node->childCount(); ++i)
        collectActionable(node->child(i), out, depth + 1);
}

} // namespace

void TableMapFixture::setAccessibilityActive(bool on)
{
    QAccessible::setActive(on);
}

QVariantList TableMapFixture::actionableControls(QQuickItem *item) const
{
    QVariantList found;
    collectActionable(QAccessible::queryAccessibleInterface(item), found, 0);
    return found;
}

bool TableMapFixture::pressAccessibly(QQuickItem *item) const
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface *actions = node ? node->actionInterface() : nullptr;
    // False means that the item has no accessible interface or offers no press. True says only
    // that the press was passed on, as doAction() returns nothing.
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

QStringList TableMapFixture::accessibleActions(QQuickItem *item) const
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
    QAccessibleActionInterface *actions = node ? node->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

bool TableMapFixture::actAccessibly(QQuickItem *item, const QString &action) const
{
    // An action can be found only if both the interface and its action interface exist, so the
    // chain below needs no null checks of its own.
    if (!accessibleActions(item).contains(action))
        return false;
    QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(action);
    return true;
}

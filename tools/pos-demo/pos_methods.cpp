/*
 * Keeps a table of named hub methods and runs the one a client asks for. The constructor fills the
 * table group by group; invoke() then finds the handler without regard to case and passes it a
 * strict argument reader. The push methods send whole current records to the devices rather than
 * differences, so they belong after a change to the state, not before it.
 */
#include "pos_methods.h"

#include "record_fields.h"

namespace tabivo::posdemo {

PosMethods::PosMethods(PosState &state, HubPort &hub) : m_state(state), m_hub(hub)
{
    // Fires once per start; when it runs out the kitchen is marked closed, which greet() then
    // reports to new connections.
    m_kitchenTimer.setSingleShot(true);
    QObject::connect(&m_kitchenTimer, &QTimer::timeout, [this] { m_state.setKitchenClosed(true); });
    addDataMethods();
    addOrderReadMethods();
    addTableMethods();
    addServiceMethods();
    addOrderMethods();
}

void PosMethods::add(const char *name, Method method)
{
    m_methods.emplace(QString::fromLatin1(name).toLower(), std::move(method));
}

bool PosMethods::has(const QString &method) const
{
    return m_methods.contains(method.toLower());
}

QStringList PosMethods::names() const
{
    QStringList names;
    for (const auto &entry : m_methods)
        names.append(entry.first);
    return names;
}

json::Value PosMethods::invoke(const QString &caller, const QString &method, const json::Array &args)
{
    const auto found = m_methods.find(method.toLower());
    if (found == m_methods.end())
        throw MethodError("Method does not exist.");
    // The reader only refers to args, so a handler must not keep it beyond the call.
    return found->second(caller, MethodArgs(args));
}

void PosMethods::greet(const QString &connectionId)
{
    m_hub.sendTo(connectionId, QStringLiteral("onConnected"), argList(m_state.kitchenClosed()));
}

json::Value &PosMethods::existingTable(const MethodArgs &args, std::int64_t tableId)
{
    json::Value *table = m_state.table(tableId);
    // fail() throws, so the null pointer is not dereferenced below.
    if (!table)
        args.fail("no table " + std::to_string(tableId));
    return *table;
}

json::Value &PosMethods::existingGroup(const MethodArgs &args, std::int64_t groupId)
{
    json::Value *group = m_state.menuGroup(groupId);
    if (!group)
        args.fail("no menu group " + std::to_string(groupId));
    return *group;
}

void PosMethods::pushTables()
{
    m_hub.sendAll(QStringLiteral("getTables"), argList(m_state.data().tables));
}

void PosMethods::pushGroups()
{
    m_hub.sendAll(QStringLiteral("groupItemList"), argList(m_state.data().menuGroups));
}

void PosMethods::pushOrder(std::int64_t orderId)
{
    const json::Value *header = m_state.order(orderId);
    // An order that is no longer open is skipped here; pushOrderGone() is what tells devices of a
    // removal.
    if (!header)
        return;
    m_hub.sendAll(QStringLiteral("orderListUpdateById"), argList(orderId, *header, m_state.entriesOf(orderId)));
}

void PosMethods::pushOrderGone(std::int64_t orderId)
{
    // Uses the same message as an update, with null for header and entries to show that the order
    // is gone.
    m_hub.sendAll(QStringLiteral("orderListUpdateById"), argList(orderId, nullptr, nullptr));
}

} // namespace tabivo::posdemo

// The hub methods of the demo POS: every client-to-server method of the catalogue, each
// answering the caller or pushing the change to every device the way a POS does. Arguments are
// checked strictly (MethodError on a wrong count or kind, an unknown table, order or group).
// The control interface reuses the same operations (closing a table at the counter, last order).
#pragma once

#include "hub_port.h"
#include "method_args.h"
#include "pos_state.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <map>

namespace tabivo::posdemo {

class PosMethods
{
public:
    using Method = std::function<json::Value(const QString &caller, const MethodArgs &args)>;

    PosMethods(PosState &state, HubPort &hub);

    // Method names of the catalogue, as the client spells them.
    QStringList names() const;
    bool has(const QString &method) const;
    // Runs one method; throws MethodError for bad arguments and for a name not in the catalogue.
    json::Value invoke(const QString &caller, const QString &method, const json::Array &args);

    // The checks of "sendOrder" alone, with no change: throws MethodError as the method would.
    void checkSendOrder(const json::Array &args);

    // Called for every new connection: tells it whether the kitchen already closed.
    void greet(const QString &connectionId);

    // Operations shared with the control interface.
    void settleTableAtCounter(std::int64_t tableId);
    void announceLastOrder(bool on, std::int64_t minutes);
    void stopKitchenTimer() { m_kitchenTimer.stop(); }
    void pushTables();
    void pushGroups();
    void pushOrder(std::int64_t orderId);
    void pushOrderGone(std::int64_t orderId);

    PosState &state() { return m_state; }

private:
    void addDataMethods();
    void addOrderReadMethods();
    void addTableMethods();
    void addServiceMethods();
    void addOrderMethods();
    void add(const char *name, Method method);

    json::Value &existingTable(const MethodArgs &args, std::int64_t tableId);
    json::Value &existingGroup(const MethodArgs &args, std::int64_t groupId);
    void markGroup(const MethodArgs &args, const char *mark);
    void sendCurrentOrder(const QString &caller, json::Value *header);

    json::Value moveTable(const MethodArgs &args);
    json::Value setCustomerCount(const MethodArgs &args);
    json::Value callStaff(const MethodArgs &args);
    struct CheckedOrder
    {
        json::Value header;
        json::Array entries;
    };
    CheckedOrder checkOrder(const MethodArgs &args);
    json::Value sendOrder(const MethodArgs &args);
    json::Value setServeOrder(const MethodArgs &args);
    json::Value deliveryCheckOut(const MethodArgs &args);

    std::int64_t addToOrder(json::Value &header, const json::Value &sent);
    std::int64_t createOrder(json::Value header);
    void addEntries(std::int64_t orderId, json::Array entries);
    bool openTableFor(std::int64_t tableId, const json::Value &header);

    PosState &m_state;
    HubPort &m_hub;
    std::map<QString, Method> m_methods; // keyed by lower-case name: names match without case
    QTimer m_kitchenTimer;
};

} // namespace tabivo::posdemo

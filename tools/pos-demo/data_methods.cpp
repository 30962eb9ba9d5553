// The data requests (each answers the caller with one list) and the order reads.
#include "pos_methods.h"

#include "record_fields.h"

namespace tabivo::posdemo {
namespace {

using ListOf = json::Array RestaurantData::*;

// Ties a request to the client method that carries its answer and to the list it sends. The list
// is a pointer to member, not to data, so a row stays valid when the state is replaced.
struct DataRequest
{
    const char *method;
    const char *answer;
    ListOf list;
};

// The answer names follow no common pattern (getMenuGroup is answered by groupItemList), so each
// is spelled out. A further request without arguments that sends one list needs just a row here.
constexpr DataRequest dataRequests[] = {
    {"getEmployee", "employeeList", &RestaurantData::employees},
    {"getTableGroup", "tableGroupList", &RestaurantData::tableGroups},
    {"getMenuGroup", "groupItemList", &RestaurantData::menuGroups},
    {"getMenuItems", "menuItemList", &RestaurantData::menuItems},
    {"getModifier", "menuModifierList", &RestaurantData::modifiers},
    {"getRequiredModifier", "requiredModifierList", &RestaurantData::requiredModifiers},
    {"getBestSeller", "bestSeller", &RestaurantData::bestSellers},
    {"getBestMenuGroup", "bestMenuGroup", &RestaurantData::bestSellerGroups},
};

} // namespace

void PosMethods::addDataMethods()
{
    for (const DataRequest &request : dataRequests) {
        // The row is captured by value, but the list is looked up at each call, so the caller gets
        // the current data. It travels as a separate client call; the invocation itself returns
        // null.
        add(request.method, [this, request](const QString &caller, const MethodArgs &args) {
            args.expectCount(0);
            m_hub.sendTo(caller, QString::fromLatin1(request.answer), argList(m_state.data().*request.list));
            return json::Value();
        });
    }
    add("getTables", [this](const QString &caller, const MethodArgs &args) {
        args.expectCount(1);
        // The flag's value is dropped: true and false get the same full table list.
        args.truth(0, "calls cleared");
        m_hub.sendTo(caller, QStringLiteral("getTables"), argList(m_state.data().tables));
        return json::Value();
    });
    add("getStoreSetting", [this](const QString &caller, const MethodArgs &args) {
        args.expectCount(0);
        // The extra array makes the argument a list with one element, in line with the other data
        // answers.
        m_hub.sendTo(caller, QStringLiteral("storeSetting"), argList(json::Array{m_state.data().storeSetting}));
        return json::Value();
    });
}

void PosMethods::sendCurrentOrder(const QString &caller, json::Value *header)
{
    // Without an order the caller still gets an answer, with two nulls in place of the header and
    // the entries.
    if (!header) {
        m_hub.sendTo(caller, QStringLiteral("currentOrder"), argList(nullptr, nullptr));
        return;
    }
    m_hub.sendTo(caller, QStringLiteral("currentOrder"),
                 argList(*header, m_state.entriesOf(intField(*header, "orderId", 0))));
}

void PosMethods::addOrderReadMethods()
{
    add("getCurrentOrders", [this](const QString &caller, const MethodArgs &args) {
        args.expectCount(1);
        args.truth(0, "flag");
        const RestaurantData &data = m_state.data();
        m_hub.sendTo(caller, QStringLiteral("orderList"), argList(data.orderHeaders, data.orderEntries));
        return json::Value();
    });
    add("getCurrentOrder", [this](const QString &caller, const MethodArgs &args) {
        args.expectCount(1);
        sendCurrentOrder(caller, m_state.order(args.integer(0, "order id")));
        return json::Value();
    });
    add("getCurrentTableOrder", [this](const QString &caller, const MethodArgs &args) {
        args.expectCount(1);
        const std::int64_t tableId = args.integer(0, "table id");
        // The take-away id skips the table check; existingTable is called for its check alone, as
        // its result is unused.
        if (tableId != takeAwayTableId)
            existingTable(args, tableId);
        const auto ids = m_state.openOrderIdsOfTable(tableId);
        // With several open orders on the table only the first id is answered; with none the
        // caller gets the two nulls.
        sendCurrentOrder(caller, ids.empty() ? nullptr : m_state.order(ids.front()));
        return json::Value();
    });
}

} // namespace tabivo::posdemo

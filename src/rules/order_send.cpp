/*
 * Prepares the cart for sending and takes it apart again once the send has succeeded.
 * prepareSend() stamps the lines, completes the header and returns both JSON texts with a copy of
 * the lines as sent. That copy goes to removeSentLines(), which compares it with a cart that may
 * have changed in the meantime.
 */
#include "order_send.h"

#include "order_totals.h"

#include <algorithm>

namespace tabivo::sending {

namespace {

// A header without a count takes the one the table holds as text; anything unclear leaves it.
void fillCustomerCount(OrderMaster &header, const SendContext &context)
{
    // Only a count of exactly 0 is replaced.
    if (header.mCustomerCount != 0)
        return;
    const TableMaster *table = nullptr;
    for (const TableMaster &candidate : context.tables) {
        if (candidate.mTableMasterID != context.selectTableId)
            continue;
        if (table)
            return; // more than one table with that id
        table = &candidate;
    }
    bool ok = false;
    // The text must be a whole number: "6" gives 6, while an empty text or no matching table
    // leaves ok false and the header unchanged.
    const qint64 count = table ? table->mReserved1.toLongLong(&ok) : 0;
    if (ok)
        header.mCustomerCount = count;
}

void completeHeader(OrderMaster &header, const SendContext &context)
{
    const fields::Int editor = context.kiosk ? fields::Int(0) : context.staffId;
    header.mTotalEntryAmount = context.totalAmount;
    header.mTotalEntryTax1Amount = context.totalTaxAmount;
    // The opening time and employee are filled in only when absent, so a later send keeps the
    // first ones; the last-edit fields are overwritten on each send.
    if (header.mOpenOrderTime.isNull())
        header.mOpenOrderTime = context.now;
    if (!header.mOpenEmployeeID)
        header.mOpenEmployeeID = context.staffId;
    header.mLastEditTime = context.now;
    header.mLastEditEmployeeID = editor;
    header.mTableID = context.selectTableId;
    fillCustomerCount(header, context);
}

const MenuItem *itemOf(const QList<MenuItem> &menuItems, const fields::Int &id)
{
    const auto it =
        std::find_if(menuItems.begin(), menuItems.end(), [&](const MenuItem &item) { return item.mMenuItemID == id; });
    return it == menuItems.end() ? nullptr : &*it;
}

} // namespace

bool sameOrigin(const OrderEntry &a, const OrderEntry &b)
{
    return a.mMenuItemID == b.mMenuItemID && a.mOpenOrderTime == b.mOpenOrderTime;
}

Payload prepareSend(OrderMaster &header, QList<OrderEntry> &cart, const SendContext &context)
{
    const fields::Int editor = context.kiosk ? fields::Int(0) : context.staffId;
    json::Array lines;
    for (OrderEntry &line : cart) {
        // The ids are stamped before toMap(), so the JSON text, the cart and the returned copy
        // agree.
        line.mOpenEmployeeID = editor;
        line.mLastEditEmployeeID = editor;
        lines.push_back(line.toMap());
    }
    completeHeader(header, context);
    return {header.toJsonText(), json::write(json::Value(std::move(lines))), cart};
}

void removeSentLines(QList<OrderEntry> &cart, const QList<OrderEntry> &sentLines, const QList<MenuItem> &menuItems)
{
    for (const OrderEntry &sent : sentLines) {
        const auto it =
            std::find_if(cart.begin(), cart.end(), [&](const OrderEntry &line) { return sameOrigin(line, sent); });
        // The line may have left the cart since the send, and then there is nothing to take out.
        if (it == cart.end())
            continue;
        const double now = it->mQuantity.value_or(0.0), was = sent.mQuantity.value_or(0.0);
        const MenuItem *item = itemOf(menuItems, it->mMenuItemID);
        // With 2 sent and 5 in the cart now, 3 stay; with 2 or fewer now, the line goes. Without
        // its menu item the amounts cannot be worked out again, so the line is erased whole.
        if (now <= was || !item) {
            cart.erase(it);
            continue;
        }
        it->mQuantity = now - was;
        totals::applyLineAmounts(*item, *it);
    }
}

} // namespace tabivo::sending

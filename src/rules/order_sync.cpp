#include "order_sync.h"

#include "console.h"
#include "record_error.h"
#include "table_name.h"

#include <algorithm>

namespace tabivo::ordersync {

namespace {

template<typename Record>
QList<Record> readList(std::optional<json::Element> list, const QString &errorLine)
{
    QList<Record> records;
    if (!list || list->is_null())
        return records;
    json::DomArray array;
    if (list->get_array().get(array) != simdjson::SUCCESS)
        throw RecordError(std::string("expected a list, got ") + json::kindName(*list));
    for (json::Element element : array) {
        if (element.is_null())
            continue;
        try {
            records.append(Record::fromJson(element));
        } catch (const RecordError &error) {
            const QString text = QString::fromUtf8(error.what());
            printLine(errorLine.isEmpty() ? text : errorLine + QLatin1Char(' ') + text);
        }
    }
    return records;
}

// A count entered on this device (present and not negative) wins over an empty or negative one.
void keepEnteredCount(const OrderMaster &current, OrderMaster &pushed)
{
    const auto entered = current.mCustomerCount;
    if (entered && *entered >= 0 && (!pushed.mCustomerCount || *pushed.mCustomerCount < 0))
        pushed.mCustomerCount = entered;
}

QList<OrderEntry> entriesOf(const QList<OrderEntry> &entries, const fields::Int &orderId)
{
    QList<OrderEntry> result;
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderID == orderId)
            result.append(entry);
    }
    return result;
}

const OrderMaster *firstWhere(const QList<OrderMaster> &masters, auto matches)
{
    const auto it = std::find_if(masters.begin(), masters.end(), matches);
    return it == masters.end() ? nullptr : &*it;
}

// The current order becomes `found`, keeping a count entered here, with its entries from `entries`.
void adopt(CurrentOrder current, const OrderMaster &found, const QList<OrderEntry> &entries)
{
    OrderMaster adopted = found;
    keepEnteredCount(*current.master, adopted);
    current.master = adopted;
    current.entries = entriesOf(entries, adopted.mOrderID);
}

// A push of the order that this device's own first send created: the current order has no id yet
// and the pushed one stands at the table served here (for take-away, in the same slot).
bool isOwnNewOrder(const CurrentOrder &current, const OrderMaster &pushed)
{
    const auto table = current.selectTableId;
    if (!current.master || current.master->mOrderID.value_or(0) >= 1 || !table || pushed.mTableID != table)
        return false;
    if (*table >= 0)
        return true;
    // A take-away order without a slot cannot be told from another device's new one.
    const fields::Int slot = current.master->mTAID;
    return *table == kTakeAwayTableId && slot && *slot >= 0 && pushed.mTAID == slot;
}

} // namespace

std::optional<json::Element> argumentAt(const json::DomArray &args, size_t index)
{
    json::Element element;
    if (args.at(index).get(element) != simdjson::SUCCESS)
        return std::nullopt;
    return element;
}

QList<OrderMaster> readHeaders(std::optional<json::Element> list, const QString &errorLine)
{
    return readList<OrderMaster>(list, errorLine);
}

QList<OrderEntry> readEntries(std::optional<json::Element> list, const QString &errorLine)
{
    return readList<OrderEntry>(list, errorLine);
}

void followOrderList(CurrentOrder current, const QList<OrderMaster> &masters, const QList<OrderEntry> &entries)
{
    if (!current.master)
        return;
    const fields::Int currentId = current.master->mOrderID;
    const OrderMaster *found = firstWhere(masters, [&](const OrderMaster &m) { return m.mOrderID == currentId; });
    // An order opened here and not yet known to the POS server is found by its table.
    const auto table = current.selectTableId;
    if (!found && table && *table >= 0)
        found = firstWhere(masters, [&](const OrderMaster &m) { return m.mTableID == table; });
    if (found)
        adopt(current, *found, entries);
    stampCart(current.cart, current.master);
}

void stampCart(QList<OrderEntry> &cart, const std::optional<OrderMaster> &master)
{
    if (!master || !master->mOrderID || *master->mOrderID == 0 || cart.isEmpty())
        return;
    for (OrderEntry &line : cart)
        line.mOrderID = master->mOrderID;
    printLine(QStringLiteral("new Order orderId updated ") + QString::number(*master->mOrderID));
}

bool removeOrder(QList<OrderMaster> &masters, QList<OrderEntry> &entries, qint64 orderId)
{
    const auto removed = masters.removeIf([&](const OrderMaster &m) { return m.mOrderID == orderId; });
    if (removed == 0)
        return false;
    entries.removeIf([&](const OrderEntry &e) { return e.mOrderID == orderId; });
    return true;
}

void upsertHeader(QList<OrderMaster> &masters, const OrderMaster &pushed)
{
    masters.removeIf([&](const OrderMaster &m) { return m.mOrderID == pushed.mOrderID; });
    masters.append(pushed);
}

void upsertEntries(QList<OrderEntry> &entries, const QList<OrderEntry> &pushed)
{
    for (const OrderEntry &entry : pushed) {
        entries.removeIf([&](const OrderEntry &e) { return e.mOrderEntryID == entry.mOrderEntryID; });
        entries.append(entry);
    }
}

void followPushedOrder(CurrentOrder current, OrderMaster pushed, const QList<OrderEntry> &pushedEntries,
                       const QList<OrderEntry> &allEntries)
{
    const fields::Int id = pushed.mOrderID;
    if (!current.master || !id || *id <= 0)
        return;
    if (isOwnNewOrder(current, pushed)) {
        adopt(current, pushed, allEntries);
        stampCart(current.cart, current.master);
        return;
    }
    if (id != current.master->mOrderID)
        return;
    const auto table = current.selectTableId;
    if (table && *table >= 0 && pushed.mTableID != table) {
        // The order moved to another table. A kiosk stays at its own: it neither follows the order
        // nor keeps it or the lines stamped for it, so its guests cannot add to another table's bill.
        if (current.fixedTable) {
            current.master = OrderMaster::blank();
            current.entries.clear();
            current.cart.clear();
            return;
        }
        current.selectTableId = pushed.mTableID;
    }
    const auto entered = current.master->mCustomerCount;
    if (entered && *entered >= 0)
        pushed.mCustomerCount = entered;
    current.master = pushed;
    const QList<OrderEntry> own = entriesOf(pushedEntries, id);
    if (!own.isEmpty())
        current.entries = own;
    stampCart(current.cart, current.master);
}

} // namespace tabivo::ordersync

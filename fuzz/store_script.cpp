/*
 * Turns a line-based text into a device and a list of steps, then plays the steps on one
 * Vantro15Store until a rule breaks. Parsing drops lines it cannot read, so arbitrary bytes still
 * give a runnable script. Running writes a settings file for the device, builds the store from it,
 * and for each step takes a snapshot, acts on the store, takes another and compares the two. A
 * check answers with nothing when its rule holds and with a description when it does not. The
 * kitchen lists are checked after the step's own rule, and the first failure ends the run.
 */
#include "store_script.h"

#include "cart_journal.h"
#include "console.h"
#include "hub_routes.h"
#include "order_send.h"
#include "record_error.h"
#include "store_action.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>

using tabivo::OrderEntry;
using tabivo::OrderMaster;

namespace storescript {

namespace {

using tabivo::hubroutes::kRouteCount;
using tabivo::hubroutes::kRoutes;

// The one negative table id at which a cart still has a place of its own; enterTable treats the
// other negative ids as no table.
constexpr qint64 kTakeAwayTable = -100;

// Carriage returns count as blanks, so lines ending in CR LF read the same as plain ones. The
// result is a view into the caller's text.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The first word of `line`, which is left holding the rest.
std::string_view takeWord(std::string_view &line)
{
    line = trimmed(line);
    // find gives npos when no space is left, and min turns that into the whole line. Only a space
    // ends a word, so a tab between two words keeps them together.
    const size_t end = std::min(line.find(' '), line.size());
    const std::string_view word = line.substr(0, end);
    line = trimmed(line.substr(end));
    return word;
}

// Reads the leading number and ignores what follows it, so "12x" gives 12. An empty word, one with
// no leading number, or a value outside 64 bits gives nothing, and the caller picks the default.
std::optional<qint64> integerOf(std::string_view word)
{
    qint64 value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || word.empty())
        return std::nullopt;
    return value;
}

// Like integerOf, but from_chars also accepts "inf" and "nan" here, so a step's quantity need not
// be finite.
std::optional<double> realOf(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || word.empty())
        return std::nullopt;
    return value;
}

// Expects type, kiosk table and printer mask in that order. A type other than the two named leaves
// the device's default type.
void readDevice(std::string_view line, Device &device)
{
    const std::string_view type = takeWord(line);
    if (type == "kiosk")
        device.type = tabivo::App_type::kiosk;
    else if (type == "kitchen")
        device.type = tabivo::App_type::kitchenView;
    device.kioskTable = integerOf(takeWord(line)).value_or(-1);
    // Twelve printer bits, all set when the word is missing. The mask drops higher bits: 4096
    // becomes 0, and -1 becomes all twelve.
    device.printers = unsigned(integerOf(takeWord(line)).value_or(0xfff)) & 0xfffu;
}

std::optional<Step> readStep(std::string_view line)
{
    const std::string_view word = takeWord(line);
    Step step;
    if (word == "push") {
        // The kind is not set here, so this relies on a fresh Step being a Push. The rest of the
        // line stays unparsed text until the step runs.
        step.route = routeOf(takeWord(line));
        step.arguments = std::string(line);
        return step;
    }
    // Every word but push needs a number, so "select" alone is dropped before its word is looked
    // at.
    const std::optional<qint64> number = integerOf(takeWord(line));
    if (!number)
        return std::nullopt;
    step.number = *number;
    if (word == "add") {
        step.kind = Step::Kind::AddItem;
        step.quantity = realOf(takeWord(line)).value_or(1.0);
    } else if (word == "select") {
        step.kind = Step::Kind::SelectLine;
    } else if (word == "enter") {
        step.kind = Step::Kind::EnterTable;
    } else {
        return std::nullopt;
    }
    return step;
}

// Leaves out a push's arguments and names the route really used, which may differ from the
// script's word when routeOf had to choose one.
QString describe(const Step &step)
{
    switch (step.kind) {
    case Step::Kind::Push: return QStringLiteral("push ") + QLatin1String(routeName(step.route));
    case Step::Kind::AddItem: return QStringLiteral("add %1 %2").arg(step.number).arg(step.quantity);
    case Step::Kind::SelectLine: return QStringLiteral("select %1").arg(step.number);
    case Step::Kind::EnterTable: return QStringLiteral("enter %1").arg(step.number);
    }
    return QString();
}

QString idText(const std::optional<qint64> &id)
{
    return id ? QString::number(*id) : QStringLiteral("null");
}

// What the checks compare across one step.
struct Snapshot
{
    // The members are copies, so a snapshot keeps its values while the store moves on.
    QList<OrderEntry> cart;
    OrderEntry selected;
    std::optional<OrderMaster> master;
    std::optional<qint64> table;

    bool selectedInCart() const { return cart.contains(selected); }
    // Where the journal would file this cart. No table gives -1; the slot is filled only for
    // take-away, where the table id alone does not tell one order from another.
    tabivo::CartPlace place() const
    {
        tabivo::CartPlace place{table.value_or(-1), std::nullopt};
        if (place.tableId == kTakeAwayTable && master)
            place.takeAwaySlot = master->mTAID;
        return place;
    }
};

// Cart lines are kept whole by a push, except that they take the current order's id.
std::optional<QString> cartKept(const Snapshot &before, const Snapshot &after)
{
    // Must come first, as the loop below indexes both carts by the same position.
    if (after.cart.size() != before.cart.size())
        return QStringLiteral("the cart had %1 line(s), now %2").arg(before.cart.size()).arg(after.cart.size());
    const std::optional<qint64> orderId = after.master ? after.master->mOrderID : std::nullopt;
    for (qsizetype i = 0; i < after.cart.size(); ++i) {
        OrderEntry line = after.cart.at(i);
        // A line may keep its old id or take the current order's. With no id before and current
        // order 42, a line may end with none or 42, while 41 is a failure.
        if (line.mOrderID != before.cart.at(i).mOrderID && line.mOrderID != orderId)
            return QStringLiteral("cart line %1 took order id %2, the current order is %3")
                .arg(i)
                .arg(idText(line.mOrderID), idText(orderId));
        // Puts the old id back so that the comparison below covers only the other fields.
        line.mOrderID = before.cart.at(i).mOrderID;
        if (!(line == before.cart.at(i)))
            return QStringLiteral("cart line %1 changed").arg(i);
    }
    return std::nullopt;
}

// Owns the store and what it depends on: the settings directory and two manual clocks. It cannot
// be copied, because the console sink holds a pointer to this very object.
class Runner
{
public:
    explicit Runner(const Device &device)
    {
        tabivo::setConsoleSink([this](const QString &line) { m_lastLine = line; });
        QStringList printers;
        // Bit i becomes entry i of printList, written as a string and not as a JSON boolean: a
        // mask of 5 gives "true", "false", "true" and then nine times "false".
        for (int i = 0; i < 12; ++i)
            printers << ((device.printers >> i & 1u) ? QStringLiteral("\"true\"") : QStringLiteral("\"false\""));
        const QString members =
            QStringLiteral(R"({"server":"127.0.0.1:1","appType":%1,"kioskTable":%2,"printList":[%3]})")
                .arg(int(device.type))
                .arg(device.kioskTable)
                .arg(printers.join(QLatin1Char(',')));
        const QString path = m_dir.filePath(QStringLiteral("tabivo.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(members.toUtf8()) < 0)
            qFatal("store script: cannot write %s", qPrintable(path));
        // Closing flushes QFile's buffer, so the store, which opens the path next, finds the
        // complete text.
        file.close();
        m_store = std::make_unique<Vantro15Store>(path);
        m_store->setHubTimerSource(m_hubClock);
        m_store->setClosingTimerSource(m_closingClock);
        m_store->getOptions();
        m_store->getAppType();
    }

    // The store goes first; then the waits its requests left behind (a connection still starting)
    // resume from the event loop and end, so no coroutine frame stays suspended.
    ~Runner()
    {
        m_store.reset();
        // One handled event may post another, hence several rounds; the fixed count keeps teardown
        // finite. Deferred deletes are sent explicitly because processEvents does not deliver them
        // here, outside a running event loop.
        for (int round = 0; round < 8; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // Cleared last, so lines written during teardown still reach a live m_lastLine. Left in
        // place, the sink would point at a destroyed Runner.
        tabivo::setConsoleSink(nullptr);
    }
    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;

    std::optional<QString> step(const Step &step)
    {
        std::optional<QString> failure;
        try {
            switch (step.kind) {
            case Step::Kind::Push: failure = push(step); break;
            case Step::Kind::AddItem: failure = addItem(step); break;
            case Step::Kind::SelectLine: failure = selectLine(step); break;
            case Step::Kind::EnterTable: failure = enterTable(step); break;
            }
        } catch (const std::exception &error) {
            return QStringLiteral("an exception escaped: ") + QString::fromUtf8(error.what());
        } catch (...) {
            return QStringLiteral("an exception of unknown type escaped");
        }
        if (!failure)
            failure = kitchenIsSubset();
        // The line may come from an earlier step or from the store's setup, as m_lastLine is not
        // cleared between steps.
        if (failure && !m_lastLine.isEmpty())
            *failure += QStringLiteral(" (last console line: ") + m_lastLine + QLatin1Char(')');
        return failure;
    }

private:
    Snapshot snapshot() const
    {
        return {m_store->newOrderEntries(), m_store->selectedEntry(), m_store->currentOrderMaster(),
                m_store->selectTableId()};
    }

    // The rule of followPushedOrder: a kiosk whose current order is moved to another table drops
    // the order, its lines and its cart.
    bool kioskOrderMovedAway(const Snapshot &before, int route, const tabivo::json::DomArray &args) const
    {
        // The exception needs this one handler, a kiosk, a current order with an id of at least 1
        // and a table of at least 0.
        if (kRoutes[route].listener != &Vantro15Store::listen_OrderRefreshById
            || m_store->appType() != tabivo::App_type::kiosk || !before.master
            || before.master->mOrderID.value_or(0) < 1 || !before.table || *before.table < 0)
            return false;
        tabivo::json::Element header;
        // The order header is the second argument; with fewer arguments, or a null there, no move
        // took place.
        if (args.at(1).get(header) != simdjson::SUCCESS || header.is_null())
            return false;
        try {
            const OrderMaster pushed = OrderMaster::fromJson(header);
            // With order 12 at table 5, a pushed order 12 at table 7 counts as moved, at table 5
            // it does not. A header without a table also counts, since an empty optional differs
            // from 5.
            return pushed.mOrderID == before.master->mOrderID && pushed.mTableID != before.table;
        } catch (const tabivo::RecordError &) {
            return false;
        }
    }

    std::optional<QString> push(const Step &step)
    {
        // The hub hands a method only an array of arguments; any other text never reaches it.
        simdjson::dom::parser parser;
        // The elements point into the parser's document, so the parser has to live until the
        // handler returns.
        tabivo::json::Element root;
        tabivo::json::DomArray args;
        if (parser.parse(step.arguments).get(root) != simdjson::SUCCESS
            || root.get_array().get(args) != simdjson::SUCCESS)
            return std::nullopt;
        const Snapshot before = snapshot();
        const bool kioskMove = kioskOrderMovedAway(before, step.route, args);
        try {
            // The action ends with this block, also when the handler throws, so its destructor has
            // run before the second snapshot.
            StoreAction action(*m_store);
            (m_store.get()->*kRoutes[step.route].listener)(args);
        } catch (const tabivo::RecordError &) {
            // A list that fails to read: the hub writes the error line, the store keeps its data.
        }
        const Snapshot after = snapshot();
        if (const auto changed = cartKept(before, after)) {
            if (!(kioskMove && after.cart.isEmpty()))
                return changed;
            // An emptied cart is accepted only if the order went too: a master must remain, but
            // with no positive id, and no entries may be left.
            if (!after.master || after.master->mOrderID.value_or(0) > 0 || !m_store->currentOrderEntries().isEmpty())
                return QStringLiteral("the kiosk's cart went with its moved order, but the order stayed");
            return std::nullopt;
        }
        // Entries are matched by value, so a push that alters a cart line has to alter the
        // selected copy with it.
        if (before.selectedInCart() && !after.selectedInCart())
            return QStringLiteral("the selected cart line is no longer the cart's");
        return std::nullopt;
    }

    std::optional<QString> addItem(const Step &step)
    {
        const QList<tabivo::MenuItem> &menu = m_store->menuItems();
        qint64 id = step.number;
        const bool onMenu = std::any_of(menu.cbegin(), menu.cend(),
                                        [id](const tabivo::MenuItem &item) { return item.mMenuItemID == id; });
        // Folds an unknown id onto the menu so that most adds reach a real item: with 5 items, 12
        // picks position 2, and so does -7. Taking the remainder before the absolute value keeps
        // the smallest 64-bit number from overflowing.
        if (!onMenu && !menu.isEmpty())
            id = menu.at(qsizetype(std::llabs(step.number % menu.size()))).mMenuItemID.value_or(0);
        const Snapshot before = snapshot();
        const bool added = m_store->addItemToCart(id, step.quantity);
        const Snapshot after = snapshot();
        if (!added)
            return before.cart == after.cart ? std::nullopt
                                             : std::optional(QStringLiteral("a refused add changed the cart"));
        if (after.cart.size() != before.cart.size() && after.cart.size() != before.cart.size() + 1)
            return QStringLiteral("an add took the cart from %1 to %2 line(s)")
                .arg(before.cart.size())
                .arg(after.cart.size());
        // Each old line must survive unchanged, except one that the add may have merged into. From
        // A×1 and B×2, adding A may give A×2 and B×2; if B had grown as well, merged would reach 2
        // and fail.
        int merged = 0;
        for (const OrderEntry &line : before.cart) {
            if (after.cart.contains(line))
                continue;
            const bool grew = std::any_of(after.cart.cbegin(), after.cart.cend(), [&](const OrderEntry &now) {
                return tabivo::sending::sameOrigin(now, line) && now.mQuantity.value_or(0) > line.mQuantity.value_or(0);
            });
            if (!grew || ++merged > 1)
                return QStringLiteral("an add lost the cart line of menu item %1").arg(idText(line.mMenuItemID));
        }
        return std::nullopt;
    }

    std::optional<QString> selectLine(const Step &step)
    {
        const Snapshot before = snapshot();
        const qsizetype size = before.cart.size();
        // With 3 lines, -7 selects position 1. An empty cart gets the number itself, clamped so
        // the cast to int cannot wrap, and the store must then refuse it.
        const int position = size > 0 ? int(std::llabs(step.number % size))
                                      : int(std::clamp<qint64>(step.number, -1, std::numeric_limits<int>::max()));
        const bool selected = m_store->selectEntryAt(position);
        const Snapshot after = snapshot();
        if (!(after.cart == before.cart))
            return QStringLiteral("selecting a line changed the cart");
        if (selected != (size > 0))
            return QStringLiteral("selecting cart line %1 of %2 answered %3").arg(position).arg(size).arg(selected);
        if (selected && !(after.selected == after.cart.at(position)))
            return QStringLiteral("the selected entry is not cart line %1").arg(position);
        return std::nullopt;
    }

    std::optional<QString> enterTable(const Step &step)
    {
        const Snapshot before = snapshot();
        qint64 table = step.number;
        // A kiosk serves its own table, so the script's number is ignored there.
        if (m_store->appType() == tabivo::App_type::kiosk) {
            m_store->selectKioskTable();
            table = m_store->kioskTable();
        }
        m_store->getCurrentTableOrders(table); // its request waits for a link that never comes
        if (m_store->selectTableId() != table)
            return QStringLiteral("the table served is %1, not %2").arg(idText(m_store->selectTableId())).arg(table);
        // The cart left behind is kept for that table.
        const tabivo::CartPlace left = before.place();
        // Nothing to look up when the cart was empty, no table was being served, or the place is
        // still the same. Going from table 4 to 7 with lines in the cart does require an entry for
        // 4.
        if (before.cart.isEmpty() || (left.tableId < 0 && left.tableId != kTakeAwayTable) || left == snapshot().place())
            return std::nullopt;
        const tabivo::JournalCart *kept = m_store->cartJournal().find(left);
        if (!kept || !(kept->lines == before.cart))
            return QStringLiteral("the cart left at table %1 is not kept").arg(left.tableId);
        return std::nullopt;
    }

    std::optional<QString> kitchenIsSubset() const
    {
        // Stands for a missing id, so that a record without one matches only another without one,
        // and not id 0.
        constexpr qint64 kNone = std::numeric_limits<qint64>::min();
        QSet<qint64> orders;
        for (const OrderMaster &order : m_store->orderMasters())
            orders.insert(order.mOrderID.value_or(kNone));
        for (const OrderMaster &order : m_store->kitchenOrders())
            if (!orders.contains(order.mOrderID.value_or(kNone)))
                return QStringLiteral("kitchen order %1 is no current order").arg(idText(order.mOrderID));
        // Keyed by order and entry id together, so entry 3 of order 1 does not vouch for entry 3
        // of order 2.
        QSet<std::pair<qint64, qint64>> entries;
        for (const OrderEntry &entry : m_store->orderEntries())
            entries.insert({entry.mOrderID.value_or(kNone), entry.mOrderEntryID.value_or(kNone)});
        for (const OrderEntry &entry : m_store->kitchenOrderDetails())
            if (!entries.contains({entry.mOrderID.value_or(kNone), entry.mOrderEntryID.value_or(kNone)}))
                return QStringLiteral("kitchen entry %1 of order %2 is no current entry")
                    .arg(idText(entry.mOrderEntryID), idText(entry.mOrderID));
        return std::nullopt;
    }

    QTemporaryDir m_dir;
    QString m_lastLine;
    std::shared_ptr<tabivo::signalr::ManualTimerSource> m_hubClock =
        std::make_shared<tabivo::signalr::ManualTimerSource>();
    std::shared_ptr<tabivo::signalr::ManualTimerSource> m_closingClock =
        std::make_shared<tabivo::signalr::ManualTimerSource>();
    // Declared last so that it would be destroyed before the directory and clocks it uses, even
    // without the destructor's explicit reset.
    std::unique_ptr<Vantro15Store> m_store;
};

} // namespace

Script parse(std::string_view text)
{
    Script script;
    bool first = true;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // Skips the newline too; the clamp covers a last line that has none.
        text.remove_prefix(std::min(end + 1, text.size()));
        // A copy, because takeWord consumes what it reads: a first line that is not a device line
        // must still reach readStep whole. A device line further down is dropped.
        std::string_view rest = line;
        if (first && takeWord(rest) == "device")
            readDevice(rest, script.device);
        else if (auto step = readStep(line))
            script.steps.push_back(std::move(*step));
        first = false;
    }
    return script;
}

int routeCount()
{
    return kRouteCount;
}

// The route is not checked, so it must be from 0 to routeCount() - 1, as routeOf returns.
const char *routeName(int route)
{
    return kRoutes[route].method;
}

int routeOf(std::string_view name)
{
    for (int route = 0; route < kRouteCount; ++route)
        if (name == kRoutes[route].method)
            return route;
    // An unknown name still picks a route, the same one each time within a run of the program, so
    // a garbled push line exercises some handler instead of being lost.
    return int(std::hash<std::string_view>{}(name) % kRouteCount);
}

std::optional<QString> run(const Script &script)
{
    Runner runner(script.device);
    for (size_t i = 0; i < script.steps.size(); ++i) {
        // Steps are numbered from 1 over the lines that parsed: after a device line and an
        // unreadable line, "add 5" is step 1.
        if (auto failure = runner.step(script.steps[i]))
            return QStringLiteral("step %1 (%2): %3").arg(i + 1).arg(describe(script.steps[i]), *failure);
    }
    return std::nullopt;
}

} // namespace storescript

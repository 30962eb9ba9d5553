// Staff calls and bill requests, the alcohol ban of tables and groups, kitchen groups and the
// last-order announcement.
#include "pos_methods.h"

#include "record_fields.h"

namespace tabivo::posdemo {
namespace {

// Stored in a table's reserved2 while its ban is on, and the only text banItemGroup accepts
// besides null.
constexpr const char *banTableMark = "banTable";
constexpr std::int64_t maxLastOrderMinutes = 24 * 60;

} // namespace

// Registers the handlers by the name a client calls. Each checks its arguments before it changes
// the state, then pushes the result to the devices; the code after args.fail relies on that call
// not returning.
void PosMethods::addServiceMethods()
{
    add("callStaff", [this](const QString &, const MethodArgs &args) { return callStaff(args); });
    add("banItemGroup", [this](const QString &, const MethodArgs &args) {
        args.expectCount(2);
        json::Value &table = existingTable(args, args.integer(0, "table id"));
        const std::optional<std::string> mark = args.textOrNull(1, "ban");
        if (mark && *mark != banTableMark)
            args.fail("argument 2 (ban) must be \"banTable\" or null");
        // A null argument lifts the ban by overwriting the mark.
        setField(table, "reserved2", mark ? json::Value(*mark) : json::Value());
        pushTables();
        return json::Value();
    });
    // This method and setLastOrderGroup write different marks into the same member of a group, so
    // the later one set wins.
    add("setItemBanGroup", [this](const QString &, const MethodArgs &args) {
        markGroup(args, "banItem");
        return json::Value();
    });
    add("setLastOrderGroup", [this](const QString &, const MethodArgs &args) {
        markGroup(args, "kitchenGroup");
        return json::Value();
    });
    add("lastOrder", [this](const QString &, const MethodArgs &args) {
        args.expectCount(2);
        const bool on = args.truth(0, "on");
        const std::int64_t minutes = args.integer(1, "minutes");
        // Both ends are allowed: 0 and 1440 minutes pass, 1441 is refused.
        if (minutes < 0 || minutes > maxLastOrderMinutes)
            args.fail("minutes must be between 0 and " + std::to_string(maxLastOrderMinutes));
        announceLastOrder(on, minutes);
        return json::Value();
    });
}

json::Value PosMethods::callStaff(const MethodArgs &args)
{
    args.expectCount(3);
    json::Value &table = existingTable(args, args.integer(0, "table id"));
    const bool on = args.truth(1, "on");
    const std::int64_t kind = args.integer(2, "kind");
    if (kind != 0 && kind != 1)
        args.fail("argument 3 (kind) must be 0 (staff call) or 1 (bill request)");
    // The two requests have separate flags, so serving one leaves the other standing.
    setField(table, kind == 0 ? "callStaff" : "requestBill", on);
    const std::string what = kind == 0 ? "calls staff" : "asks for the bill";
    // For a table named T4, kind 1 gives "Table T4 asks for the bill" when on; either kind gives
    // "Table T4 served" when off.
    const std::string text = "Table " + textField(table, "name") + (on ? " " + what : " served");
    m_hub.sendAll(QStringLiteral("callStaff"), argList(text));
    pushTables();
    return json::Value();
}

// A group carries at most one mark: setting one replaces another, clearing touches only its own.
void PosMethods::markGroup(const MethodArgs &args, const char *mark)
{
    args.expectCount(2);
    json::Value &group = existingGroup(args, args.integer(0, "menu group id"));
    const bool on = args.truth(1, "marked");
    if (on)
        setField(group, "reserved1", mark);
    else if (textField(group, "reserved1") == mark)
        setField(group, "reserved1", nullptr);
    // Pushed even when the mark did not change.
    pushGroups();
}

// The kitchen closes when the announced minutes have run out; withdrawing cancels that.
void PosMethods::announceLastOrder(bool on, std::int64_t minutes)
{
    // Stopping first means a new announcement replaces the running countdown, and a withdrawn one
    // cannot close the kitchen later.
    m_kitchenTimer.stop();
    if (on)
        m_kitchenTimer.start(std::chrono::minutes(minutes));
    else
        m_state.setKitchenClosed(false);
    m_hub.sendAll(QStringLiteral("lastOrder"), argList(on, minutes));
}

} // namespace tabivo::posdemo

// The POS logic behind each hub method: what it changes, what it answers and pushes to every
// device, and that bad arguments are refused without any change or push.
#include "recording_hub.h"

#include <order_entry.h>
#include <order_master.h>
#include <pos_methods.h>
#include <record_fields.h>

#include <QCoreApplication>
#include <QTest>

using namespace tabivo;
using namespace tabivo::posdemo;

namespace {

// Loads the default data file anew on each call, so a test may change its copy freely. A load
// failure ends the program through qFatal, which is why the optional can be dereferenced below
// without another check.
RestaurantData sample()
{
    QString error;
    std::optional<RestaurantData> data = loadRestaurant(defaultDataFile(), &error);
    if (!data)
        qFatal("sample restaurant: %s", qPrintable(error));
    // Without std::move this would copy the whole restaurant, since *data is an lvalue inside the
    // optional.
    return std::move(*data);
}

// Builds on the blank record so that every field the reader expects is present and only the three
// that matter here differ. An orderId of 0 asks sendOrder for a new order; any other value must
// name an open one.
json::Value orderHeader(std::int64_t orderId, std::int64_t tableId, std::int64_t customers)
{
    json::Value header = OrderMaster::blank().toMap();
    setField(header, "orderId", orderId);
    setField(header, "tableId", tableId);
    setField(header, "customerCount", customers);
    return header;
}

// The amount is the price of the whole line, not of one dish: quantity 2.0 at price 4.5 gives 9.0.
// The order total that the server computes is checked against the sum of these amounts.
json::Value orderLine(std::int64_t menuItemId, double quantity, double price)
{
    json::Value entry = OrderEntry::blank().toMap();
    setField(entry, "menuItemId", menuItemId);
    setField(entry, "menuItemName", "Dish " + std::to_string(menuItemId));
    setField(entry, "quantity", quantity);
    setField(entry, "amount", price * quantity);
    return entry;
}

// sendOrder takes two texts that hold JSON, not nested objects: the header as one and the list of
// lines as the other. Each is therefore written out before it goes into the argument array.
json::Array sendOrderArgs(const json::Value &header, const json::Array &lines)
{
    return {json::write(header), json::write(json::Value(lines))};
}

// The tables with their flags as the last "getTables" push to every device showed them.
json::Value pushedTable(const RecordingHub &hub, std::int64_t tableId)
{
    // Looks only at the newest push, so after several calls it shows the state the devices ended
    // up with. An empty connection is how RecordingHub marks a call to every device, so an answer
    // sent to one caller is not accepted here.
    const auto pushes = hub.named(QStringLiteral("getTables"));
    Q_ASSERT(!pushes.empty() && pushes.back().connection.isEmpty());
    for (const json::Value &table : pushes.back().args[0].toArray()) {
        if (intField(table, "tableMasterId") == tableId)
            return table;
    }
    // qFatal does not return, so there is no path out of the function without a table.
    qFatal("table not pushed");
}

constexpr std::int64_t freeTable = 5; // free in the sample restaurant
constexpr std::int64_t busyTable = 2; // holds sample order 1001

} // namespace

// Fixture for the hub methods. Tests drive the logic through call() and then check two sides: what
// PosState now holds, and what RecordingHub recorded as answers and pushes.
class PosMethodsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PosState> state;
    std::unique_ptr<RecordingHub> hub;
    // Built on the two objects above and declared after them, so that at destruction it goes
    // first.
    std::unique_ptr<PosMethods> methods;

    // Runs a hub method as the connection "caller", which is the identifier to expect on answers
    // meant for the caller alone. A refused call throws MethodError, so a test that does not catch
    // it fails.
    json::Value call(const char *method, const json::Array &args)
    {
        return methods->invoke(QStringLiteral("caller"), QString::fromLatin1(method), args);
    }

private slots:
    // Qt Test runs this before each test function and again before each data row, so no test sees
    // orders, flags or recorded calls left by another.
    void init()
    {
        state = std::make_unique<PosState>(sample());
        hub = std::make_unique<RecordingHub>();
        methods = std::make_unique<PosMethods>(*state, *hub);
    }

    // Each row gives a method, its arguments as JSON text and a piece of the expected error
    // message. Arguments are kept as text so that a row can tell 5 from 5.0, or send a wrong type,
    // exactly as a client could.
    void badArgumentsAreRefusedWithoutChange_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown method") << "fetchEverything"
                                        << "[]"
                                        << "does not exist";
        QTest::newRow("too few") << "openTable"
                                 << "[5]"
                                 << "expected 2";
        QTest::newRow("too many") << "getEmployee"
                                  << "[1]"
                                  << "expected 0";
        QTest::newRow("text for integer") << "openTable"
                                          << "[\"5\",true]"
                                          << "must be an integer, got text";
        // A real is refused where an integer is due, even when its value is whole. The other
        // direction is allowed: wholeNumbersAreReadAsReals sends integers where reals are due.
        QTest::newRow("real for integer") << "moveTable"
                                          << "[2,5.0]"
                                          << "must be an integer, got real";
        QTest::newRow("unknown table") << "openTable"
                                       << "[999,true]"
                                       << "no table 999";
        // Kinds 0 and 1 are the ones tableFlagsReachEveryDevice uses, for calling staff and asking
        // for the bill; 2 lies just past them.
        QTest::newRow("call kind") << "callStaff"
                                   << "[5,true,2]"
                                   << "kind";
        // The second argument is a word, not a yes or no: "banTable" sets the ban and null lifts
        // it.
        QTest::newRow("ban text") << "banItemGroup"
                                  << "[5,\"yes\"]"
                                  << "banTable";
        QTest::newRow("unknown group") << "setItemBanGroup"
                                       << "[77,true]"
                                       << "no menu group 77";
        QTest::newRow("flag as number") << "getTables"
                                        << "[0]"
                                        << "truth value";
        // Table 5 is free, so there is no open table to move from; the target plays no part in the
        // refusal.
        QTest::newRow("move a free table") << "moveTable"
                                           << "[5,6]"
                                           << "not open";
        // The outer array is valid JSON with two texts in it; only the first text, a lone brace,
        // fails when sendOrder parses it in turn.
        QTest::newRow("header not JSON") << "sendOrder"
                                         << "[\"{\",\"[]\"]"
                                         << "not JSON";
        // The escapes are undone twice, once by C++ and once by the outer JSON, which leaves a
        // header whose tableId is the text "5" instead of a number.
        QTest::newRow("header kind") << "sendOrder"
                                     << "[\"{\\\"tableId\\\":\\\"5\\\"}\",\"[]\"]"
                                     << "tableId";
        // Messages count entries from 1, so the first line of the list is "entry 1".
        QTest::newRow("entry kind") << "sendOrder"
                                    << "[\"{\\\"tableId\\\":5}\",\"[{\\\"quantity\\\":\\\"2\\\"}]\"]"
                                    << "entry 1";
        // Integers may stand for reals, but a truth value may not.
        QTest::newRow("truth for a real") << "sendOrder"
                                          << "[\"{\\\"tableId\\\":5}\",\"[{\\\"quantity\\\":true}]\"]"
                                          << "entry 1";
        QTest::newRow("no lines") << "sendOrder"
                                  << "[\"{\\\"tableId\\\":5}\",\"[]\"]"
                                  << "no lines";
        // A non-zero orderId must belong to an open order; it does not create one under that
        // number. The line itself is valid, so the refusal can only come from the order.
        QTest::newRow("order not open") << "sendOrder"
                                        << "[\"{\\\"orderId\\\":4242,\\\"tableId\\\":5}\",\"[{\\\"quantity\\\":1.0}]\"]"
                                        << "not open";
        QTest::newRow("serve unknown entry") << "setServeOrder"
                                             << "[\"[{\\\"orderEntryId\\\":9}]\",true]"
                                             << "no open order entry 9";
        // Order 1001 exists but sits at table 2, so naming table 5 must fail instead of closing
        // the order under the wrong table.
        QTest::newRow("checkout wrong table") << "deliveryCheckOut"
                                              << "[1001,5,\"Other\"]"
                                              << "another table";
        QTest::newRow("negative minutes") << "lastOrder"
                                          << "[true,-1]"
                                          << "minutes";
    }

    void badArgumentsAreRefusedWithoutChange()
    {
        QFETCH(QString, method);
        QFETCH(QString, args);
        QFETCH(QString, reason);
        // A full copy, not a reference: the comparison at the end needs the values as they were
        // before the call.
        const RestaurantData before = state->data();
        // Every row's argument text is itself valid JSON, so the result can be dereferenced
        // directly.
        const json::Value parsed = *json::parse(args.toStdString());
        try {
            methods->invoke(QStringLiteral("caller"), method, parsed.toArray());
            // Reached only if invoke returned normally, which means the bad arguments were taken.
            QFAIL("accepted");
        } catch (const MethodError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
        }
        // The refusal has to come before the first push and the first write; a method that checked
        // its arguments halfway through would leave a trace in one of these.
        QVERIFY(hub->calls.empty());
        QVERIFY(state->data().tables == before.tables);
        QVERIFY(state->data().orderHeaders == before.orderHeaders);
        QVERIFY(state->data().orderEntries == before.orderEntries);
    }

    void newConnectionLearnsWhetherTheKitchenClosed()
    {
        // Greets once before and once after the kitchen closes. Exactly two recorded calls also
        // show that setKitchenClosed on the state pushes nothing by itself.
        methods->greet(QStringLiteral("c9"));
        state->setKitchenClosed(true);
        methods->greet(QStringLiteral("c9"));
        QCOMPARE(hub->calls.size(), 2u);
        QCOMPARE(hub->calls[0].method, QStringLiteral("onConnected"));
        QCOMPARE(hub->calls[0].args, json::Array{false});
        QCOMPARE(hub->calls[1].args, json::Array{true});
    }

    void openTablePushesTablesToEveryDevice()
    {
        call("openTable", {freeTable, true});
        // Status 1 marks an open table and 0 a free one; opening also has to stamp the time.
        QCOMPARE(intField(pushedTable(*hub, freeTable), "status"), 1);
        QVERIFY(hasTime(pushedTable(*hub, freeTable), "statusTime"));
    }

    void firstSendCreatesTheOrderAndLaterSendsAddLines()
    {
        const json::Value first =
            call("sendOrder",
                 sendOrderArgs(orderHeader(0, freeTable, 3), {orderLine(203, 1.0, 24.9), orderLine(601, 2.0, 4.5)}));
        QVERIFY(first.isInt());
        const std::int64_t orderId = first.toInt();
        // The sample already holds orders 1001 and 1002, so a new order must get a number above
        // both.
        QVERIFY(orderId > 1002);
        auto pushes = hub->named(QStringLiteral("orderListUpdateById"));
        QCOMPARE(pushes.size(), 1u);
        QVERIFY(pushes[0].connection.isEmpty());
        QCOMPARE(pushes[0].args[0], json::Value(orderId));
        QCOMPARE(intField(pushes[0].args[1], "tableId"), freeTable);
        // The header went out without a total, so the server has to add it up: 24.9 + 2 × 4.5 =
        // 33.9. QCOMPARE allows for rounding when it compares doubles.
        QCOMPARE(realField(pushes[0].args[1], "totalEntryAmount", 0), 33.9);
        const json::Array &lines = pushes[0].args[2].toArray();
        QCOMPARE(lines.size(), 2u);
        // Lines arrive without identifiers of their own and must each be given a different one,
        // since serving finds an entry by orderEntryId.
        QVERIFY(intField(lines[0], "orderEntryId", 0) != intField(lines[1], "orderEntryId", 0));
        QCOMPARE(intField(lines[1], "orderId"), orderId);
        QCOMPARE(intField(pushedTable(*hub, freeTable), "status"), 1);
        // The tables carry the customer count as text in reserved1, while the order keeps it as an
        // integer.
        QCOMPARE(textField(pushedTable(*hub, freeTable), "reserved1"), std::string("3"));

        // Drops the calls of the first send, so that the counts below cover the second send alone.
        hub->calls.clear();
        call("sendOrder", sendOrderArgs(orderHeader(orderId, freeTable, 3), {orderLine(502, 1.0, 12.5)}));
        pushes = hub->named(QStringLiteral("orderListUpdateById"));
        QCOMPARE(pushes.size(), 1u);
        QCOMPARE(pushes[0].args[2].toArray().size(), 3u); // every line of the order
        // The total covers old and new lines together: 33.9 + 12.5 = 46.4.
        QCOMPARE(realField(pushes[0].args[1], "totalEntryAmount", 0), 46.4);
        QVERIFY(hub->named(QStringLiteral("getTables")).empty()); // the table did not change
    }

    // A client written in JavaScript cannot write 1.0: its whole numbers stand for the reals a POS
    // server's JSON reader takes them for, and what goes out keeps the decimal point.
    void wholeNumbersAreReadAsReals()
    {
        json::Value header = orderHeader(0, freeTable, 2);
        // The integers are forced in with explicit std::int64_t values, because orderHeader and
        // orderLine would otherwise leave reals in these fields.
        setField(header, "totalEntryAmount", std::int64_t(25));
        json::Value line = orderLine(203, 1.0, 24.9);
        setField(line, "quantity", std::int64_t(1));
        call("sendOrder", sendOrderArgs(header, {line}));
        const auto pushes = hub->named(QStringLiteral("orderListUpdateById"));
        QCOMPARE(pushes.size(), 1u);
        // Searches the written text, since comparing parsed values could miss a lost decimal
        // point.
        QVERIFY(json::write(pushes[0].args[2]).find(R"("quantity":1.0)") != std::string::npos);
        // The entry just received, served and written back as such a client writes it.
        json::Value received = pushes[0].args[2].toArray().at(0);
        setField(received, "quantity", std::int64_t(1));
        call("setServeOrder", {json::write(json::Value(json::Array{received})), true});
        QVERIFY(boolField(*state->entry(intField(received, "orderEntryId", 0)), "isServed"));
    }

    // An order for takeAwayTableId is accepted with no customers and keeps its taid. As it changes
    // no table, no "getTables" push may follow.
    void takeAwayOrdersNeedNoTable()
    {
        json::Value header = orderHeader(0, takeAwayTableId, 0);
        setField(header, "taid", 2);
        const std::int64_t orderId = call("sendOrder", sendOrderArgs(header, {orderLine(401, 1.0, 18.0)})).toInt();
        QCOMPARE(intField(*state->order(orderId), "taid"), 2);
        QVERIFY(hub->named(QStringLiteral("getTables")).empty());
    }

    void servingFlipsTheFlagAndPushesTheOrder()
    {
        // A copy taken before any serving, so these records keep their old flags through the calls
        // below.
        const json::Array entries = state->entriesOf(1001);
        const json::Array chosen{entries[1], entries[2]};
        call("setServeOrder", {json::write(json::Value(chosen)), true});
        const auto pushes = hub->named(QStringLiteral("orderListUpdateById"));
        // Two entries of the same order are served in one call, and the devices get one push for
        // the order, not one per entry.
        QCOMPARE(pushes.size(), 1u);
        const json::Array &pushed = pushes[0].args[2].toArray();
        QCOMPARE(boolField(pushed[1], "isServed"), true);
        QCOMPARE(boolField(pushed[2], "isServed"), true);
        QVERIFY(hasTime(pushed[2], "servedTime"));

        // The record sent here dates from before the serving; the second argument decides the new
        // flag, not the isServed value inside the record.
        call("setServeOrder", {json::write(json::Value(json::Array{entries[1]})), false});
        QCOMPARE(boolField(*state->entry(intField(entries[1], "orderEntryId", 0)), "isServed"), false);
    }

    // Moving has to change three things together: the order's tableId, the status of both tables
    // and the customer count shown in reserved1. If one were missed, the devices would show an
    // order at a table that looks free.
    void movingATableTakesItsOrderAndCount()
    {
        call("moveTable", {busyTable, freeTable});
        QCOMPARE(intField(*state->order(1001), "tableId"), freeTable);
        QCOMPARE(intField(pushedTable(*hub, busyTable), "status"), 0);
        QCOMPARE(intField(pushedTable(*hub, freeTable), "status"), 1);
        QCOMPARE(textField(pushedTable(*hub, freeTable), "reserved1"), std::string("2"));
        const auto pushes = hub->named(QStringLiteral("orderListUpdateById"));
        QCOMPARE(pushes.size(), 1u);
        QCOMPARE(intField(pushes[0].args[1], "tableId"), freeTable);
    }

    void tableFlagsReachEveryDevice()
    {
        call("callStaff", {freeTable, true, 0});
        QCOMPARE(boolField(pushedTable(*hub, freeTable), "callStaff"), true);
        // Besides the updated tables, the call itself is passed on as "callStaff". The count is
        // taken here, before further callStaff calls add to it.
        QCOMPARE(hub->named(QStringLiteral("callStaff")).size(), 1u);
        call("callStaff", {freeTable, true, 1});
        QCOMPARE(boolField(pushedTable(*hub, freeTable), "requestBill"), true);
        call("callStaff", {freeTable, false, 0});
        QCOMPARE(boolField(pushedTable(*hub, freeTable), "callStaff"), false);
        call("banItemGroup", {freeTable, "banTable"});
        QCOMPARE(textField(pushedTable(*hub, freeTable), "reserved2"), std::string("banTable"));
        call("banItemGroup", {freeTable, nullptr});
        // Lifting the ban leaves JSON null, not an empty text. pushedTable returns a temporary, so
        // the field is examined within the same expression, while the table still exists.
        QVERIFY(field(pushedTable(*hub, freeTable), "reserved2")->isNull());
        // The count is kept in two places, as text on the table and as a number on the order, and
        // both must follow.
        call("setCustomerCount", {busyTable, 5});
        QCOMPARE(textField(pushedTable(*hub, busyTable), "reserved1"), std::string("5"));
        QCOMPARE(intField(*state->order(1001), "customerCount"), 5);
    }

    // Both marks share the group's reserved1 field, so setting one overwrites the other, and
    // switching a mark off clears the field only if it holds that same mark.
    void groupMarksReplaceEachOtherAndArePushed()
    {
        call("setLastOrderGroup", {1, true});
        call("setItemBanGroup", {1, true});
        auto pushes = hub->named(QStringLiteral("groupItemList"));
        // Each change sends the group list again; the second push must already show the ban in
        // place of the last-order mark.
        QCOMPARE(pushes.size(), 2u);
        QCOMPARE(textField(pushes[1].args[0].toArray()[0], "reserved1"), std::string("banItem"));
        call("setLastOrderGroup", {1, false}); // not its mark: stays
        QCOMPARE(textField(*state->menuGroup(1), "reserved1"), std::string("banItem"));
        call("setItemBanGroup", {1, false});
        QVERIFY(field(*state->menuGroup(1), "reserved1")->isNull());
    }

    void checkoutAndCounterSettlementFreeTheTable()
    {
        call("deliveryCheckOut", {1001, busyTable, "Other"});
        QVERIFY(!state->order(1001));
        QVERIFY(state->entriesOf(1001).empty());
        const auto gone = hub->named(QStringLiteral("orderListUpdateById"));
        QCOMPARE(gone.size(), 1u);
        // A closed order is announced by its number with null for header and lines, in the same
        // three positions that otherwise carry them.
        QCOMPARE(gone[0].args, (json::Array{std::int64_t(1001), nullptr, nullptr}));
        QCOMPARE(intField(pushedTable(*hub, busyTable), "status"), 0);

        // Starts a fresh record, since the checkout above has already pushed tables.
        hub->calls.clear();
        // Settlement at the counter is called directly on PosMethods, not through invoke, as no
        // client asks for it. Table 17 holds order 1002.
        methods->settleTableAtCounter(17);
        QVERIFY(!state->order(1002));
        QCOMPARE(hub->named(QStringLiteral("updateTable")).size(), 1u);
        QCOMPARE(intField(pushedTable(*hub, 17), "status"), 0);
    }

    void lastOrderIsBroadcastAndClosesTheKitchenWhenDue()
    {
        call("lastOrder", {true, 0});
        const auto pushes = hub->named(QStringLiteral("lastOrder"));
        QCOMPARE(pushes.size(), 1u);
        QVERIFY(pushes[0].connection.isEmpty());
        QCOMPARE(pushes[0].args, (json::Array{true, std::int64_t(0)}));
        // With 0 minutes the kitchen need not be closed yet when the call returns, so this runs
        // the event loop and keeps checking until it is or the time limit passes.
        QTRY_VERIFY(state->kitchenClosed());
        // Calling the last order off reopens the kitchen at once; the 15 minutes are not waited
        // for.
        call("lastOrder", {false, 15});
        QVERIFY(!state->kitchenClosed());
    }

    void orderReadsAnswerOnlyTheCaller()
    {
        call("getCurrentTableOrder", {busyTable});
        call("getCurrentTableOrder", {freeTable});
        call("getCurrentOrder", {1002});
        const auto answers = hub->named(QStringLiteral("currentOrder"));
        QCOMPARE(answers.size(), 3u);
        QCOMPARE(answers[0].connection, QStringLiteral("caller"));
        QCOMPARE(intField(answers[0].args[0], "orderId"), 1001);
        QCOMPARE(answers[0].args[1].toArray().size(), 3u);
        // A table without an order still gets an answer, with null for header and lines, so the
        // caller is not left waiting.
        QCOMPARE(answers[1].args, (json::Array{nullptr, nullptr}));
        QCOMPARE(intField(answers[2].args[0], "tableId"), 17);
    }
};

// Needs no GUI, but still creates a QCoreApplication, whose event loop the wait for the kitchen
// closing relies on.
QTEST_GUILESS_MAIN(PosMethodsTest)
#include "tst_pos_methods.moc"

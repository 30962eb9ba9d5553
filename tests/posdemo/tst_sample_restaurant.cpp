// The built-in sample restaurant, as a client receives it: every data request is answered with
// records that the client's strict readers accept, and the restaurant holds what the demo needs.
#include "recording_hub.h"

#include <best_seller.h>
#include <best_seller_group.h>
#include <employee.h>
#include <large_data.h>
#include <menu_group.h>
#include <menu_item.h>
#include <menu_item_required_modifier.h>
#include <menu_modifier.h>
#include <order_entry.h>
#include <order_master.h>
#include <pos_methods.h>
#include <pos_state.h>
#include <record_error.h>
#include <record_fields.h>
#include <table_group.h>
#include <table_master.h>

#include <QCoreApplication>
#include <QTest>

using namespace tabivo;
using namespace tabivo::posdemo;

namespace {

using Reader = void (*)(const json::Value &);

// Gives every record type the same plain function type, so that a data row can carry its reader.
// The lambda captures nothing and so converts to a function pointer. The record it reads is thrown
// away: what counts is whether fromJson throws.
template<typename Record>
Reader readerOf()
{
    return [](const json::Value &object) { Record::fromJson(object); };
}

// Every test starts from its own load of the data file, so the large data set generated in one
// test cannot leak into another. If loading fails, qFatal stops the program before the optional is
// dereferenced.
RestaurantData sample()
{
    QString error;
    std::optional<RestaurantData> data = loadRestaurant(defaultDataFile(), &error);
    if (!data)
        qFatal("sample restaurant: %s", qPrintable(error));
    return std::move(*data);
}

// Returns int instead of the iterator difference type, so that QCOMPARE, which wants both sides of
// one type, can take plain literals.
int countWhere(const json::Array &records, const std::function<bool(const json::Value &)> &test)
{
    return int(std::count_if(records.begin(), records.end(), test));
}

} // namespace

// Holds no fixture: each test builds the PosState, RecordingHub and PosMethods it needs, in that
// order, because PosMethods is constructed on the other two.
class SampleRestaurantTest : public QObject
{
    Q_OBJECT

private slots:
    void dataRequestAnswersTheCallerWithReadableRecords_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("answer");
        // The reader travels as void *, a type that Qt's meta-type system already knows, whereas
        // the function pointer type would have to be registered. The test casts it back to the
        // same Reader type before calling it.
        QTest::addColumn<void *>("reader");
        QTest::addColumn<int>("minimum");
        // Names each row after its request, so a failure shows at once which list was wrong. The
        // last number is a lower bound: the sample may grow without breaking the test.
        auto row = [](const char *request, const char *answer, Reader reader, int minimum) {
            QTest::newRow(request) << QString::fromLatin1(request) << QString::fromLatin1(answer)
                                   << reinterpret_cast<void *>(reader) << minimum;
        };
        row("getEmployee", "employeeList", readerOf<Employee>(), 4);
        row("getTableGroup", "tableGroupList", readerOf<TableGroup>(), 3);
        row("getMenuGroup", "groupItemList", readerOf<MenuGroup>(), 8);
        row("getMenuItems", "menuItemList", readerOf<MenuItem>(), 55);
        row("getModifier", "menuModifierList", readerOf<MenuModifier>(), 10);
        row("getRequiredModifier", "requiredModifierList", readerOf<MenuItemRequiredModifier>(), 5);
        row("getBestSeller", "bestSeller", readerOf<BestSeller>(), 5);
        row("getBestMenuGroup", "bestMenuGroup", readerOf<BestSellerGroup>(), 2);
    }

    void dataRequestAnswersTheCallerWithReadableRecords()
    {
        QFETCH(QString, request);
        QFETCH(QString, answer);
        QFETCH(void *, reader);
        QFETCH(int, minimum);
        PosState state(sample());
        RecordingHub hub;
        PosMethods methods(state, hub);
        // These requests take no arguments; an extra one is refused, as tst_pos_methods.cpp checks
        // for getEmployee.
        methods.invoke(QStringLiteral("c1"), request, {});
        // One call in all, addressed to the caller: a data request must not also push its list to
        // the other devices.
        QCOMPARE(hub.calls.size(), 1u);
        const RecordedCall &call = hub.calls.front();
        QCOMPARE(call.connection, QStringLiteral("c1"));
        QCOMPARE(call.method, answer);
        QCOMPARE(call.args.size(), 1u);
        QVERIFY(call.args[0].isArray());
        QVERIFY(int(call.args[0].toArray().size()) >= minimum);
        for (const json::Value &record : call.args[0].toArray()) {
            try {
                // The readers throw RecordError on a record they do not accept, and the catch
                // below turns that into a failure that names the list.
                reinterpret_cast<Reader>(reader)(record);
            } catch (const RecordError &error) {
                QFAIL(qPrintable(answer + QStringLiteral(": ") + QString::fromUtf8(error.what())));
            }
        }
    }

    // Tables and orders are tested apart from the table of requests above because both take a
    // flag, and because the orders come back as two lists in one answer: headers first, then
    // entries.
    void tablesAndOrdersAreReadable()
    {
        PosState state(sample());
        RecordingHub hub;
        PosMethods methods(state, hub);
        methods.invoke(QStringLiteral("c1"), QStringLiteral("getTables"), {false});
        methods.invoke(QStringLiteral("c1"), QStringLiteral("getCurrentOrders"), {false});
        QCOMPARE(hub.calls.size(), 2u);
        QCOMPARE(hub.calls[0].args[0].toArray().size(), 30u);
        for (const json::Value &table : hub.calls[0].args[0].toArray())
            TableMaster::fromJson(table);
        const RecordedCall &orders = hub.calls[1];
        QCOMPARE(orders.method, QStringLiteral("orderList"));
        QVERIFY(!orders.args[0].toArray().empty());
        // Reading a header and writing it back must give the same value. A field that is missing,
        // extra or of another kind would make the two differ even where the reader accepts it.
        for (const json::Value &header : orders.args[0].toArray())
            QCOMPARE(OrderMaster::fromJson(header).toMap(), header); // complete and canonical
        for (const json::Value &entry : orders.args[1].toArray())
            QCOMPARE(OrderEntry::fromJson(entry).toMap(), entry);
    }

    void storeSettingCarriesTheClientsSettingParts()
    {
        PosState state(sample());
        RecordingHub hub;
        // The PosMethods object lives only for this statement. The hub has kept its own copy of
        // the arguments, so the reference taken below stays valid.
        PosMethods(state, hub).invoke(QStringLiteral("c1"), QStringLiteral("getStoreSetting"), {});
        const json::Value &list = hub.calls.at(0).args.at(0);
        QVERIFY(list.isArray());
        // The settings are packed into one text with '|' between the parts, and the client finds
        // each by position. A part added or dropped in the middle would shift all that follow.
        const QStringList parts = QString::fromStdString(textField(list.toArray().at(0), "reserved1")).split('|');
        // Guards the index reads below: the highest one is 124, so at least 125 parts are needed.
        QVERIFY(parts.size() >= 125);
        // Takes parts 18 to 21, the four language names, in this order.
        QCOMPARE(parts.mid(18, 4), QStringList({"English", "Español", "Deutsch", "Italiano"}));
        QCOMPARE(parts[25], QStringLiteral("1"));
        for (int n = 90; n <= 101; ++n)
            QVERIFY2(!parts[n].isEmpty(), "printer names");
        for (int n = 119; n <= 124; ++n)
            QVERIFY2(!parts[n].isEmpty(), "modifier prefixes");
    }

    // Guards the sample data, not the logic: each check stands for a case that should be present,
    // so an edit of the data file that removes the last example of one fails here.
    void sampleHoldsEveryCaseTheClientShows()
    {
        const RestaurantData data = sample();
        // Counts the groups whose reserved1 is exactly the given tag; the field holds one tag at a
        // time.
        auto tagged = [&](const char *tag) {
            return countWhere(data.menuGroups, [&](const json::Value &g) { return textField(g, "reserved1") == tag; });
        };
        QCOMPARE(tagged("banItem"), 1);
        QVERIFY(tagged("kitchenGroup") >= 1);
        QCOMPARE(tagged("counterOnly"), 1);
        QVERIFY(countWhere(data.menuGroups, [](const json::Value &g) { return boolField(g, "hideName"); }) >= 1);
        QVERIFY(countWhere(data.menuItems, [](const json::Value &i) { return boolField(i, "outOfStock"); }) >= 2);
        // Every item must carry a picture. The text is the start of the PNG signature; the hex
        // escape ends before the P, as that is not a hex digit.
        QVERIFY(
            countWhere(data.menuItems,
                       [](const json::Value &i) { return MenuItem::fromJson(i).mLargeMenuImage.startsWith("\x89PNG"); })
            == int(data.menuItems.size()));
        QVERIFY(countWhere(data.requiredModifiers, [](const json::Value &r) { return boolField(r, "isLoopLevel"); })
                >= 1);
        QVERIFY(countWhere(data.requiredModifiers,
                           [](const json::Value &r) { return intField(r, "requiredLevel", 0) == 2; })
                >= 2);
        QCOMPARE(countWhere(data.employees, [](const json::Value &e) { return boolField(e, "inactive"); }), 1);
        // Builds the field names printer1 to printer6 and asks for at least one dish on each. The
        // key doubles as the failure message, so the printer without dishes is named.
        for (int printer = 1; printer <= 6; ++printer) {
            const std::string key = "printer" + std::to_string(printer);
            QVERIFY2(countWhere(data.menuItems, [&](const json::Value &i) { return boolField(i, key); }) > 0,
                     key.c_str());
        }
    }

    void generatedSetsHaveTheAskedSizesAndStayReadable()
    {
        RestaurantData data = sample();
        // Asks for 300 items with pictures of about 100 KiB, and for 200 orders with 2000 entries
        // between them.
        applyLargeData(data, LargeDataOptions{300, 100, 200, 2000, 7});
        QCOMPARE(data.menuItems.size(), 300u);
        QCOMPARE(data.orderHeaders.size(), 200u);
        QCOMPARE(data.orderEntries.size(), 2000u);
        for (const json::Value &item : data.menuItems) {
            const QByteArray picture = MenuItem::fromJson(item).mLargeMenuImage;
            QVERIFY(picture.startsWith("\x89PNG"));
            // The size only has to come near what was asked: more than 97280 and less than 112640
            // bytes.
            QVERIFY(picture.size() > 95 * 1024 && picture.size() < 110 * 1024);
        }
        // Hands the data over by move, to spare a copy of some 30 MB of pictures; data must not be
        // used after this.
        PosState state(std::move(data));
        double total = 0.0;
        for (const json::Value &entry : state.entriesOf(20000))
            total += OrderEntry::fromJson(entry).mAmount.value();
        const json::Value &header = *state.order(20000);
        // The header's total has to agree with its lines. The sum is rounded to cents first,
        // because adding many reals leaves small errors that the stored total does not have.
        QCOMPARE(OrderMaster::fromJson(header).mTotalEntryAmount.value(), roundCents(total));
        // 2000 entries spread evenly over 200 orders make 10 for each.
        QCOMPARE(state.entriesOf(20000).size(), 10u);
    }
};

QTEST_GUILESS_MAIN(SampleRestaurantTest)
#include "tst_sample_restaurant.moc"

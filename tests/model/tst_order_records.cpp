// Order headers and entries: reading with defaults, the map forms (key order, number forms,
// compare map), building by key, the blank templates, and the round trip through the map form.
#include "model_test_support.h"
#include "order_entry.h"
#include "order_master.h"

#include <QTest>

using namespace tabivo;

namespace {

// Checks how OrderMaster and OrderEntry travel between JSON, typed fields and the owned map.
// fromJson reads a DOM element or a map strictly by kind and throws RecordError on a mismatch; on
// builds a record from key and value pairs, blank gives a template, and toMap, toCompareMap and
// toJsonText write records out. The small helpers expose the key order and single values of such
// maps. DOM elements point into their parser, so a test keeps its test::Dom alive while it uses
// them. initTestCase pins the local zone before the other slots run.
std::vector<std::string> keysOf(const json::Value &map)
{
    std::vector<std::string> keys;
    for (const auto &member : map.toObject())
        keys.push_back(member.first);
    return keys;
}

// Gives the keys in the order of the JSON text, so that a comparison with the keys of a map also
// checks their order. The views into the parser's memory are copied into strings.
std::vector<std::string> keysOf(json::Element object)
{
    std::vector<std::string> keys;
    const json::DomObject fields = object.get_object().value(); // value() of a temporary dangles
    for (const auto field : fields)
        keys.emplace_back(field.key);
    return keys;
}

// A missing key ends the run, which keeps it distinct from a key that is present with a null
// value. The reference points into the map, so a temporary map, as in member(entry.toMap(),
// "isServed"), serves just within one full expression.
const json::Value &member(const json::Value &map, std::string_view key)
{
    const json::Value *value = map.find(key);
    if (!value)
        qFatal("no key %.*s", int(key.size()), key.data());
    return *value;
}

} // namespace

class TestOrderRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::pinTimeZone(); }

    void emptyHeaderHasOnlyDefaultDates();
    void entryReadingRules_data();
    void entryReadingRules();
    void mapKeysFollowTheTables();
    void mapWritesNumberFormsAndNulls();
    void compareMapIgnoresOnlyServiceFlags();
    void onSetsGivenFieldsOnly();
    void onRejectsUnknownKeysAndKinds();
    void blankTemplates();
    void roundTripFixtures_data();
    void roundTripFixtures();
    void roundTripOfBuiltRecords();
};

// Seven date fields fall back to the 1990 default when their keys are missing; the other fields
// stay empty. A further header date with such a default would have to join the expected record.
void TestOrderRecords::emptyHeaderHasOnlyDefaultDates()
{
    test::Dom dom;
    const OrderMaster header = OrderMaster::fromJson(dom.parse("{}"));
    const OrderMaster expected{.mOpenOrderTime = defaultDateTime(),
                               .mDiscountTime = defaultDateTime(),
                               .mSurchargeTime = defaultDateTime(),
                               .mTaxExemptionTime = defaultDateTime(),
                               .mLastSettleTime = defaultDateTime(),
                               .mLastEditTime = defaultDateTime(),
                               .mPrintedTime = defaultDateTime()};
    QCOMPARE(header, expected);
    QVERIFY(!header.mOrderID && !header.mTableID && header.mTableTag.isNull() && !header.mIsPrinted);
}

// An empty error means that the record reads. The kinds are strict in both directions: an integer
// is not taken for a real, nor a real for an integer, nor a number or text for a truth value.
void TestOrderRecords::entryReadingRules_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    QTest::newRow("quantity 2 fails") << QByteArray(R"({"quantity": 2})")
                                      << R"("quantity": expected real, got integer)";
    QTest::newRow("quantity 2.0 reads") << QByteArray(R"({"quantity": 2.0})") << "";
    QTest::newRow("mod slot id real") << QByteArray(R"({"mod7Id": 7.0})") << R"("mod7Id": expected integer, got real)";
    QTest::newRow("last slot name") << QByteArray(R"({"mod20Name1": 1})")
                                    << R"("mod20Name1": expected text, got integer)";
    QTest::newRow("date as number") << QByteArray(R"({"servedTime": 0})")
                                    << R"("servedTime": expected text, got integer)";
    // Text is the right kind for a date even when it cannot be read as one, so no error arises;
    // the number in the row above is the wrong kind.
    QTest::newRow("unreadable date reads") << QByteArray(R"({"servedTime": "later"})") << "";
    QTest::newRow("isServed text") << QByteArray(R"({"isServed": "false"})")
                                   << R"("isServed": expected truth value, got text)";
    QTest::newRow("printer 13 flag") << QByteArray(R"({"isPrinter13Printed": 1})")
                                     << R"("isPrinter13Printed": expected truth value, got integer)";
    QTest::newRow("fails after good keys")
        << QByteArray(R"({"orderEntryId": 1, "note": "x", "amount": 3})") << R"("amount": expected real, got integer)";
}

void TestOrderRecords::entryReadingRules()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    test::Dom dom;
    QString actual;
    try {
        // The record itself is dropped, as the text of the exception is what counts. actual stays
        // empty when nothing is thrown, matching the empty error of the readable rows.
        OrderEntry::fromJson(dom.parse(json));
    } catch (const RecordError &e) {
        actual = QString::fromUtf8(e.what());
    }
    QCOMPARE(actual, error);
}

void TestOrderRecords::mapKeysFollowTheTables()
{
    test::Dom dom;
    const json::Element entryJson = dom.parse(test::fixture("order_entry_full_1.json"));
    const json::Element headerJson = dom.parse(test::fixture("order_master_full_1.json"));
    const json::Value entryMap = OrderEntry::fromJson(entryJson).toMap();
    QCOMPARE(entryMap.toObject().size(), size_t(157));
    QCOMPARE(keysOf(entryMap), keysOf(entryJson)); // the fixtures list the keys in table order
    QCOMPARE(OrderMaster{}.toMap().toObject().size(), size_t(72));
    QCOMPARE(keysOf(OrderMaster::fromJson(headerJson).toMap()), keysOf(headerJson));
    // Positions count from 0: lastEditTime is the 114th key and mod1Name1 the 138th. Adding or
    // removing a key ahead of them shifts these numbers.
    QCOMPARE(keysOf(OrderEntry{}.toMap())[113], std::string("lastEditTime"));
    QCOMPARE(keysOf(OrderEntry{}.toMap())[137], std::string("mod1Name1"));
}

void TestOrderRecords::mapWritesNumberFormsAndNulls()
{
    test::Dom dom;
    const OrderEntry entry = OrderEntry::fromJson(dom.parse(
        R"({"orderEntryId": 5, "quantity": 5.0, "price": 0.1, "isServed": null, "note": "",
            "openOrderTime": "2021-03-04 12:34:56", "servedTime": "2021-03-04T12:34:56Z"})"));
    const json::Value map = entry.toMap();
    QCOMPARE(member(map, "orderEntryId"), json::Value(5));
    // An isServed of null reads as false, while isMenuItemServer, missing from the text, stays
    // empty and is written as null.
    QCOMPARE(member(map, "isServed"), json::Value(false));
    QCOMPARE(member(map, "isMenuItemServer"), json::Value());
    // Empty text and no text stay apart: note was given as "", voidReason not at all.
    QCOMPARE(member(map, "note"), json::Value(""));
    QCOMPARE(member(map, "voidReason"), json::Value());
    QCOMPARE(member(map, "openOrderTime"), json::Value("2021-03-04T12:34:56.000"));
    QCOMPARE(member(map, "servedTime"), json::Value("2021-03-04T12:34:56.000Z"));
    QCOMPARE(member(map, "lastEditTime"), json::Value("1990-01-01T00:00:00.000"));
    const std::string text = entry.toJsonText();
    QVERIFY(text.starts_with(R"({"orderEntryId":5,"orderId":null,)"));
    // A whole real keeps its .0, because written as 5 it would come back as an integer and
    // fromJson would refuse the quantity. The comma in the search text makes sure that the number
    // ends there.
    QVERIFY(text.find(R"("quantity":5.0,)") != std::string::npos);
    QVERIFY(text.find(R"("price":0.1,)") != std::string::npos);
    QVERIFY(text.find(R"("note":"",)") != std::string::npos);
}

void TestOrderRecords::compareMapIgnoresOnlyServiceFlags()
{
    test::Dom dom;
    const OrderEntry a = OrderEntry::fromJson(dom.parse(test::fixture("order_entry_full_1.json")));
    OrderEntry b = a;
    b.mIsServed = !*a.mIsServed;
    b.mIsMenuItemServer = std::nullopt;
    // The full maps must differ first; without this check the equal compare maps below could come
    // from changes that had no effect.
    QVERIFY(a.toMap() != b.toMap());
    QCOMPARE(json::write(a.toCompareMap()), json::write(b.toCompareMap()));
    const json::Value compare = a.toCompareMap();
    QCOMPARE(compare.toObject().size(), size_t(155));
    QVERIFY(!compare.find("isServed") && !compare.find("isMenuItemServer"));
    std::vector<std::string> full = keysOf(a.toMap());
    std::erase(full, "isServed");
    std::erase(full, "isMenuItemServer");
    QCOMPARE(keysOf(compare), full);

    OrderEntry c = a;
    c.mMod20Name1 = a.mMod20Name1 + QStringLiteral("!");
    QVERIFY(json::write(a.toCompareMap()) != json::write(c.toCompareMap()));
    OrderEntry d = a;
    // A difference of 1e-9 has to reach the compare text, so reals must not be rounded to a few
    // digits when written.
    d.mQuantity = *a.mQuantity + 1e-9;
    QVERIFY(json::write(a.toCompareMap()) != json::write(d.toCompareMap()));
}

void TestOrderRecords::onSetsGivenFieldsOnly()
{
    // The date text is converted to local midnight, and null for note leaves the field empty, as
    // if the key had not been given.
    const OrderEntry entry = OrderEntry::on({{"menuItemId", 42},
                                             {"quantity", 2.0},
                                             {"mod3Name1", "extra"},
                                             {"servedTime", "2021-03-04"},
                                             {"note", nullptr}});
    QCOMPARE(entry,
             (OrderEntry{.mMenuItemID = 42,
                         .mQuantity = 2.0,
                         .mServedTime = QDateTime(QDate(2021, 3, 4), QTime(0, 0), Qt::LocalTime),
                         .mMod3Name1 = QStringLiteral("extra")}));
    QVERIFY(entry.mOpenOrderTime.isNull()); // not given: empty, not the 1990 default
    QVERIFY(!entry.mIsServed.has_value());
    // Unlike fromJson, which turns a null isServed into false, on leaves it empty, and the map
    // then holds null.
    QCOMPARE(member(entry.toMap(), "isServed"), json::Value());
    QCOMPARE(OrderMaster::on({{"tableId", 12}, {"taid", -1}}).mTableID, 12);
    QCOMPARE(OrderMaster::on({}), OrderMaster{});
}

void TestOrderRecords::onRejectsUnknownKeysAndKinds()
{
    // Keys are matched with their case: the key is menuItemId although the field's name ends in
    // ID. The next line shows that the integer 2 is as wrong for a quantity here as in JSON text.
    QVERIFY_THROWS_EXCEPTION(RecordError, OrderEntry::on({{"menuItemID", 42}}));
    QVERIFY_THROWS_EXCEPTION(RecordError, OrderEntry::on({{"quantity", 2}}));
    QVERIFY_THROWS_EXCEPTION(RecordError, OrderMaster::on({{"tableTag", 7}}));
}

void TestOrderRecords::blankTemplates()
{
    const json::Value header = OrderMaster::blank().toMap();
    // The C++ type of each initializer selects the kind of the expected value: 0 is an integer,
    // 0.0 a real, false a truth value and nullptr null. The samples cover fields the template sets
    // as well as fields it leaves empty.
    const std::pair<const char *, json::Value> headerValues[] = {{"orderId", 0},
                                                                 {"openEmployeeId", 1},
                                                                 {"storeId", 1},
                                                                 {"posid", 99},
                                                                 {"orderStatus", 0},
                                                                 {"orderNumber", -1},
                                                                 {"tableId", -1},
                                                                 {"taid", -1},
                                                                 {"tastatus", -1},
                                                                 {"customerCount", 0},
                                                                 {"isSettleOrder", false},
                                                                 {"isPrinted", false},
                                                                 {"isVoid", false},
                                                                 {"discountAmount", 0.0},
                                                                 {"discountTax4AmountApplied", 0.0},
                                                                 {"surchargeTaxRate3", 0.0},
                                                                 {"totalEntryTax4Amount", 0.0},
                                                                 {"tableTag", nullptr},
                                                                 {"orderType", nullptr},
                                                                 {"isTaxExemption", nullptr},
                                                                 {"afterMileage", nullptr},
                                                                 {"openOrderTime", "1990-01-01T00:00:00.000"}};
    for (const auto &[key, value] : headerValues)
        QVERIFY2(member(header, key) == value, key);
    // The list above holds samples; this count of real values over the whole map catches an amount
    // that turned null or integer, or a field newly set to a real.
    int zeroReals = 0;
    for (const auto &[key, value] : header.toObject())
        zeroReals += value.isReal();
    QCOMPARE(zeroReals, 25);
    QVERIFY(json::write(header).find(R"("discountAmount":0.0,)") != std::string::npos);

    const OrderEntry entry = OrderEntry::blank();
    const json::Value map = entry.toMap();
    const std::pair<const char *, json::Value> entryValues[] = {{"orderEntryId", 0},
                                                                {"orderId", 0},
                                                                {"storeId", 1},
                                                                {"posid", 99},
                                                                {"openEmployeeId", 0},
                                                                {"menuItemId", 0},
                                                                {"menuItemName", ""},
                                                                {"menuItemAutoPriceId", -1},
                                                                {"discountId", -1},
                                                                {"orderEntryStatus", 0},
                                                                {"isNoKitchen", false},
                                                                {"isVoid", false},
                                                                {"isServed", false},
                                                                {"quantity", 0.0},
                                                                {"menuTax4Amount", 0.0},
                                                                {"price", 0.0},
                                                                {"amount", 0.0},
                                                                {"menuItemAutoPriceApplied", nullptr},
                                                                {"mod1Id", nullptr},
                                                                {"menuItemName1", nullptr},
                                                                {"isMenuItemServer", nullptr}};
    for (const auto &[key, value] : entryValues)
        QVERIFY2(member(map, key) == value, key);
    // The counter is used again, so it must restart at 0, or the header's 25 would be added to the
    // 20 expected here.
    zeroReals = 0;
    for (const auto &[key, value] : map.toObject())
        zeroReals += value.isReal();
    QCOMPARE(zeroReals, 20);
}

void TestOrderRecords::roundTripFixtures_data()
{
    QTest::addColumn<QByteArray>("file");
    // The file name serves as the row name too, and its beginning selects the record type in
    // roundTripFixtures: a new fixture must start with order_entry to be read as an entry, since
    // other names are read as headers.
    for (const char *name : {"order_entry_full_1.json", "order_entry_full_2.json", "order_entry_sparse.json",
                             "order_master_full_1.json", "order_master_full_2.json", "order_master_sparse.json"})
        QTest::newRow(name) << QByteArray(name);
}

// fromJson(toMap(r)) == r, both from the owned map and from its JSON text, and the text parses
// back to the same map.
template<typename R>
static void checkRoundTrip(const R &record)
{
    const json::Value map = record.toMap();
    QCOMPARE(R::fromJson(map), record);
    const std::string text = json::write(map);
    std::string error;
    const auto parsed = json::parse(text, &error);
    // On failure the macro returns from this helper, so parsed is not dereferenced while it is
    // empty.
    QVERIFY2(parsed.has_value(), error.c_str());
    QVERIFY(*parsed == map);
    test::Dom dom;
    QCOMPARE(R::fromJson(dom.parse(text)), record);
}

void TestOrderRecords::roundTripFixtures()
{
    QFETCH(QByteArray, file);
    test::Dom dom;
    const json::Element element = dom.parse(test::fixture(file.constData()));
    if (file.startsWith("order_entry"))
        checkRoundTrip(OrderEntry::fromJson(element));
    else
        checkRoundTrip(OrderMaster::fromJson(element));
}

// Records built locally hold empty date-times and an empty "isServed"; they come back as the
// 1990 default and false, and are otherwise equal.
void TestOrderRecords::roundTripOfBuiltRecords()
{
    OrderEntry entry = OrderEntry::blank();
    entry.mMod1ID = -1;
    // The quotes and the line break have to be escaped in the JSON text and come back unchanged.
    entry.mMod1Name = QStringLiteral("no onions \"please\"\n");
    entry.mQuantity = 3.0;
    entry.mPrice = 1e-7;
    entry.mAmount = -0.5;
    // 999 ms and 321 microseconds make 23:59:59.999321 on a leap day, so rounding up anywhere
    // would carry into 1 March.
    entry.mOpenOrderTime = DateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), Qt::UTC), 321);
    test::Dom dom;
    OrderEntry back = OrderEntry::fromJson(dom.parse(entry.toJsonText()));
    QCOMPARE(back.mPrinter7PrintedTime, defaultDateTime());
    back.mDiscountTime = DateTime(); // the only differences: the dates that were empty
    back.mServedTime = back.mLastEditTime = DateTime();
    // The empty printer dates came back as the default, so they are emptied again before the whole
    // records are compared. mOpenOrderTime is left alone, as it was set and has to survive. A date
    // field added to the entry and left empty by blank needs the same step here.
    for (DateTime *printed : {&back.mPrinter1PrintedTime, &back.mPrinter2PrintedTime, &back.mPrinter3PrintedTime,
                              &back.mPrinter4PrintedTime, &back.mPrinter5PrintedTime, &back.mPrinter6PrintedTime,
                              &back.mPrinter7PrintedTime, &back.mPrinter8PrintedTime, &back.mPrinter9PrintedTime,
                              &back.mPrinter10PrintedTime, &back.mPrinter11PrintedTime, &back.mPrinter12PrintedTime,
                              &back.mPrinter13PrintedTime})
        *printed = DateTime();
    QCOMPARE(back, entry);

    OrderEntry unserved = OrderEntry::on({{"orderEntryId", 1}});
    const OrderEntry read = OrderEntry::fromJson(unserved.toMap());
    QCOMPARE(read.mIsServed, false);
    unserved.mIsServed = false;
    // Both sides pass through fromJson, which fills the empty dates alike. The compare map leaves
    // isServed out, so this equality speaks for the other fields, and the check of read.mIsServed
    // covers the flag.
    QCOMPARE(read.toCompareMap(), OrderEntry::fromJson(unserved.toMap()).toCompareMap());
}

QTEST_GUILESS_MAIN(TestOrderRecords)
#include "tst_order_records.moc"

// The read-only records of the menu, the floor plan and the staff: strict kinds, null against
// missing, the stated defaults, and the kind check of keys that are not kept.
#include "best_seller.h"
#include "best_seller_group.h"
#include "employee.h"
#include "menu_group.h"
#include "menu_item.h"
#include "menu_item_required_modifier.h"
#include "menu_modifier.h"
#include "model_test_support.h"
#include "table_group.h"
#include "table_master.h"

#include <QTest>

using namespace tabivo;

namespace {

// Reads `json` as record `R` and returns the error text, or "" when it reads.
template<typename R>
QString readError(std::string_view json)
{
    test::Dom dom;
    try {
        // The record itself is dropped; only whether reading throws matters. Exceptions other than
        // RecordError are not turned into text and leave this function.
        R::fromJson(dom.parse(json));
        // A null QString compares equal to the empty text that the table uses for a row that
        // reads.
        return QString();
    } catch (const RecordError &error) {
        return QString::fromUtf8(error.what());
    }
}

// Serves the tests that expect success: a RecordError is not caught here and leaves the test
// function.
template<typename R>
R read(std::string_view json)
{
    test::Dom dom;
    return R::fromJson(dom.parse(json));
}

using Reader = QString (*)(std::string_view);

} // namespace

// kindRules() is driven by a table in which each row carries its own reader, so one body serves
// many record types. The other tests read fixtures or short literals and look at the resulting
// fields.
class TestReferenceRecords : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other slots, so the local-time comparison in
    // tableTimesAndFixture() does not hang on the machine's own time zone.
    void initTestCase() { test::pinTimeZone(); }

    void kindRules_data();
    void kindRules();
    void menuItemFixtureReadsEveryKeptField();
    void menuItemDefaultsAndPictures();
    void nullAgainstZero();
    void keyCaseMatters();
    void tableTimesAndFixture();
    void employeeFixture();
    void duplicateKeyKeepsFirstButChecksAll();
    void unknownKeysAreIgnored();
};

// One row per rule: which record, which object, and the error it gives ("" = reads).
void TestReferenceRecords::kindRules_data()
{
    // The function pointer travels as void * and kindRules() casts it back to Reader; both casts
    // must name the same function type, or the call is undefined.
    QTest::addColumn<void *>("reader");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("error");
    auto row = [](const char *name, Reader reader, const char *json, const char *error) {
        QTest::newRow(name) << reinterpret_cast<void *>(reader) << QByteArray(json) << QString(error);
    };
    // Number kinds follow the way the number is written, not its value: 5 is an integer, while 5.0
    // and 5e0 are reals. There is no widening, so a real field refuses 5 and an integer field
    // refuses 1.0.
    row("price 5 is not a real", readError<MenuItem>, R"({"price": 5})", R"("price": expected real, got integer)");
    row("price 5.0 reads", readError<MenuItem>, R"({"price": 5.0})", "");
    row("price 5e0 reads", readError<MenuItem>, R"({"price": 5e0})", "");
    row("price text", readError<MenuItem>, R"({"price": "5.0"})", R"("price": expected real, got text)");
    row("id 1.0 is not an integer", readError<MenuItem>, R"({"menuItemId": 1.0})",
        R"("menuItemId": expected integer, got real)");
    row("id text", readError<MenuItem>, R"({"menuItemId": "1"})", R"("menuItemId": expected integer, got text)");
    // 18446744073709551615 is 2^64 - 1, beyond the signed 64-bit maximum of 9223372036854775807.
    // Its kind is right, so the error speaks of range instead of kind.
    row("id beyond 64 bits", readError<MenuItem>, R"({"menuItemId": 18446744073709551615})",
        R"("menuItemId": integer out of range)");
    row("hideName text true", readError<MenuGroup>, R"({"hideName": "true"})",
        R"("hideName": expected truth value, got text)");
    row("hideName 1", readError<MenuGroup>, R"({"hideName": 1})", R"("hideName": expected truth value, got integer)");
    row("name number", readError<MenuGroup>, R"({"name": 3})", R"("name": expected text, got integer)");
    row("name array", readError<MenuGroup>, R"({"name": ["a"]})", R"("name": expected text, got array)");
    row("name object", readError<MenuGroup>, R"({"name": {}})", R"("name": expected text, got object)");
    row("read-only name1 checked", readError<MenuGroup>, R"({"name1": false})",
        R"("name1": expected text, got truth value)");
    row("read-only storeId checked", readError<MenuGroup>, R"({"storeId": 1.5})",
        R"("storeId": expected integer, got real)");
    row("dropped picture must be text", readError<MenuGroup>, R"({"groupImage": 12})",
        R"("groupImage": expected text, got integer)");
    row("dropped date must be text", readError<MenuModifier>, R"({"editTime": 20210304})",
        R"("editTime": expected text, got integer)");
    row("read-only cost is a real", readError<MenuItem>, R"({"cost": 3})", R"("cost": expected real, got integer)");
    row("read-only isDelete", readError<MenuItem>, R"({"isDelete": "no"})",
        R"("isDelete": expected truth value, got text)");
    row("printer flag number", readError<MenuItem>, R"({"printer12": 0})",
        R"("printer12": expected truth value, got integer)");
    row("picture number", readError<MenuItem>, R"({"largeMenuImage": 0})",
        R"("largeMenuImage": expected text, got integer)");
    // The kind check looks no further than text or not text: content that cannot be decoded is no
    // error. menuItemDefaultsAndPictures() shows what the picture field then holds.
    row("bad picture reads", readError<MenuItem>, R"({"largeMenuImage": "not base64!"})", "");
    row("bad date reads", readError<TableMaster>, R"({"statusTime": "soon"})", "");
    row("status text", readError<TableMaster>, R"({"status": "1"})", R"("status": expected integer, got text)");
    row("read-only lock", readError<TableMaster>, R"({"lock": 0})", R"("lock": expected truth value, got integer)");
    row("access code number", readError<Employee>, R"({"accessCode": 1234})",
        R"("accessCode": expected text, got integer)");
    row("wage rate 12", readError<Employee>, R"({"wageRate": 12})", R"("wageRate": expected real, got integer)");
    row("wage rate 12.0", readError<Employee>, R"({"wageRate": 12.0})", "");
    row("read-only fromTime", readError<Employee>, R"({"fromTime": true})",
        R"("fromTime": expected text, got truth value)");
    row("table group background", readError<TableGroup>, R"({"backgroundColor": "red"})",
        R"("backgroundColor": expected integer, got text)");
    row("loop level text", readError<MenuItemRequiredModifier>, R"({"isLoopLevel": "true"})",
        R"("isLoopLevel": expected truth value, got text)");
    row("required id checked", readError<MenuItemRequiredModifier>, R"({"requiredModifierId": "x"})",
        R"("requiredModifierId": expected integer, got text)");
    row("best seller position", readError<BestSeller>, R"({"position": 1.0})",
        R"("position": expected integer, got real)");
    row("best seller group name", readError<BestSellerGroup>, R"({"name": 1})",
        R"("name": expected text, got integer)");
    // The message names no key here because the record itself has the wrong kind.
    row("not an object", readError<MenuItem>, R"([1, 2])", "expected object, got array");
    // A null is accepted as the value of a field but not in place of the whole record.
    row("null record", readError<Employee>, R"(null)", "expected object, got null");
    row("all null reads", readError<MenuItem>,
        R"({"menuItemId": null, "price": null, "printer1": null, "largeMenuImage": null})", "");
}

void TestReferenceRecords::kindRules()
{
    QFETCH(void *, reader);
    QFETCH(QByteArray, json);
    QFETCH(QString, error);
    QCOMPARE(reinterpret_cast<Reader>(reader)(std::string_view(json.constData(), json.size())), error);
}

void TestReferenceRecords::menuItemFixtureReadsEveryKeptField()
{
    test::Dom dom;
    const MenuItem item = MenuItem::fromJson(dom.parse(test::fixture("menu_item_full.json")));
    QCOMPARE(item.mMenuItemID, 101);
    QCOMPARE(item.mMenuGroupID, 7);
    QCOMPARE(item.mName3, QStringLiteral("グリーンカレー"));
    QCOMPARE(item.mHideName, false);
    QCOMPARE(item.mMenuSubItemOtherName, QStringLiteral("Spicy"));
    QCOMPARE(item.mPosition, 4);
    QCOMPARE(item.mPrice, 12.5);
    // An empty QString and a null one both report isEmpty(), so isNull() is what separates the two
    // fields.
    QVERIFY(!item.mDescription2.isNull() && item.mDescription2.isEmpty());
    QVERIFY(item.mDescription3.isNull());
    QCOMPARE(item.mHideInKiosk, false);
    QCOMPARE(item.mOutOfStock, false);
    QCOMPARE(item.mLargeMenuImage, QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUg=="));
    QCOMPARE(item.mFontColor, Q_INT64_C(4278190080)); // ARGB above 2^31 stays positive
    // As 32 bits this is the same pattern as the font colour above, since 4278190080 - 2^32 =
    // -16777216. The two fields must still hold different numbers, so neither form is folded into
    // the other.
    QCOMPARE(item.mButtonColor, -16777216);
    // The flags are listed in printer order, so array index n stands for printer n + 1; the
    // expected set is printers 1, 3 and 11.
    const bool printers[] = {item.mPrinter1, item.mPrinter2,  item.mPrinter3,  item.mPrinter4,
                             item.mPrinter5, item.mPrinter6,  item.mPrinter7,  item.mPrinter8,
                             item.mPrinter9, item.mPrinter10, item.mPrinter11, item.mPrinter12};
    const bool expected[] = {true, false, true, false, false, false, false, false, false, false, true, false};
    QVERIFY(std::equal(std::begin(printers), std::end(printers), std::begin(expected)));
    QCOMPARE(item.mInactive, false);
}

void TestReferenceRecords::menuItemDefaultsAndPictures()
{
    const MenuItem bare = read<MenuItem>(R"({"menuItemId": 1})");
    // Comparing whole records covers the fields that are not looked at one by one: keys missing
    // from the object must leave their defaults.
    QCOMPARE(bare, MenuItem{.mMenuItemID = 1});
    QVERIFY(!bare.mPrinter1 && !bare.mPrinter6 && !bare.mPrinter7 && !bare.mPrinter12 && !bare.mInactive);
    QVERIFY(!bare.mPrice.has_value());
    QVERIFY(bare.mName.isNull());

    // The text is that of the fixture test's picture with a * put in. QByteArray::fromBase64 skips
    // such characters by default and would still give the picture; here one bad character must
    // empty the field.
    const MenuItem broken = read<MenuItem>(R"({"largeMenuImage": "iVBORw0K*GgoAAAANSUhEUg=="})");
    QVERIFY(broken.mLargeMenuImage.isEmpty());
    const MenuItem empty = read<MenuItem>(R"({"largeMenuImage": "", "inactive": true})");
    QVERIFY(empty.mLargeMenuImage.isEmpty());
    QCOMPARE(empty.mInactive, true);
}

void TestReferenceRecords::nullAgainstZero()
{
    // An empty optional means no value was given, while 0 and false are values in their own right
    // and must not collapse into it.
    QVERIFY(!read<TableMaster>(R"({"exclusiveLock": null})").mExclusiveLock.has_value());
    QCOMPARE(read<TableMaster>(R"({"exclusiveLock": 0})").mExclusiveLock, 0);
    QVERIFY(!read<MenuItemRequiredModifier>(R"({"isLoopLevel": null})").mIsLoopLevel.has_value());
    QCOMPARE(read<MenuItemRequiredModifier>(R"({"isLoopLevel": false})").mIsLoopLevel, false);
    QVERIFY(!read<MenuGroup>(R"({"inactive": null})").mInactive.has_value());
    // QString's == treats null and empty as equal, so QCOMPARE could not tell these two results
    // apart; isNull() can.
    QVERIFY(read<MenuGroup>(R"({"reserved1": null})").mReserved1.isNull());
    QVERIFY(!read<MenuGroup>(R"({"reserved1": ""})").mReserved1.isNull());
}

void TestReferenceRecords::keyCaseMatters()
{
    // BestSeller spells its key bestSellerGroupID. The version ending in Id is an unknown key for
    // it, so the field stays empty without an error, while menuItemID in the same object is read.
    const BestSeller lower = read<BestSeller>(R"({"bestSellerGroupId": 3, "menuItemID": 9})");
    QVERIFY(!lower.mBestSellerGroupID.has_value());
    QCOMPARE(lower.mMenuItemID, 9);
    QCOMPARE(read<BestSeller>(R"({"bestSellerGroupID": 3})").mBestSellerGroupID, 3);
    // The spelling belongs to the record type: BestSellerGroup takes the Id ending that BestSeller
    // passes over.
    QCOMPARE(read<BestSellerGroup>(R"({"bestSellerGroupId": 4, "name": "Top"})").mBestSellerGroupID, 4);
    const MenuItemRequiredModifier link = read<MenuItemRequiredModifier>(
        R"({"requiredModifierId": 1, "menuItemId": 2, "menuModifierId": 3, "requiredLevel": 1, "isLoopLevel": true})");
    QCOMPARE(link.mMenuItemId, 2);
    QCOMPARE(link.mMenuModifierId, 3);
    QCOMPARE(link.mRequiredLevel, 1);
    QCOMPARE(link.mIsLoopLevel, true);
}

void TestReferenceRecords::tableTimesAndFixture()
{
    test::Dom dom;
    const TableMaster table = TableMaster::fromJson(dom.parse(test::fixture("table_master_full.json")));
    QCOMPARE(table.mStatusTime.toQDateTime(), QDateTime(QDate(2021, 3, 4), QTime(18, 30), Qt::LocalTime));
    QVERIFY(!table.mStatusTime.isUtc());
    QCOMPARE(table.mExclusiveLock, 0);
    QCOMPARE(table.mCallStaff, true);
    QCOMPARE(table.mReserved1, QStringLiteral("3"));
    QCOMPARE(table.mReserved2, QStringLiteral("banTable"));
    QCOMPARE(read<TableMaster>(R"({"reserved2": "BanTable"})").mReserved2, QStringLiteral("BanTable"));
    // A missing key, an empty text and a null all end at the same default time, so a caller cannot
    // tell them apart by the field.
    for (const char *json : {R"({})", R"({"statusTime": ""})", R"({"statusTime": null})"})
        QCOMPARE(read<TableMaster>(json).mStatusTime, defaultDateTime());
}

void TestReferenceRecords::employeeFixture()
{
    test::Dom dom;
    const Employee employee = Employee::fromJson(dom.parse(test::fixture("employee_full.json")));
    QCOMPARE(employee.mEmployeeID, 7);
    QCOMPARE(employee.mAccessCode, QStringLiteral("0042")); // text: the leading zero stays
    QCOMPARE(employee.mInactive, false);
    // The order matters as well as the names, since fieldValue() takes a position in this list: 3
    // is mAccessCode and 0 is mEmployeeID.
    QCOMPARE(Employee::fieldNames(),
             QList<QByteArray>({"mEmployeeID", "mFirstName", "mLastName", "mAccessCode", "mInactive"}));
    QCOMPARE(employee.fieldValue(3), QVariant(QStringLiteral("0042")));
    // An id that was never set gives an invalid QVariant, not 0.
    QVERIFY(!Employee{}.fieldValue(0).isValid());
}

// A key given twice keeps its first value, as a lookup by key would, but both values must have
// the right kind.
void TestReferenceRecords::duplicateKeyKeepsFirstButChecksAll()
{
    QCOMPARE(read<MenuGroup>(R"({"position": 1, "position": 2})").mPosition, 1);
    QCOMPARE(readError<MenuGroup>(R"({"position": 1, "position": "2"})"),
             QStringLiteral(R"("position": expected integer, got text)"));
}

void TestReferenceRecords::unknownKeysAreIgnored()
{
    // "Name" is not "name", so its number raises no kind error, and the nested array under "extra"
    // is passed over whole.
    const MenuGroup group = read<MenuGroup>(R"({"extra": [1, {"x": 2}], "menuGroupId": 5, "Name": 3})");
    // Equality with a record holding just the id shows that nothing else was filled in.
    QCOMPARE(group, MenuGroup{.mMenuGroupID = 5});
}

QTEST_GUILESS_MAIN(TestReferenceRecords)
#include "tst_reference_records.moc"

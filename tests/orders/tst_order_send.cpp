// What a send carries (the completed header, the lines with their employee ids) and which cart
// lines a successful send takes out of the cart.
#include "json_dom.h"
#include "order_fixtures.h"
#include "order_send.h"

#include <QTest>

using namespace tabivo;
using namespace tabivo::sending;

// Lets this type travel through QVariant as a test data column, for addColumn and QFETCH. The
// macro has to stand at global scope, ahead of the first use of the type.
Q_DECLARE_METATYPE(QList<tabivo::TableMaster>)
Q_DECLARE_METATYPE(std::optional<qint64>)

using Items = QList<std::pair<qint64, double>>;

namespace {

// The customer count sits in reserved1 as text, so rows can also pass an empty string or a word
// there.
TableMaster table(qint64 id, const char *reserved1)
{
    TableMaster t;
    t.mTableMasterID = id;
    t.mReserved1 = QString::fromUtf8(reserved1);
    return t;
}

// msecs is the offset from 12:00 in the line's open time: 1 gives 12:00:00.001. Different offsets
// keep lines apart, the same offset makes twins.
OrderEntry cartLine(qint64 itemId, double quantity, int msecs)
{
    OrderEntry line = fixtures::line(itemId, quantity);
    line.mOpenOrderTime = QDateTime(QDate(2026, 12, 15), QTime(12, 0).addMSecs(msecs));
    return line;
}

// Reduces a cart to item id and quantity pairs in cart order, so a comparison also checks the
// order. An absent value reads as 0.
Items itemsOf(const QList<OrderEntry> &cart)
{
    Items items;
    for (const OrderEntry &line : cart)
        items << std::pair(line.mMenuItemID.value_or(0), line.mQuantity.value_or(0));
    return items;
}

} // namespace

// Calls prepareSend and removeSentLines directly on hand-built values, with no store or server.
// Each slot ending in _data supplies the rows for the slot of the same name.
class TestOrderSend : public QObject
{
    Q_OBJECT
private slots:
    void employeeIdsAndHeader_data()
    {
        QTest::addColumn<bool>("kiosk");
        QTest::addColumn<qint64>("editor");
        // Both rows send with employee 12; a kiosk must still write 0, while staff write their own
        // id.
        QTest::newRow("kiosk") << true << qint64(0);
        QTest::newRow("staff") << false << qint64(12);
    }
    void employeeIdsAndHeader()
    {
        QFETCH(bool, kiosk);
        QFETCH(qint64, editor);
        OrderMaster header = OrderMaster::blank();
        QList<OrderEntry> cart{cartLine(7, 1, 0), cartLine(8, 2, 1)};
        const QList<TableMaster> tables{table(5, "4")};
        const QDateTime now(QDate(2026, 12, 15), QTime(13, 0));
        // Header and cart are changed in place, which is why the checks below read them after the
        // call. The values are employee 12, amount 11.5, tax 1.05 and table 5.
        const Payload payload = prepareSend(header, cart, {kiosk, 12, 11.5, 1.05, 5, tables, now});
        for (const OrderEntry &line : cart) {
            QCOMPARE(line.mOpenEmployeeID, editor);
            QCOMPARE(line.mLastEditEmployeeID, editor);
        }
        QCOMPARE(header.mLastEditEmployeeID, editor);
        QCOMPARE(header.mOpenEmployeeID, 1); // the blank header's id stays
        QCOMPARE(header.mTableID, 5);
        // The 4 comes from table 5's reserved1 text.
        QCOMPARE(header.mCustomerCount, 4);
        QCOMPARE(header.mTotalEntryAmount, 11.5);
        QCOMPARE(header.mTotalEntryTax1Amount, 1.05);
        QCOMPARE(header.mOpenOrderTime.toQDateTime(), now);
        QCOMPARE(header.mLastEditTime.toQDateTime(), now);
        // Both sides pass through fromJson, so the check compares parsed headers and not the
        // layout of the text.
        QVERIFY(OrderMaster::fromJson(*json::parse(payload.headerText)) == OrderMaster::fromJson(header.toMap()));
        const auto lines = json::parse(payload.linesText);
        QCOMPARE(lines->toArray().size(), size_t(2));
        QVERIFY(OrderEntry::fromJson(lines->toArray().at(1)) == OrderEntry::fromJson(cart.at(1).toMap()));
        // Compared with the cart after the call, when its lines already carry the employee ids.
        QCOMPARE(payload.sentLines, cart);
    }

    // Only a count of exactly 0 is replaced, and only if a single table has the id and its text is
    // a number.
    void customerCountFromTheTable_data()
    {
        QTest::addColumn<std::optional<qint64>>("count");
        QTest::addColumn<QList<TableMaster>>("tables");
        QTest::addColumn<std::optional<qint64>>("sent");
        QTest::newRow("0 takes the table's 4")
            << std::optional<qint64>(0) << QList<TableMaster>{table(5, "4")} << std::optional<qint64>(4);
        QTest::newRow("empty reserved1 leaves 0")
            << std::optional<qint64>(0) << QList<TableMaster>{table(5, "")} << std::optional<qint64>(0);
        QTest::newRow("text that is no number leaves 0")
            << std::optional<qint64>(0) << QList<TableMaster>{table(5, "four")} << std::optional<qint64>(0);
        // With two matches neither 4 nor 6 is picked.
        QTest::newRow("two tables with the id leave 0")
            << std::optional<qint64>(0) << QList<TableMaster>{table(5, "4"), table(5, "6")} << std::optional<qint64>(0);
        // The send is for table 5, but the list holds only table 6.
        QTest::newRow("no table leaves 0")
            << std::optional<qint64>(0) << QList<TableMaster>{table(6, "4")} << std::optional<qint64>(0);
        QTest::newRow("an entered count stays")
            << std::optional<qint64>(2) << QList<TableMaster>{table(5, "4")} << std::optional<qint64>(2);
        // Absent is not the same as 0: nothing is filled in.
        QTest::newRow("an absent count stays absent")
            << std::optional<qint64>() << QList<TableMaster>{table(5, "4")} << std::optional<qint64>();
    }
    void customerCountFromTheTable()
    {
        QFETCH(std::optional<qint64>, count);
        QFETCH(QList<TableMaster>, tables);
        QFETCH(std::optional<qint64>, sent);
        OrderMaster header = OrderMaster::blank();
        header.mCustomerCount = count;
        // An empty cart is enough, since only the header is checked.
        QList<OrderEntry> cart;
        prepareSend(header, cart, {false, 1, 0.0, 0.0, 5, tables, QDateTime::currentDateTime()});
        QCOMPARE(header.mCustomerCount, sent);
    }

    void anOpenTimeAlreadySetIsKept()
    {
        OrderMaster header = OrderMaster::blank();
        const QDateTime opened(QDate(2026, 12, 15), QTime(11, 0));
        header.mOpenOrderTime = opened;
        // The blank header carries employee 1, which would be kept; clearing it shows that an
        // absent id is filled with the sender's 12.
        header.mOpenEmployeeID.reset();
        QList<OrderEntry> cart;
        prepareSend(header, cart, {false, 12, 0.0, 0.0, 5, {}, QDateTime::currentDateTime()});
        QCOMPARE(header.mOpenOrderTime.toQDateTime(), opened);
        QCOMPARE(header.mOpenEmployeeID, 12);
    }

    void removeSentLines_data()
    {
        QTest::addColumn<QList<OrderEntry>>("sent");
        QTest::addColumn<QList<OrderEntry>>("cart");
        QTest::addColumn<Items>("left");
        const OrderEntry a = cartLine(7, 1, 0), b = cartLine(8, 2, 1), c = cartLine(9, 1, 2);
        OrderEntry stamped = a;
        // An order id set after the send must not stop the line from matching its sent copy.
        stamped.mOrderID = 57;
        OrderEntry grown = b;
        grown.mQuantity = 5.0;
        OrderEntry twin = a; // same item, entered in the same millisecond
        QTest::newRow("all sent") << QList<OrderEntry>{a, b} << QList<OrderEntry>{a, b} << Items{};
        QTest::newRow("added since stays") << QList<OrderEntry>{a, b} << QList<OrderEntry>{a, b, c} << Items{{9, 1.0}};
        QTest::newRow("stamped with the order id still goes")
            << QList<OrderEntry>{a} << QList<OrderEntry>{stamped} << Items{};
        // 5 in the cart less 2 sent leaves 3.
        QTest::newRow("grown since: the added quantity stays")
            << QList<OrderEntry>{b} << QList<OrderEntry>{grown} << Items{{8, 3.0}};
        // Sent lines no longer in the cart are passed over.
        QTest::newRow("cart cleared meanwhile") << QList<OrderEntry>{a, b} << QList<OrderEntry>{} << Items{};
        // Each sent line takes out at most one cart line, so an equal second line survives.
        QTest::newRow("one sent, its twin stays")
            << QList<OrderEntry>{a} << QList<OrderEntry>{a, twin} << Items{{7, 1.0}};
    }
    void removeSentLines()
    {
        QFETCH(QList<OrderEntry>, sent);
        QFETCH(QList<OrderEntry>, cart);
        QFETCH(Items, left);
        // The menu supplies the price for recomputing a line that is only partly removed.
        const QList<MenuItem> menu{fixtures::item(7, 1.0), fixtures::item(8, 2.5), fixtures::item(9, 3.0)};
        tabivo::sending::removeSentLines(cart, sent, menu);
        QCOMPARE(itemsOf(cart), left);
        // Only the grown row leaves item 8 first: 3 left at 2.5 makes 7.5.
        if (!cart.isEmpty() && cart.first().mMenuItemID == 8)
            QCOMPARE(cart.first().mAmount, 7.5); // recomputed for the quantity left
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include after it is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestOrderSend)
#include "tst_order_send.moc"

// A kitchen viewer against the demo POS server over loopback: serving entries reaches the server
// with the maps taken before the change, and the server's following push serves them here too.
#include "demo_peer.h"
#include "store_fixture.h"
#include "test_main.h"

#include "order_entry.h"

#include <QTest>

using namespace hublink;
using tabivo::OrderEntry;

namespace {

const OrderEntry *findEntry(const QList<OrderEntry> &entries, qint64 entryId)
{
    for (const OrderEntry &entry : entries) {
        if (entry.mOrderEntryID == entryId)
            return &entry;
    }
    return nullptr;
}

bool servedIn(const QList<OrderEntry> &entries, qint64 entryId)
{
    const OrderEntry *entry = findEntry(entries, entryId);
    return entry && entry->mIsServed == true;
}

qsizetype kitchenIndexOf(const Vantro15Store &store, qint64 orderId)
{
    const QList<tabivo::OrderMaster> &orders = store.kitchenOrders();
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (orders[i].mOrderID == orderId)
            return i;
    }
    return -1;
}

} // namespace

class TestKitchenDemo : public QObject
{
    Q_OBJECT
private slots:
    void servingTwoEntriesReachesTheServerAndComesBackServed()
    {
        DemoPeer peer;
        StoreFixture fixture(serverMember(peer.address()) + R"(,"appType":1)");
        Vantro15Store &store = *fixture.store;
        for (int printer = 0; printer < 12; ++printer)
            store.setPrintSetting(printer, true);
        store.mainStartTask();
        // The sample restaurant's order 1002 (table 17) has four unserved kitchen entries.
        QTRY_VERIFY_WITH_TIMEOUT(findEntry(store.kitchenOrderDetails(), 5005) != nullptr, 20000);
        const QList<OrderEntry> chosen{*findEntry(store.kitchenOrderDetails(), 5004),
                                       *findEntry(store.kitchenOrderDetails(), 5005)};
        QVERIFY(!servedIn(chosen, 5004) && !servedIn(chosen, 5005));

        store.setServeOrder(chosen, true);
        QVERIFY(servedIn(store.kitchenOrderDetails(), 5004)); // at once, before any answer
        QVERIFY(servedIn(store.kitchenOrderDetails(), 5005));

        QStringList serveCalls;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                serveCalls.clear();
                for (const QString &args : peer.invokedArguments(0)) {
                    if (args.contains(QStringLiteral("\"orderEntryId\\\":5004")))
                        serveCalls << args;
                }
                return !serveCalls.isEmpty();
            }(),
            5000);
        QCOMPARE(serveCalls.size(), 1);
        const auto args = json::parse(serveCalls.first().toStdString());
        QVERIFY(args && args->toArray().size() == 2);
        QCOMPARE(args->toArray()[1], json::Value(true));
        const auto maps = json::parse(args->toArray()[0].toString());
        QCOMPARE(maps->toArray().size(), size_t(2));
        for (const json::Value &map : maps->toArray())
            QCOMPARE(*map.find("isServed"), json::Value(false)); // as they were before the change

        // The server's push of the order serves them in the order list and the kitchen list.
        QTRY_VERIFY_WITH_TIMEOUT(servedIn(store.orderEntries(), 5004) && servedIn(store.orderEntries(), 5005), 5000);
        QVERIFY(servedIn(store.kitchenOrderDetails(), 5004));
        QVERIFY(servedIn(store.kitchenOrderDetails(), 5005));
        QVERIFY(!servedIn(store.kitchenOrderDetails(), 5006));
    }

    // A cook checked table 17's order; a waiter then serves one of its dishes from a staff
    // device. The server pushes the order again with that dish served and its times moved: the
    // kitchen's work did not change, so the tile keeps its checked mark and raises no alert.
    void aDishServedFromAStaffDeviceKeepsTheCheckedMark()
    {
        DemoPeer peer;
        StoreFixture kitchen(serverMember(peer.address()) + R"(,"appType":1)");
        Vantro15Store &viewer = *kitchen.store;
        for (int printer = 0; printer < 12; ++printer)
            viewer.setPrintSetting(printer, true);
        viewer.mainStartTask();
        QTRY_VERIFY_WITH_TIMEOUT(kitchenIndexOf(viewer, 1002) >= 0 && findEntry(viewer.kitchenOrderDetails(), 5004),
                                 20000);
        viewer.orderChecked(int(kitchenIndexOf(viewer, 1002)));
        QCOMPARE(viewer.kitchenOrders()[kitchenIndexOf(viewer, 1002)].mIsPrinted, std::optional<bool>(true));

        StoreFixture staff(serverMember(peer.address()) + R"(,"appType":2)");
        Vantro15Store &waiter = *staff.store;
        waiter.mainStartTask();
        QTRY_VERIFY_WITH_TIMEOUT(findEntry(waiter.orderEntries(), 5004) != nullptr, 20000);
        waiter.setServeOrder({*findEntry(waiter.orderEntries(), 5004)}, true);

        QTRY_VERIFY_WITH_TIMEOUT(servedIn(viewer.kitchenOrderDetails(), 5004), 5000);
        const qsizetype tile = kitchenIndexOf(viewer, 1002);
        QVERIFY(tile >= 0);
        QCOMPARE(viewer.kitchenOrders()[tile].mIsPrinted, std::optional<bool>(true));
        QVERIFY(!viewer.bShowOrderChange());
    }
};

TABIVO_TEST_GUILESS_MAIN(TestKitchenDemo)
#include "tst_kitchen_demo.moc"

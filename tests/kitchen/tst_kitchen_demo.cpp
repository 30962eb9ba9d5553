// A kitchen viewer against the demo POS server over loopback: serving entries reaches the server
// with the maps taken before the change, and the server's following push serves them here too.
#include "demo_peer.h"
#include "store_harness.h"
#include "test_main.h"

#include "order_entry.h"

#include <QTest>

using namespace testsupport;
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

} // namespace

class TestKitchenDemo : public QObject
{
    Q_OBJECT
private slots:
    void servingTwoEntriesReachesTheServerAndComesBackServed()
    {
        DemoPeer peer;
        StoreHarness fixture(StoreOptions::ownStart(serverMember(peer.address()) + R"(,"appType":1)"));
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
};

TABIVO_TEST_GUILESS_MAIN(TestKitchenDemo)
#include "tst_kitchen_demo.moc"

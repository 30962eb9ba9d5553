// The demo POS keeps its state in a file across restarts: a server started on the file goes on
// with the open orders, tables and identifiers of the one before; changes through the hub methods
// and the control interface reach the file; a file that is not a saved state stops the start and
// stays as it was.
#include "recording_hub.h"

#include <admin_api.h>
#include <demo_server.h>
#include <order_entry.h>
#include <order_master.h>
#include <record_fields.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tabivo;
using namespace tabivo::posdemo;

namespace {

RestaurantData sample()
{
    QString error;
    std::optional<RestaurantData> data = loadRestaurant(defaultDataFile(), &error);
    if (!data)
        qFatal("sample restaurant: %s", qPrintable(error));
    return std::move(*data);
}

// Arguments for sendOrder that open a new order: the orderId of 0 asks for a fresh number. Header
// and lines are both passed as JSON text, with one line of quantity 1.0 and amount 12.5.
json::Array newOrderArgs(std::int64_t tableId, std::int64_t menuItemId)
{
    json::Value header = OrderMaster::blank().toMap();
    setField(header, "orderId", 0);
    setField(header, "tableId", tableId);
    setField(header, "customerCount", 2);
    json::Value line = OrderEntry::blank().toMap();
    setField(line, "menuItemId", menuItemId);
    setField(line, "menuItemName", "Dish " + std::to_string(menuItemId));
    setField(line, "quantity", 1.0);
    setField(line, "amount", 12.5);
    return {json::write(header), json::write(json::Value(json::Array{line}))};
}

// Returns the raw bytes, so that a file can be compared exactly with what was written; a file that
// cannot be opened gives an empty array.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The open orders and entries as the control interface shows them, to compare two servers.
std::string ordersOf(DemoServer &server)
{
    // Writing both lists to one text makes two servers comparable after the first is gone, and any
    // difference in content or order shows.
    const RestaurantData &data = server.state().data();
    return json::write(json::Array{json::Value(data.orderHeaders), json::Value(data.orderEntries)});
}

constexpr std::int64_t freeTable = 5; // free in the sample restaurant
constexpr std::int64_t busyTable = 2; // holds sample order 1001

} // namespace

// All tests share one temporary folder and one file name in it, so they depend on init() to clear
// the file between them. The folder is removed with the fixture.
class StateFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("pos-state.json")); }

private slots:
    // Runs before each test and each data row, so keepStateIn finds no file unless the test itself
    // writes one. Removing a file that does not exist merely returns false.
    void init() { QFile::remove(path()); }

    void restartedServerGoesOnWhereTheLastStopped()
    {
        std::string ordersBefore;
        PosState::Counters countersBefore;
        {
            // The inner scope ends the first server before the second one starts, as in a real
            // restart; only the two values declared outside survive for the comparison.
            DemoServer first(sample());
            QString error;
            QVERIFY2(first.keepStateIn(path(), &error), qPrintable(error));
            // With no file there yet, keepStateIn must write one right away instead of waiting for
            // the first change.
            QVERIFY(QFile::exists(path()));
            first.methods().invoke(QStringLiteral("waiter"), QStringLiteral("sendOrder"), newOrderArgs(freeTable, 203));
            first.methods().settleTableAtCounter(busyTable); // its order number must not come back
            first.state().setKitchenClosed(true);
            // The kitchen flag was set directly on the state, not through a hub method or control
            // request, so the save is asked for explicitly.
            first.saveState();
            ordersBefore = ordersOf(first);
            countersBefore = first.state().counters();
        }
        // Starts from the unchanged sample, where table 5 is free and table 2 is busy. The checks
        // below expect the reverse, so they pass only if the file wins over the data handed in.
        DemoServer second(sample());
        QString error;
        QVERIFY2(second.keepStateIn(path(), &error), qPrintable(error));
        QCOMPARE(ordersOf(second), ordersBefore);
        QCOMPARE(intField(*second.state().table(freeTable), "status", 0), 1);
        QCOMPARE(intField(*second.state().table(busyTable), "status", 0), 0);
        QVERIFY(second.state().kitchenClosed());
        // The counters have to be stored by themselves: with order 1001 settled, the open orders
        // no longer show every number that was given out.
        QCOMPARE(second.state().counters().nextOrderId, countersBefore.nextOrderId);
        QCOMPARE(second.state().counters().nextOrderNumber, countersBefore.nextOrderNumber);
        QCOMPARE(second.state().counters().nextEntryId, countersBefore.nextEntryId);
    }

    void controlRequestReachesTheFile()
    {
        DemoServer server(sample());
        QString error;
        QVERIFY2(server.keepStateIn(path(), &error), qPrintable(error));
        AdminApi api(server);
        const AdminReply reply =
            api.handle(QStringLiteral("POST"), QStringLiteral("/closeTable"), json::Object{{"tableId", busyTable}});
        QCOMPARE(reply.status, 200);
        // Reads the file through a separate StateFile while the server still runs. No saveState is
        // called here, so the request must have written the change itself by the time it was
        // answered.
        std::optional<SavedState> saved = StateFile(path()).load(&error);
        QVERIFY2(saved, qPrintable(error));
        // Rebuilds a state from the file alone, so what is checked is what a restarted server
        // would see.
        const PosState reread = restoredState(std::move(*saved));
        QVERIFY(reread.openOrderIdsOfTable(busyTable).empty());
    }

    // Each row has the file's text and a word the error must contain. The rows go from text that
    // does not parse, through an object that lacks a part, to a part of the wrong kind.
    void fileThatIsNoSavedStateStopsTheStartUntouched_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray("{\"tables\": [") << "not a JSON object";
        QTest::newRow("empty") << QByteArray("") << "not a JSON object";
        QTest::newRow("no store setting") << QByteArray("{\"tables\": []}") << "storeSetting";
        // The parts before the tables are given in valid form, so that the complaint is about the
        // tables and not about something missing earlier.
        QTest::newRow("tables not a list")
            << QByteArray("{\"storeSetting\": {}, \"employees\": [], \"tableGroups\": [], \"tables\": 5}") << "tables";
    }

    void fileThatIsNoSavedStateStopsTheStartUntouched()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, reason);
        {
            // The scope closes the file, which flushes it to disk before the server reads it.
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        DemoServer server(sample());
        QString error;
        QVERIFY(!server.keepStateIn(path(), &error));
        // The message must name the file as well as the reason, so that whoever starts the server
        // knows which file to look at.
        QVERIFY2(error.contains(path()) && error.contains(reason), qPrintable(error));
        // A refused file may hold the only copy of someone's orders, so it must not be overwritten
        // with the sample: its bytes are compared one for one.
        QCOMPARE(contents(path()), text);
    }

    // The folder does not exist, so the file can be neither read nor created. keepStateIn has to
    // report this at once, not at the first change, when orders would already be at stake.
    void unwritablePlaceIsRefusedAtStart()
    {
        DemoServer server(sample());
        QString error;
        const QString nowhere = dir.filePath(QStringLiteral("no-such-folder/pos-state.json"));
        QVERIFY(!server.keepStateIn(nowhere, &error));
        QVERIFY2(error.contains(QStringLiteral("cannot write state file")), qPrintable(error));
    }
};

QTEST_MAIN(StateFileTest)
#include "tst_state_file.moc"

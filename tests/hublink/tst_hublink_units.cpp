// The hub link and the list handlers without a server: the stored address, the device's subnet,
// the store-setting text, and each handler fed JSON argument arrays as the hub delivers them.
#include "device_address.h"
#include "restart_backoff.h"
#include "store_harness.h"
#include "store_setting_text.h"
#include "test_main.h"

#include <json_dom.h>

#include <QSignalSpy>

using namespace testsupport;
using tabivo::App_type;

// Runs the reconnect back-off, the stored server address, the device's subnet and the push
// handlers on fixed inputs and compares what the store ends up holding. Qt Test calls each private
// slot, and a slot whose name has a _data partner runs once per row of that partner's table. The
// back-off, subnet and setting-text tests call their functions directly. The others build a fresh
// StoreHarness, so preferences, console lines and lists do not carry over between rows. Within one
// test the pushes build on each other, so their order matters.
class TestHubLinkUnits : public QObject
{
    Q_OBJECT
private slots:
    // The waits before reconnection attempts. Events: 'c' a close after a short connection,
    // 'C' a close after one that stayed up, 'f' a failed start.
    void restartBackoff_data()
    {
        QTest::addColumn<QString>("events");
        // A random value of 0.0 gives the full wait and one just under 1 the shortest, four fifths
        // of it: 3000 ms becomes 2400 ms and 30000 ms becomes 24000 ms.
        QTest::addColumn<double>("random");
        QTest::addColumn<QList<int>>("waitsMs");
        // The first close is retried at once. After that the wait starts at 3 s and doubles until
        // the 30 s cap, which replaces what would be 48 s.
        QTest::newRow("server closes every connection at once")
            << "ccccccccc" << 0.0 << QList<int>{0, 3000, 6000, 12000, 24000, 30000, 30000, 30000, 30000};
        QTest::newRow("shortened by at most a fifth")
            << "cccccc" << 0.999999 << QList<int>{0, 2400, 4800, 9600, 19200, 24000};
        // A POS restarting: nothing answers for a while, and the device must be back soon after.
        // Ten failed starts in a row keep the first wait, then the waits grow as after closes.
        const QList<int> tenQuickTries(10, 3000);
        // Fifteen events need fifteen waits: 0 for the close, ten of 3000 ms, then four that grow
        // to the cap.
        const QString closeThenAway = QString(u'c') + QString(14, u'f');
        QTest::newRow("server away: close, then failed starts")
            << closeThenAway << 0.0 << QList<int>{0} + tenQuickTries + QList<int>{6000, 12000, 24000, 30000};
        QTest::newRow("failed starts from the beginning")
            << QString(12, u'f') << 0.0 << tenQuickTries + QList<int>{6000, 12000};
        // Two failed starts both wait 2400 ms, because the first ten failures do not lengthen the
        // step; two quick closes would have given 2400 and 4800 ms.
        QTest::newRow("failed starts shortened by at most a fifth") << "cff" << 0.999999 << QList<int>{0, 2400, 2400};
        // The stable connection's close gets 0 again, and the quick closes after it climb from
        // 3000 ms as if the first three had not happened.
        QTest::newRow("a connection that stayed up starts over")
            << "cccCcc" << 0.0 << QList<int>{0, 3000, 6000, 0, 3000, 6000};
        QTest::newRow("a failed start after a stable connection") << "Cf" << 0.0 << QList<int>{0, 3000};
    }
    // Plays one row's events through a single RestartBackoff, so each wait depends on the events
    // before it, and compares the whole sequence at once.
    void restartBackoff()
    {
        QFETCH(QString, events);
        QFETCH(double, random);
        QFETCH(QList<int>, waitsMs);
        // The random source is passed in, so a fixed value makes the shortening exact and the
        // waits can be compared to the millisecond.
        tabivo::RestartBackoff backoff([random] { return random; });
        std::chrono::milliseconds now{100000};
        QList<int> waits;
        for (const QChar event : events) {
            // A failed start has no connection to report, so it asks for its wait without
            // noteConnected() and without moving the time.
            if (event == u'f') {
                waits << int(backoff.afterFailedStart().count());
                continue;
            }
            backoff.noteConnected(now);
            // 'C' lasts exactly kStableUptime, so the limit itself already counts as having stayed
            // up. The 500 ms of 'c' count as a quick failure.
            now += event == u'C' ? tabivo::RestartBackoff::kStableUptime : std::chrono::milliseconds(500);
            waits << int(backoff.afterClose(now).count());
        }
        QCOMPARE(waits, waitsMs);
    }

    // Two different defaults are expected: the loopback address when nothing or an empty text is
    // stored, and another one when the stored value cannot be used. The address end is 222 in both
    // cases, whatever the default address ends in.
    void storedServerAddress_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("serverIp");
        QTest::addColumn<QVariant>("serverIpEnd");
        QTest::addColumn<QString>("url");
        // A plain literal fills a QString column, while the QByteArray and QVariant columns need
        // values of exactly their own type, hence the explicit constructors.
        QTest::newRow("none") << QByteArray() << "127.0.0.1:8090" << QVariant(qint64(222))
                              << "http://127.0.0.1:8090/core/vantro";
        QTest::newRow("empty") << QByteArray("\"server\":\"\"") << "127.0.0.1:8090" << QVariant(qint64(222))
                               << "http://127.0.0.1:8090/core/vantro";
        QTest::newRow("address") << QByteArray("\"server\":\"10.0.0.7:9000\"") << "10.0.0.7:9000" << QVariant(qint64(7))
                                 << "http://10.0.0.7:9000/core/vantro";
        // A host name has no numeric last part, so the address end is an invalid QVariant rather
        // than 222, and the name is still used in the URL.
        QTest::newRow("host name") << QByteArray("\"server\":\"myhost:8090\"") << "myhost:8090" << QVariant()
                                   << "http://myhost:8090/core/vantro";
        QTest::newRow("no port") << QByteArray("\"server\":\"10.0.0.7\"") << "192.168.15.254:8090"
                                 << QVariant(qint64(222)) << "http://192.168.15.254:8090/core/vantro";
        // There is a dot and a colon, but the dot comes after the colon, so the text is refused
        // just like one without a port.
        QTest::newRow("port before dot") << QByteArray("\"server\":\"host:80.5\"") << "192.168.15.254:8090"
                                         << QVariant(qint64(222)) << "http://192.168.15.254:8090/core/vantro";
        QTest::newRow("wrong type") << QByteArray("\"server\":8090") << "192.168.15.254:8090" << QVariant(qint64(222))
                                    << "http://192.168.15.254:8090/core/vantro";
    }
    // getServerIp() reads the stored member and sets the address, its end and the URL together, so
    // all three are checked after the one call.
    void storedServerAddress()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, serverIp);
        QFETCH(QVariant, serverIpEnd);
        QFETCH(QString, url);
        StoreHarness fixture(StoreOptions::ownStart(stored));
        fixture.store->getServerIp();
        QCOMPARE(fixture.store->serverIp(), serverIp);
        QCOMPARE(fixture.store->qml_serverIpEnd(), serverIpEnd);
        QCOMPARE(fixture.store->connectionUrl(), url);
        // Only a readable address is announced.
        const bool printed = fixture.console.lines.contains(QStringLiteral("getServerUp====>") + serverIp);
        // The rows with nothing stored expect the line too, with the loopback default. The rows
        // that fell back on a refused value are told apart by that default's address.
        QCOMPARE(printed, !serverIp.startsWith(QLatin1String("192.168.15.254")));
    }

    // changeServerIp() sets the address the store uses, and setServerIp() then saves that address
    // under "server". The whole console is compared, so any further line from either call fails
    // the test.
    void setServerIpPersists()
    {
        StoreHarness fixture(StoreOptions::ownStart(""));
        fixture.store->changeServerIp(QStringLiteral("10.1.2.3:8090"));
        fixture.store->setServerIp();
        QCOMPARE(fixture.console.lines, QStringList{"setServerIp====>10.1.2.3:8090"});
        QCOMPARE(fixture.store->preferences().readText(QStringLiteral("server")), QStringLiteral("10.1.2.3:8090"));
    }

    void subnetOfAddress_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("subnet");
        QTest::newRow("private") << "192.168.1.23"
                                 << "192.168.1";
        QTest::newRow("ten") << "10.0.0.7"
                             << "10.0.0";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("ipv6") << "fe80::1"
                              << "";
        // Four parts separated by dots are not enough: they must also be numbers, otherwise the
        // subnet is empty.
        QTest::newRow("not an address") << "a.b.c.d"
                                        << "";
    }
    void subnetOfAddress()
    {
        QFETCH(QString, ip);
        QFETCH(QString, subnet);
        QCOMPARE(tabivo::subnetOf(ip), subnet);
    }

    // The result depends on the machine running the test, so both outcomes are accepted. Without a
    // network address getIp() answers loopback while ip() stays empty, and the subnet is then
    // empty as well.
    void getIpFillsDeviceAddress()
    {
        StoreHarness fixture(StoreOptions::ownStart(""));
        const QString answer = fixture.store->getIp();
        const QString ip = fixture.store->ip();
        QCOMPARE(answer, ip.isEmpty() ? QStringLiteral("127.0.0.1") : ip);
        QCOMPARE(fixture.store->subnetIp(), tabivo::subnetOf(ip));
        // Two dots mean three parts, the address without its last one.
        if (!ip.isEmpty())
            QCOMPARE(fixture.store->subnetIp().count(QLatin1Char('.')), 2);
    }

    void storeSettingText_data()
    {
        QTest::addColumn<int>("partCount");
        QTest::addColumn<bool>("hasPrinters");
        QTest::newRow("26 parts") << 26 << false;
        QTest::newRow("34 parts") << 34 << true;
        QTest::newRow("125 parts") << 125 << true;
    }
    // Each part is named after its index, so a result such as p18 shows which position it was
    // taken from.
    void storeSettingText()
    {
        QFETCH(int, partCount);
        QFETCH(bool, hasPrinters);
        QStringList parts;
        for (int i = 0; i < partCount; ++i)
            parts << QStringLiteral("p%1").arg(i);
        // Part 25 is the customer-count switch. It is the last index of the 26-part row, so a row
        // with fewer parts could not be set up this way.
        parts[25] = QStringLiteral("1");
        const tabivo::StoreSettingParts result = tabivo::splitStoreSetting(parts.join('|'));
        QCOMPARE(result.languageNames, (QStringList{"p18", "p19", "p20", "p21"}));
        QVERIFY(result.useCustomerCount);
        QCOMPARE(result.printNames.has_value(), hasPrinters);
        QCOMPARE(result.prefixModifier.last(), QStringLiteral("All"));
        // "All" always closes the list: alone without printers, or after six texts when the
        // setting is long enough to have them.
        QCOMPARE(result.prefixModifier.size(), hasPrinters ? 7 : 1);
        if (hasPrinters) {
            QCOMPARE(result.printNames->size(), 12);
            // Parts beyond the end are empty texts.
            QCOMPARE(result.printNames->first(), partCount > 90 ? QStringLiteral("p90") : QString());
            // With 125 parts the indexes end at 124, so part 119 exists. With 34 parts it does
            // not, and the entry is there but empty.
            QCOMPARE(result.prefixModifier.first(), partCount > 119 ? QStringLiteral("p119") : QString());
        }
    }

    // The groups arrive out of position order with a null among them, and each expected list is
    // sorted by position. Group 2 is inactive and appears in no row.
    void menuGroupLoad_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<QByteArray>("tables");
        QTest::addColumn<QByteArray>("groups");
        QTest::addColumn<QList<qint64>>("expected");
        const QByteArray groups = R"([[
            {"menuGroupId":5,"name":"E","position":4,"reserved1":"counterOnly"},
            {"menuGroupId":1,"name":"A","position":0},
            null,
            {"menuGroupId":3,"name":"C","position":2,"reserved1":"banItem"},
            {"menuGroupId":4,"name":"D","position":3,"hideName":true,"reserved1":"kitchenGroup"},
            {"menuGroupId":2,"name":"B","position":1,"inactive":true}]])";
        const QByteArray bannedTable = R"([[{"tableMasterId":7,"status":1,"reserved2":"banTable"}]])";
        // Staff do not see group 4 because its name is hidden. The ban on table 7 does not affect
        // them, so group 3 stays.
        QTest::newRow("staff") << QByteArray() << bannedTable << groups << QList<qint64>{1, 3, 5};
        // A kiosk leaves out the counter-only group 5 but shows group 4. Its own table 7 is marked
        // banTable, so the banItem group 3 goes too.
        QTest::newRow("kiosk at banned table")
            << QByteArray("\"appType\":0,\"kioskTable\":7") << bannedTable << groups << QList<qint64>{1, 4};
        // Table 8 is not in the pushed list, so no ban applies and group 3 comes back.
        QTest::newRow("kiosk, table unknown")
            << QByteArray("\"appType\":0,\"kioskTable\":8") << bannedTable << groups << QList<qint64>{1, 3, 4};
        QTest::newRow("kitchen viewer") << QByteArray("\"appType\":1") << bannedTable << groups
                                        << QList<qint64>{1, 3, 5};
    }
    void menuGroupLoad()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(QByteArray, tables);
        QFETCH(QByteArray, groups);
        QFETCH(QList<qint64>, expected);
        StoreHarness fixture(StoreOptions::ownStart(preferences, HubClock::Held));
        Vantro15Store &store = *fixture.store;
        // The app type is read from the preferences and the tables are pushed before the groups,
        // so both are known when the group list is filtered.
        store.getAppType();
        fixture.push("getTables", tables.constData());
        fixture.push("groupItemList", groups.constData());
        QList<qint64> ids;
        for (const tabivo::MenuGroup &group : store.menuGroups())
            ids << *group.mMenuGroupID;
        QCOMPARE(ids, expected);
        // With no earlier selection, the first group left after filtering and sorting becomes the
        // selected one.
        QCOMPARE(store.selectMenuGroupId(), std::optional<qint64>(expected.first()));
        QCOMPARE(fixture.console.count("listen_getMenuGroup........done"), 1);
    }

    void menuGroupLoadKeepsWhatItCannotReplace()
    {
        StoreHarness fixture(StoreOptions::ownStart("", HubClock::Held));
        Vantro15Store &store = *fixture.store;
        store.getAppType();
        fixture.push("groupItemList", R"([[{"menuGroupId":9,"position":1},{"menuGroupId":8,"position":0}]])");
        QCOMPARE(store.selectMenuGroupId(), std::optional<qint64>(8));
        // A later load keeps a valid selection, an empty load keeps everything.
        fixture.push("groupItemList", R"([[{"menuGroupId":7,"position":0}]])");
        // Group 8 stays selected although the list now holds just group 7: a selection that is
        // already set is not moved by a load.
        QCOMPARE(store.selectMenuGroupId(), std::optional<qint64>(8));
        // The spy is created after the two loads that do change the list, so a count of 0 speaks
        // for the empty push alone.
        QSignalSpy changes(&store, &Vantro15Store::menuGroupsChanged);
        fixture.push("groupItemList", "[[]]");
        QCOMPARE(store.menuGroups().size(), 1);
        QCOMPARE(changes.count(), 0);
        // A record that fails to read ends the handler; the failure goes to the hub client.
        QVERIFY_THROWS_EXCEPTION(tabivo::RecordError,
                                 fixture.push("groupItemList", R"([[{"menuGroupId":1},{"menuGroupId":"2"}]])"));
        // Group 1 was readable but is not taken over: the old list is replaced once every record
        // has been read, so a failure halfway leaves group 7 in place.
        QCOMPARE(store.menuGroups().first().mMenuGroupID, std::optional<qint64>(7));
    }

    // Each list treats a bad record in its own way, so a change to one handler must not be copied
    // to the others without checking the rule here.
    void listReadingRules()
    {
        StoreHarness fixture(StoreOptions::ownStart("", HubClock::Held));
        Vantro15Store &store = *fixture.store;
        // Staff: a bad record is skipped with its line.
        fixture.push("employeeList",
                     R"([[{"employeeId":1,"firstName":"A"},{"employeeId":"2"},null,{"employeeId":3}]])");
        // Employees 1 and 3 remain. The null is passed over without a line, so the single error
        // belongs to the record with the text id.
        QCOMPARE(store.employeeList().size(), 2);
        QCOMPARE(fixture.console.count("****** listen_getEmployee ERROR"), 1);
        // Tables: reading stops at a bad record.
        fixture.push(
            "getTables",
            R"([[{"tableMasterId":1},{"tableMasterId":2},{"tableMasterId":3,"status":"1"},{"tableMasterId":4}]])");
        // Tables 1 and 2 are kept. Table 4 is readable but comes after the bad record, so it is
        // not reached.
        QCOMPARE(store.tableMasters().size(), 2);
        QCOMPARE(fixture.console.count("****** listen_getTables ERROR"), 1);
        // Best sellers: one bad record and the whole push is ignored.
        fixture.push("bestSeller", R"([[{"bestSellerGroupID":1,"menuItemID":4}]])");
        fixture.push("bestSeller", R"([[{"bestSellerGroupID":1,"menuItemID":5},{"menuItemID":true}]])");
        QCOMPARE(store.bestSeller().size(), 1);
        // Item 4 from the first push is still there; item 5 was readable but was dropped together
        // with its bad neighbour.
        QCOMPARE(store.bestSeller().first().mMenuItemID, std::optional<qint64>(4));
        QCOMPARE(fixture.console.count("****** listen_getBestSeller ERROR"), 1);
        // Best-seller groups: an empty list leaves them.
        fixture.push("bestMenuGroup", R"([[{"bestSellerGroupId":1,"name":"Top"}]])");
        fixture.push("bestMenuGroup", "[[]]");
        QCOMPARE(store.bestSellerGroup().size(), 1);
        // Not a list at all: reported, nothing replaced.
        fixture.push("employeeList", R"([{"employeeId":1}])");
        QCOMPARE(store.employeeList().size(), 2);
        // The count runs over the whole test, so one line is from the skipped record above and one
        // from this push.
        QCOMPARE(fixture.console.count("****** listen_getEmployee ERROR"), 2);
    }

    void menuItemLoadAndUpdates()
    {
        StoreHarness fixture(StoreOptions::ownStart("", HubClock::Held));
        Vantro15Store &store = *fixture.store;
        fixture.push("menuItemList", R"([[
            {"menuItemId":1,"name":"A","position":2},{"menuItemId":2,"name":"B","position":0,"inactive":true},
            {"menuItemId":3,"name":"C","position":1}]])");
        // Reads the store anew at each call, so the same helper shows the order after the load and
        // after the update.
        const auto ids = [&store] {
            QList<qint64> list;
            for (const tabivo::MenuItem &item : store.menuItems())
                list << *item.mMenuItemID;
            return list;
        };
        // The full load drops the inactive item 2 and sorts the rest, so position 1 comes before
        // position 2.
        QCOMPARE(ids(), (QList<qint64>{3, 1}));
        // Changed items replace theirs and new ones join in position order, inactive or not;
        // a bad element ends the push silently, keeping what was applied.
        fixture.push("menuItemUpdate", R"([[
            {"menuItemId":1,"name":"A2","position":0},{"menuItemId":4,"name":"D","position":5,"inactive":true},
            {"menuItemId":"5"},{"menuItemId":6,"position":-1}]])");
        // Item 1 moves to the front with its new position 0, and item 4 joins last at position 5
        // although inactive. Item 6 would have come first with -1, but reading ended at the
        // element before it.
        QCOMPARE(ids(), (QList<qint64>{1, 3, 4}));
        QCOMPARE(store.menuItems().first().mName, QStringLiteral("A2"));
        QVERIFY(fixture.console.lines.contains("A2 received..."));
        QVERIFY(fixture.console.lines.contains("D received..."));
        QCOMPARE(fixture.console.count("****** "), 0);
    }

    void storeSettingPush()
    {
        StoreHarness fixture(StoreOptions::ownStart("", HubClock::Held));
        Vantro15Store &store = *fixture.store;
        // With 26 parts there are no printer names, and "All" is the single prefix modifier. Parts
        // 20 and 21 keep the "x" and show up as the last two language names.
        QStringList parts(26, QStringLiteral("x"));
        parts[18] = "English";
        parts[19] = "Deutsch";
        parts[25] = "1";
        // The parts contain no quotes or backslashes, so the joined text can go into the JSON
        // without escaping.
        const QByteArray first = "[[{\"storeName\":\"Cafe\",\"reserved1\":\"" + parts.join('|').toUtf8()
            + "\",\"kitchenUseOtherName\":true}]]";
        fixture.push("storeSetting", first.constData());
        QCOMPARE(store.storeName(), QStringLiteral("Cafe"));
        QCOMPARE(store.languageName(), (QStringList{"English", "Deutsch", "x", "x"}));
        QVERIFY(store.useCustomerCount);
        QVERIFY(store.printNames().isEmpty());
        QCOMPARE(store.prefixModifier(), QStringList{"All"});
        QVERIFY(fixture.console.lines.contains("listen_getStoreSettingCafe"));
        parts[18] = "Francais";
        parts[25] = "0";
        const QByteArray second = "[[{\"storeName\":\"Cafe\",\"reserved1\":\"" + parts.join('|').toUtf8() + "\"}]]";
        fixture.push("storeSetting", second.constData());
        QCOMPARE(store.languageName().first(), QStringLiteral("Francais"));
        QVERIFY(!store.useCustomerCount);
        // A setting that does not read changes nothing.
        QVERIFY_THROWS_EXCEPTION(tabivo::RecordError,
                                 fixture.push("storeSetting", R"([[{"storeName":"Other","reserved1":5}]])"));
        // The name in the refused record was valid, yet "Cafe" stays: the record is read
        // completely before anything from it is applied.
        QCOMPARE(store.storeName(), QStringLiteral("Cafe"));
    }

    // The take-away entry is an extra group with id -100 that the store adds behind the server's
    // groups. It follows the option both when a list arrives and when the option is switched
    // later.
    void takeAwayFollowsOption()
    {
        StoreHarness fixture(StoreOptions::ownStart("", HubClock::Held));
        Vantro15Store &store = *fixture.store;
        store.setUseTakeAway(true);
        fixture.push("tableGroupList", R"([[{"tableGroupId":2,"name":"Bar"},{"tableGroupId":1,"name":"Hall"}]])");
        fixture.push("tableGroupList", "[[]]");
        // Two groups from the server plus the take-away entry; the empty push in between removed
        // none of them.
        QCOMPARE(store.tableGroups().size(), 3);
        QCOMPARE(store.tableGroups().last().mTableGroupID, std::optional<qint64>(-100));
        QCOMPARE(store.selectTableGroupId(), std::optional<qint64>(2));
        store.setUseTakeAway(false);
        QCOMPARE(store.tableGroups().size(), 2);
        store.setUseTakeAway(true);
        // Switching on twice must not add a second entry, so the size stays 3.
        store.setUseTakeAway(true);
        QCOMPARE(store.tableGroups().size(), 3);
    }
};

// The Q_OBJECT class is defined in this .cpp, so the code moc generates for it has to be included
// here, after the class, or the test does not link.
TABIVO_TEST_MAIN(TestHubLinkUnits)
#include "tst_hublink_units.moc"

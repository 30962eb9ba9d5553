// Three journeys through the screens against the demo POS server (in-process, on free ports):
// a waiter's order, a kiosk from waiting to the bill request, and a take-away order. The server's
// state is read after each journey; a second device reads the order back over its own hub link.
// The process's QML singletons belong to the first engine that uses them, so each journey runs in
// a process of its own (ctest runs them by name).
#include "admin_api.h"
#include "app_shell.h"
#include "bell_sound.h"
#include "demo_server.h"
#include "haptics.h"
#include "order_entry.h"
#include "order_master.h"
#include "qml_registration.h"
#include "qml_warning_watch.h"
#include "recording_notification_service.h"
#include "restaurant_data.h"
#include "screen_services.h"
#include "table_master.h"
#include "test_main.h"
#include "vantro15store.h"

#include <hub_connection.h>
#include <json_dom.h>
#include <json_value.h>

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace posdemo = tabivo::posdemo;
namespace json = tabivo::json;

namespace {

QQuickItem *findItem(QQuickItem *root, QLatin1String name)
{
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// The first visible item under `root` whose name starts with `prefix`.
QQuickItem *firstNamed(QQuickItem *root, QLatin1String prefix)
{
    if (root->objectName().startsWith(prefix) && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = firstNamed(child, prefix))
            return found;
    return nullptr;
}

json::Value parsed(const std::string &text)
{
    return *json::parse(text);
}

// The order of `tableId` the POS holds, with its lines.
struct HeldOrder
{
    std::optional<tabivo::OrderMaster> header;
    QList<tabivo::OrderEntry> lines;
};

HeldOrder heldOrder(posdemo::DemoServer &server, qint64 tableId)
{
    HeldOrder held;
    for (const json::Value &header : server.state().data().orderHeaders) {
        const tabivo::OrderMaster order = tabivo::OrderMaster::fromJson(header);
        if (order.mTableID != tableId)
            continue;
        held.header = order;
        for (const json::Value &entry : server.state().entriesOf(order.mOrderID.value_or(0)))
            held.lines << tabivo::OrderEntry::fromJson(entry);
    }
    return held;
}

int sendOrderCalls(posdemo::DemoServer &server)
{
    int calls = 0;
    const json::Value log = server.invocations().toJson();
    for (const json::Value &client : log.find("connections")->toArray())
        for (const json::Value &call : client.find("invocations")->toArray())
            calls += call.find("method")->toString() == "sendOrder" ? 1 : 0;
    return calls;
}

} // namespace

class TestDemoJourneys : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<posdemo::DemoServer> m_server;
    std::unique_ptr<Vantro15Store> m_store;
    tabivo::AppShell m_shell;
    tabivo::RecordingNotificationService m_notifications;
    tabivo::RecordingHaptics m_haptics;
    tabivo::BellSound m_bell;
    std::unique_ptr<tabivo::ScreenServices> m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *item(const char *name) { return findItem(m_window->contentItem(), QLatin1String(name)); }
    QQuickItem *waitFor(const char *name)
    {
        QQuickItem *found = nullptr;
        [&] { QTRY_VERIFY2_WITH_TIMEOUT((found = item(name)), name, 10000); }();
        return found;
    }
    // A person scrolls a list until the control is on the screen.
    void scrollIntoView(QQuickItem *target)
    {
        for (QQuickItem *list = target->parentItem(); list; list = list->parentItem()) {
            if (!list->inherits("QQuickFlickable"))
                continue;
            const QPointF inList = target->mapToItem(list, QPointF(target->width() / 2, target->height() / 2));
            const bool across = inList.x() < 0 || inList.x() > list->width();
            const char *axis = across ? "contentX" : "contentY";
            const qreal off = across ? inList.x() - list->width() / 2 : inList.y() - list->height() / 2;
            if ((across || inList.y() < 0 || inList.y() > list->height()) && off != 0)
                list->setProperty(axis, list->property(axis).toReal() + off);
            QTest::qWait(50);
            return;
        }
    }
    // The window's popup layer, and whether `target` lies on it.
    QQuickItem *overlay()
    {
        for (QQuickItem *child : m_window->contentItem()->childItems())
            if (child->inherits("QQuickOverlay"))
                return child;
        return nullptr;
    }
    bool onOverlay(QQuickItem *target)
    {
        for (QQuickItem *up = target; up; up = up->parentItem())
            if (up->inherits("QQuickOverlay"))
                return true;
        return false;
    }
    bool popupShown()
    {
        QQuickItem *layer = overlay();
        if (!layer)
            return false;
        const auto children = layer->childItems();
        return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *c) { return c->isVisible(); });
    }
    // A person taps once the control stands still: popups have finished opening, and a tap on the
    // screen waits until the dialogs over it have gone with their dimmers.
    void waitUntilSettled(QQuickItem *target)
    {
        if (!onOverlay(target))
            QTRY_VERIFY_WITH_TIMEOUT(!popupShown(), 5000);
        QPointF last;
        QTRY_VERIFY([&] {
            const QPointF now = target->mapToScene(QPointF(target->width(), target->height()));
            const bool still = now == last;
            last = now;
            QTest::qWait(60);
            return still;
        }());
    }
    void click(const char *name)
    {
        QQuickItem *target = waitFor(name);
        QVERIFY2(target, name);
        scrollIntoView(target);
        waitUntilSettled(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    QString currentPage()
    {
        QQuickItem *stack = findItem(m_window->contentItem(), QLatin1String("pageStack"));
        const auto *page = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        return page ? page->objectName() : QString();
    }
    void navigate(const QString &route)
    {
        QQuickItem *app = findItem(m_window->contentItem(), QLatin1String("mainApp"));
        QVERIFY(app);
        QVariant page;
        QVERIFY(QMetaObject::invokeMethod(app, "navigate", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, route),
                                          Q_ARG(QVariant, QVariant())));
        QTRY_COMPARE(currentPage(),
                     route == QLatin1String("/tabivo") ? QStringLiteral("TabivoPage")
                                                       : QStringLiteral("TakeAwayOrderPage"));
        // The page stack takes no taps while its page slides in.
        QQuickItem *stack = findItem(m_window->contentItem(), QLatin1String("pageStack"));
        QTRY_VERIFY(stack && !stack->property("busy").toBool());
    }
    // The application as it starts with these options, connected, with the full data set.
    void startApp(qint64 appType, std::optional<qint64> kioskTable, bool showWarning)
    {
        if (m_engine)
            QSKIP("one application engine per process: run each journey by name");
        m_store->preferences().write(QStringLiteral("appType"), appType);
        m_store->preferences().write(QStringLiteral("kioskTable"), kioskTable.value_or(-1));
        m_store->preferences().write(QStringLiteral("showWarning"), showWarning);
        m_store->preferences().sync();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_window->resize(390, 844); // a phone: the cart in its drawer
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_store->isConnected() && m_store->menuItems().size() > 10
                                     && !m_store->tableMasters().isEmpty() && m_store->qml_appType() == appType,
                                 20000);
        QTRY_COMPARE(currentPage(), QStringLiteral("MainPage"));
        QQuickItem *stack = findItem(m_window->contentItem(), QLatin1String("pageStack"));
        QTRY_VERIFY(stack && !stack->property("busy").toBool());
    }
    // The store's copy of table `id` has status `status` (the server's push has arrived).
    bool tableStatusIs(qint64 id, int status)
    {
        for (const tabivo::TableMaster &table : m_store->tableMasters())
            if (table.mTableMasterID == id)
                return table.mStatus == status;
        return false;
    }
    void admin(const char *path, const std::string &body)
    {
        posdemo::AdminApi api(*m_server);
        const posdemo::AdminReply reply = api.handle(QStringLiteral("POST"), QString::fromLatin1(path), parsed(body));
        QCOMPARE(reply.status, 200);
    }
    void openCartAndSend()
    {
        click("cartButton");
        QTRY_VERIFY(item("sendButton"));
        QTest::qWait(300); // the drawer's opening
        click("sendButton");
    }

    // A client's QML warnings fail the test function they come in.
    testsupport::QmlWarningWatch m_qmlWarnings;

private slots:
    void initTestCase()
    {
        m_qmlWarnings.begin();
        QString error;
        auto data = posdemo::loadRestaurant(posdemo::defaultDataFile(), &error);
        QVERIFY2(data, qPrintable(error));
        m_server = std::make_unique<posdemo::DemoServer>(std::move(*data));
        QVERIFY2(m_server->start(QHostAddress::LocalHost, 0, 0, &error), qPrintable(error));
        m_store = std::make_unique<Vantro15Store>(m_dir.filePath(QStringLiteral("tabivo.json")));
        m_store->preferences().write(QStringLiteral("server"), QStringLiteral("127.0.0.1:%1").arg(m_server->hubPort()));
        m_store->preferences().sync();
        m_services = std::make_unique<tabivo::ScreenServices>(*m_store, m_notifications, m_haptics, m_bell);
        tabivo::registerQmlTypes(m_store.get(), &m_shell, m_services.get());
    }
    void cleanup() { TABIVO_VERIFY_NO_QML_WARNINGS(m_qmlWarnings); }
    void cleanupTestCase() { m_engine.reset(); }

    void staffOrdersADishWithTwoLevelsAndAPricedNote()
    {
        startApp(2, 5, false);
        QVERIFY(m_store->verifyPin(QStringLiteral("1111")));
        // Entering table 5: opened on the POS, its order fetched, the order screen.
        auto opening = m_store->openTable(5);
        QTRY_VERIFY_WITH_TIMEOUT(m_server->state().table(5)->find("status")->toInt() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tableStatusIs(5, 1), 10000);
        m_store->chooseKioskTable(5); // the table entry flow's choice of table
        m_store->selectKioskTable();
        m_store->clearTable();
        navigate(QStringLiteral("/tabivo"));
        QVERIFY(waitFor("orderMenuView"));
        QTRY_VERIFY(m_store->tableMasters().size() > 5);
        // Mains, then the steak through its details and its two required levels.
        click("group_2");
        QTRY_COMPARE(m_store->selectMenuGroupId(), std::optional<qint64>(2));
        click("staffTile_201");
        click("addToCartButton");
        click("option_2");
        click("option_4");
        QTRY_COMPARE(m_store->newOrderEntries().size(), 1);
        QTRY_VERIFY(!item("itemDetailsDialog")); // its dimmer takes the taps until it has gone
        // The note with its price, through the cart's line edit and note dialogs.
        click("cartButton");
        QTest::qWait(300);
        click("lineText");
        QTest::qWait(300);
        click("addNote");
        QTest::qWait(300);
        waitFor("noteField")->setProperty("text", QStringLiteral("sauce on the side"));
        waitFor("priceField")->setProperty("text", QStringLiteral("2.5"));
        click("noteOk");
        QTest::qWait(300);
        click("lineEditOk");
        QTest::qWait(300);
        QCOMPARE(m_store->newOrderEntries().at(0).mMod3Name, QStringLiteral("sauce on the side"));
        click("sendButton");
        QTRY_VERIFY_WITH_TIMEOUT(m_store->newOrderEntries().isEmpty(), 10000);

        const HeldOrder held = heldOrder(*m_server, 5);
        QVERIFY(held.header);
        QCOMPARE(held.lines.size(), 1);
        const tabivo::OrderEntry &line = held.lines[0];
        QCOMPARE(line.mMenuItemID, 201);
        QCOMPARE(line.mMod1Name, QStringLiteral("Medium"));
        QCOMPARE(line.mMod2Name, QStringLiteral("Fries"));
        QCOMPARE(line.mMod3ID, -1);
        QCOMPARE(line.mMod3Cost, 2.5);
        QCOMPARE(line.mOpenEmployeeID, 1);

        // A second device asks for the current orders and sees the line.
        tabivo::signalr::HubConnection other(
            QUrl(QStringLiteral("http://127.0.0.1:%1/core/vantro").arg(m_server->hubPort())));
        std::optional<json::Value> entries;
        other.on(QStringLiteral("orderList"),
                 [&](const json::DomArray &args) { entries = json::toValue(args.at(1).value()); });
        auto start = other.start();
        QTRY_COMPARE(other.state(), tabivo::signalr::HubConnectionState::Connected);
        auto ask = other.send(QStringLiteral("getCurrentOrders"), {false});
        QTRY_VERIFY(entries.has_value());
        bool seen = false;
        for (const json::Value &entry : entries->toArray())
            seen = seen
                || (entry.find("orderId")->toInt() == held.header->mOrderID
                    && entry.find("menuItemId")->toInt() == 201);
        QVERIFY(seen);
        auto stop = other.stop();
        QTest::qWait(100);
    }

    // POS mode on a tablet: a second press while the POS holds back its answer sends nothing, and
    // a line added meanwhile stays in the cart when the first send lands.
    void pressWhileSendingSendsNothingAndKeepsLaterLines()
    {
        startApp(2, std::nullopt, false);
        m_window->resize(1280, 800);
        QTRY_COMPARE(m_window->contentItem()->width(), 1280.0);
        QVERIFY(m_store->verifyPin(QStringLiteral("1111")));
        m_store->chooseKioskTable(6);
        m_store->selectKioskTable();
        m_store->clearTable();
        navigate(QStringLiteral("/tabivo"));
        QVERIFY(waitFor("posCart"));
        admin("/sendOrderReply", R"({"mode":"withhold"})");
        const int before = sendOrderCalls(*m_server);
        QVERIFY(m_store->addItemToCart(101, 1.0));
        click("sendButton");
        QTRY_VERIFY(m_store->orderMutex());
        QTRY_COMPARE(waitFor("sendCaption")->property("text").toString(), QStringLiteral("Sending Order..."));
        QVERIFY(m_store->addItemToCart(102, 1.0));
        click("sendButton");
        QTRY_COMPARE(waitFor("snackBarText")->property("text").toString(),
                     QStringLiteral("Order sending.... \n Please wait..."));
        QTest::qWait(300);
        QCOMPARE(sendOrderCalls(*m_server), before + 1);
        admin("/releaseOrders", "{}");
        QTRY_VERIFY_WITH_TIMEOUT(!m_store->orderMutex(), 10000);
        QCOMPARE(m_store->newOrderEntries().size(), 1);
        QCOMPARE(m_store->newOrderEntries().at(0).mMenuItemID, 102);
        const HeldOrder held = heldOrder(*m_server, 6);
        QVERIFY(held.header);
        QCOMPARE(held.lines.size(), 1);
        QCOMPARE(held.lines[0].mMenuItemID, 101);
        admin("/sendOrderReply", R"({"mode":"normal"})");
    }

    void kioskWaitsThenOrdersCallsStaffAndAsksForTheBill()
    {
        startApp(0, 3, true);
        click("powerButton");
        QTRY_COMPARE(currentPage(), QStringLiteral("TabivoPage"));
        QVERIFY(waitFor("readyTablePanel"));
        QVERIFY(waitFor("bellButton"));
        QVERIFY(m_store->bTableClosed());
        // Staff open the table at the POS.
        admin("/updateTable", R"({"tableId":3,"set":{"status":1}})");
        QVERIFY(waitFor("termsNotice"));
        click("agreeTerms");
        QTRY_VERIFY(!m_store->bTableClosed());
        click("group_1");
        QTRY_COMPARE(m_store->selectMenuGroupId(), std::optional<qint64>(1));
        // The guest's picture or text list: the details dialog, one more, "Add to Cart".
        click(m_store->isShowGrid() ? "menuTile_101" : "menuRow_101");
        click("increaseQuantity");
        click("addToCartButton");
        QTRY_COMPARE(m_store->getNewOrderCount(), 2);
        QTRY_VERIFY(!item("itemDetailsDialog"));
        openCartAndSend();
        QTRY_VERIFY_WITH_TIMEOUT(m_store->newOrderEntries().isEmpty(), 10000);
        // The guest stays on the order screen.
        QTest::qWait(500);
        QCOMPARE(currentPage(), QStringLiteral("TabivoPage"));

        click("openCustomerMenu");
        QTest::qWait(300);
        click("callStaffRow");
        QTRY_VERIFY_WITH_TIMEOUT(m_server->state().table(3)->find("callStaff")->toBool(), 10000);
        QTest::qWait(300);
        click("openCustomerMenu");
        QTest::qWait(300);
        click("billRow");
        QTRY_VERIFY_WITH_TIMEOUT(m_server->state().table(3)->find("requestBill")->toBool(), 10000);
        // The rows follow the pushed table.
        QTest::qWait(300);
        click("openCustomerMenu");
        QTest::qWait(300);
        QTRY_COMPARE(waitFor("callStaffRow")->property("text").toString(), QStringLiteral("Cancel Call Staff"));
        QCOMPARE(waitFor("billRow")->property("text").toString(), QStringLiteral("Cancel bill request"));

        const HeldOrder held = heldOrder(*m_server, 3);
        QVERIFY(held.header);
        QCOMPARE(held.lines.size(), 1);
        QCOMPARE(held.lines[0].mQuantity, 2.0);
        QCOMPARE(held.lines[0].mLastEditEmployeeID, 0);
    }

    void takeAwayOrderReachesTheServer()
    {
        startApp(2, std::nullopt, false);
        QVERIFY(m_store->verifyPin(QStringLiteral("2222")));
        // The table map's floating button: a new take-away order.
        m_store->startTakeAwayOrder(-1);
        navigate(QStringLiteral("/takeAway"));
        QVERIFY(waitFor("orderMenuView"));
        m_store->selectMenuGroup(6); // its tab lies beyond the phone's edge
        QTRY_COMPARE(m_store->selectMenuGroupId(), std::optional<qint64>(6));
        // The take-away page has the guest screen's body: its picture grid or text list.
        click(m_store->isShowGrid() ? "menuTile_601" : "menuRow_601");
        click("addToCartButton");
        // Its required levels: the first option of each.
        for (int level = 0; level < 5 && m_store->getNewOrderCount() == 0; ++level) {
            QTest::qWait(300);
            if (QQuickItem *options = item("modifierOptions"))
                if (QQuickItem *first = firstNamed(options, QLatin1String("option_")))
                    click(first->objectName().toLatin1().constData());
        }
        QTRY_COMPARE(m_store->getNewOrderCount(), 1);
        QTRY_VERIFY(!item("itemDetailsDialog"));
        openCartAndSend();
        QTRY_VERIFY_WITH_TIMEOUT(m_store->newOrderEntries().isEmpty(), 10000);
        const HeldOrder held = heldOrder(*m_server, -100);
        QVERIFY(held.header);
        QCOMPARE(held.header->mTAStatus, 1);
        QCOMPARE(held.header->mTAID, -1);
        QCOMPARE(held.lines.size(), 1);
        QCOMPARE(held.lines[0].mMenuItemID, 601);
        // Staff go back to the table map after a send.
        QTRY_VERIFY(currentPage() != QStringLiteral("TakeAwayOrderPage"));
    }
};

TABIVO_TEST_MAIN(TestDemoJourneys)
#include "tst_demo_journeys.moc"

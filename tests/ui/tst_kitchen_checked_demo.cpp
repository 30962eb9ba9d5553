// A kitchen viewer against the demo POS server keeps a tile's checked mark when one dish of the
// order is served from a staff device: the server pushes the order again by id with that dish's
// served flag and times moved, which is no change to the kitchen's work.
#include "demo_control.h"
#include "kitchen_demo_viewer.h"
#include "qml_warning_watch.h"
#include "staff_device.h"
#include "test_main.h"

#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

using namespace tabivo;
using demo::DemoServerProcess;
using demo::KitchenViewer;

namespace {

const OrderMaster *kitchenOrder(const Vantro15Store &store, qint64 orderId)
{
    for (const OrderMaster &order : store.kitchenOrders()) {
        if (order.mOrderID == orderId)
            return &order;
    }
    return nullptr;
}

QList<OrderEntry> kitchenEntries(const Vantro15Store &store, qint64 orderId)
{
    QList<OrderEntry> entries;
    for (const OrderEntry &entry : store.kitchenOrderDetails()) {
        if (entry.mOrderID == orderId)
            entries.append(entry);
    }
    return entries;
}

} // namespace

class TestKitchenCheckedDemo : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DemoServerProcess m_server;
    // A client's QML warnings fail the test function they come in.
    testsupport::QmlWarningWatch m_qmlWarnings;

    // The order's tile, scrolled into sight as a cook would (the demo data holds earlier orders).
    static QQuickItem *tileInSight(KitchenViewer &viewer, qint64 orderId)
    {
        const QString name = QStringLiteral("orderTile_%1").arg(orderId);
        QQuickItem *grid = viewer.item(QStringLiteral("tileGrid"));
        if (!grid)
            return nullptr;
        QQuickItem *tile = viewer.item(name);
        if (!tile) {
            QMetaObject::invokeMethod(grid, "positionViewAtEnd");
            if (!QTest::qWaitFor([&] { return (tile = viewer.item(name)) != nullptr; }, 5000))
                return nullptr;
        }
        QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, tile->property("index").toInt()),
                                  Q_ARG(int, 4 /* Contain */));
        QTest::qWait(50);
        return viewer.item(name);
    }

private slots:
    void initTestCase()
    {
        m_qmlWarnings.begin();
        QVERIFY(m_server.start(QStringLiteral(DEMO_SERVER)));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.listening(), 20000);
    }
    void cleanup() { TABIVO_VERIFY_NO_QML_WARNINGS(m_qmlWarnings); }

    void aDishServedFromAStaffDeviceKeepsTheTileChecked()
    {
        KitchenViewer viewer(m_dir.filePath(QStringLiteral("tabivo.json")), m_server.port);
        QVERIFY(viewer.window);
        QVERIFY(viewer.openKitchenView());

        const qint64 orderId =
            demo::sendOrderAsStaff(m_server.port, *demo::kitchenItem(viewer.store),
                                   *viewer.store.tableMasters().first().mTableMasterID, viewer.store.tableMasters(), 2);
        QVERIFY(orderId > 0);
        QTRY_COMPARE_WITH_TIMEOUT(viewer.tileState(orderId), QStringLiteral("waiting"), 10000);
        QQuickItem *tile = tileInSight(viewer, orderId);
        QVERIFY(tile);
        QCOMPARE(tile->property("stateText").toString(), QStringLiteral("new"));
        QCOMPARE(tile->property("waitingCount").toInt(), 2);
        // The badge: entries waiting / portions ordered (two lines of two).
        QCOMPARE(demo::findItem(tile, QStringLiteral("tileBadge"))->property("text").toString(), QStringLiteral("2/4"));

        // The cook opens the order and closes it again: the tile is checked.
        viewer.click(tile);
        QQuickItem *close = nullptr;
        QTRY_VERIFY((close = viewer.item(QStringLiteral("closeDialogButton"))) && close->isVisible());
        QTest::qWait(300); // the dialog's opening transition
        viewer.click(close);
        QTRY_VERIFY(viewer.item(QStringLiteral("orderDialog")) == nullptr);
        QVERIFY(kitchenOrder(viewer.store, orderId));
        QCOMPARE(kitchenOrder(viewer.store, orderId)->mIsPrinted, std::optional<bool>(true));
        QTRY_COMPARE(tile->property("stateText").toString(), QStringLiteral("opened"));

        // A staff device serves one of the two dishes; the server pushes the order back by id.
        const QList<OrderEntry> entries = kitchenEntries(viewer.store, orderId);
        QCOMPARE(entries.size(), 2);
        demo::serveAsStaff(m_server.port, {entries.first()});
        QTRY_COMPARE_WITH_TIMEOUT(int(demo::servedOnServer(m_server.adminPort, orderId).count(true)), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT((tile = tileInSight(viewer, orderId)) && tile->property("waitingCount").toInt() == 1,
                                 10000);

        // Still checked, in the store and on the screen: no red info mark, "opened", one entry of two waiting.
        QVERIFY(kitchenOrder(viewer.store, orderId));
        QCOMPARE(kitchenOrder(viewer.store, orderId)->mIsPrinted, std::optional<bool>(true));
        QCOMPARE(tile->property("stateText").toString(), QStringLiteral("opened"));
        QQuickItem *infoMark = demo::findItem(tile, QStringLiteral("infoMark"));
        QVERIFY(infoMark);
        QVERIFY(!infoMark->isVisible());
        QQuickItem *badge = demo::findItem(tile, QStringLiteral("tileBadge"));
        QVERIFY(badge);
        QCOMPARE(badge->property("text").toString(), QStringLiteral("1/4"));
    }
};

TABIVO_TEST_MAIN(TestKitchenCheckedDemo)
#include "tst_kitchen_checked_demo.moc"

// Recall against the demo POS server, with two kitchen viewers: this process's and a second one
// in a process of its own (the hub connection is one per process). "Ready All" on a tile, then
// "recall last": the server holds the order's entries as waiting again and both viewers show the
// tile waiting again.
#include "demo_control.h"
#include "hub_connection.h"
#include "kitchen_demo_viewer.h"
#include "order_send.h"
#include "test_main.h"

#include <QAccessible>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

using namespace tabivo;
using demo::DemoServerProcess;
using demo::KitchenViewer;

namespace {

// The "isServed" flags the server holds for the order's entries, read through its control
// interface.
QList<bool> servedOnServer(quint16 adminPort, qint64 orderId)
{
    const QJsonObject state = QJsonDocument::fromJson(demo::getControl(adminPort, "/admin/state")).object();
    QList<bool> flags;
    for (const QJsonValue entry :
         state.value(QStringLiteral("orders")).toObject().value(QStringLiteral("entries")).toArray()) {
        if (entry.toObject().value(QStringLiteral("orderId")).toInteger() == orderId)
            flags << entry.toObject().value(QStringLiteral("isServed")).toBool();
    }
    return flags;
}

QString accessibleDescription(QQuickItem *item)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(item);
    return face ? face->text(QAccessible::Description) : QString();
}

// The second viewer: its lines as printed so far.
class ChildViewer
{
public:
    ~ChildViewer()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    void start(quint16 port, qint64 orderId)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(KITCHEN_VIEWER_CHILD), {QString::number(port), QString::number(orderId)});
    }
    QStringList lines()
    {
        m_printed += m_process.readAllStandardOutput();
        return QString::fromUtf8(m_printed).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    QString last()
    {
        const QStringList all = lines();
        return all.isEmpty() ? QString() : all.last();
    }

private:
    QProcess m_process;
    QByteArray m_printed;
};

} // namespace

class TestKitchenRecallDemo : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    DemoServerProcess m_server;

    // A staff device with its own hub link sends one line of `menuItem` for `tableId`.
    qint64 sendOrderAsStaff(const MenuItem &menuItem, qint64 tableId, const QList<TableMaster> &tables)
    {
        signalr::HubConnection staff(QUrl(QStringLiteral("http://127.0.0.1:%1/core/vantro").arg(m_server.port)));
        QCoro::waitFor(staff.start());
        OrderMaster header = OrderMaster::blank();
        header.mTableID = tableId;
        OrderEntry line = OrderEntry::blank();
        line.mMenuItemID = menuItem.mMenuItemID;
        line.mMenuItemName = menuItem.mName;
        line.mMenuItemPrice = menuItem.mPrice;
        line.mQuantity = 2.0;
        line.mOpenOrderTime = QDateTime::currentDateTime();
        QList<OrderEntry> cart{line, line};
        const sending::Payload payload =
            sending::prepareSend(header, cart, {false, 2, 0.0, 0.0, tableId, tables, QDateTime::currentDateTime()});
        const json::Value reply =
            QCoro::waitFor(staff.invoke(QStringLiteral("sendOrder"), {payload.headerText, payload.linesText}));
        QCoro::waitFor(staff.stop());
        return reply.isInt() ? reply.toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        QAccessible::setActive(true);
        QVERIFY(m_server.start(QStringLiteral(DEMO_SERVER)));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.listening(), 20000);
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/qt/qml/"))); }

    void readyAllThenRecallLastMakesTheOrderWaitOnEveryViewer()
    {
        KitchenViewer viewer(m_dir.filePath(QStringLiteral("tabivo.json")), m_server.port);
        QVERIFY(viewer.window);
        QVERIFY(viewer.openKitchenView());

        // Nothing served here yet: the button says why it cannot act.
        QQuickItem *recallLast = viewer.item(QStringLiteral("recallLastButton"));
        QVERIFY(recallLast);
        QVERIFY(!recallLast->isEnabled());
        QCOMPARE(accessibleDescription(recallLast), QStringLiteral("nothing served on this device to recall"));

        const qint64 orderId =
            sendOrderAsStaff(*demo::kitchenItem(viewer.store), *viewer.store.tableMasters().first().mTableMasterID,
                             viewer.store.tableMasters());
        QVERIFY(orderId > 0);
        ChildViewer other;
        other.start(m_server.port, orderId);
        QTRY_COMPARE_WITH_TIMEOUT(other.last(), QStringLiteral("tile waiting"), 40000);
        QTRY_COMPARE_WITH_TIMEOUT(viewer.tileState(orderId), QStringLiteral("waiting"), 10000);

        // "Ready All" on the tile, as a cook would: scrolled into sight, tapped, the dialog's button.
        const QString tileName = QStringLiteral("orderTile_%1").arg(orderId);
        QQuickItem *tile = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (tile = viewer.item(tileName)) != nullptr
                || QMetaObject::invokeMethod(viewer.item(QStringLiteral("tileGrid")), "positionViewAtEnd"),
            10000);
        QTRY_VERIFY((tile = viewer.item(tileName)) != nullptr);
        QVERIFY(QMetaObject::invokeMethod(viewer.item(QStringLiteral("tileGrid")), "positionViewAtIndex",
                                          Q_ARG(int, tile->property("index").toInt()), Q_ARG(int, 4 /* Contain */)));
        QTRY_VERIFY((tile = viewer.item(tileName)) != nullptr);
        viewer.click(tile);
        QQuickItem *readyAll = nullptr;
        QTRY_VERIFY((readyAll = viewer.item(QStringLiteral("readyAllButton"))) && readyAll->isVisible());
        QTest::qWait(300); // the dialog's opening transition
        viewer.click(readyAll);
        QTRY_COMPARE_WITH_TIMEOUT(servedOnServer(m_server.adminPort, orderId), (QList<bool>{true, true}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(other.last(), QStringLiteral("tile served"), 10000);
        QTRY_COMPARE(viewer.tileState(orderId), QStringLiteral("served"));

        // The list holds the order, newest first, with both its entries.
        QTRY_VERIFY(recallLast->isEnabled());
        const QString table = viewer.store.getTableName(viewer.store.tableMasters().first().mTableMasterID.value_or(0));
        QCOMPARE(accessibleDescription(recallLast), QStringLiteral("table: ") + table);
        QQuickItem *listButton = viewer.item(QStringLiteral("servedOrdersButton"));
        QVERIFY(listButton && listButton->isEnabled());
        QTest::qWait(300); // the order dialog's closing transition
        viewer.click(listButton);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = viewer.item(QStringLiteral("servedOrder_%1").arg(orderId))) != nullptr);
        QCOMPARE(row->property("entryCount").toInt(), 2);
        QTest::qWait(300); // the list's opening transition
        viewer.click(viewer.item(QStringLiteral("recallClose")));
        QTRY_VERIFY(viewer.item(QStringLiteral("recallDialog")) == nullptr);

        QTest::qWait(300); // taps closer together would be taken for a double tap
        viewer.click(recallLast);
        QQuickItem *snack = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((snack = viewer.item(QStringLiteral("snackBar"))) && snack->isVisible(), 10000);
        QCOMPARE(snack->property("text").toString(), QStringLiteral("%1: 2 entries waiting again").arg(table));
        QTRY_COMPARE_WITH_TIMEOUT(servedOnServer(m_server.adminPort, orderId), (QList<bool>{false, false}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(viewer.tileState(orderId), QStringLiteral("waiting"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(other.last(), QStringLiteral("tile waiting"), 10000);
        QCOMPARE(other.lines().filter(QStringLiteral("tile")),
                 (QStringList{"tile waiting", "tile served", "tile waiting"}));
        QCOMPARE(other.lines().filter(QStringLiteral("qml warning")), QStringList());
        // Recalled whole: nothing is left to recall.
        QTRY_VERIFY(!recallLast->isEnabled());
        QCOMPARE(accessibleDescription(recallLast), QStringLiteral("nothing served on this device to recall"));
    }
};

TABIVO_TEST_MAIN(TestKitchenRecallDemo)
#include "tst_kitchen_recall_demo.moc"

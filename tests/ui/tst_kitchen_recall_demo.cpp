// Recall against the demo POS server, with two kitchen viewers: this process's and a second one
// in a process of its own (the hub connection is one per process). "Ready All" on a tile, then
// "recall last": the server holds the order's entries as waiting again and both viewers show the
// tile waiting again.
#include "demo_control.h"
#include "kitchen_demo_viewer.h"
#include "staff_device.h"
#include "test_main.h"

#include <QAccessible>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

using namespace tabivo;
using demo::DemoServerProcess;
using demo::KitchenViewer;

namespace {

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
            demo::sendOrderAsStaff(m_server.port, *demo::kitchenItem(viewer.store),
                                   *viewer.store.tableMasters().first().mTableMasterID, viewer.store.tableMasters(), 2);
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
        QTRY_COMPARE_WITH_TIMEOUT(demo::servedOnServer(m_server.adminPort, orderId), (QList<bool>{true, true}), 10000);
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
        QTRY_COMPARE_WITH_TIMEOUT(demo::servedOnServer(m_server.adminPort, orderId), (QList<bool>{false, false}),
                                  10000);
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

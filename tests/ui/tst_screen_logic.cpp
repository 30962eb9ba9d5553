// The logic behind the first screens that needs no window: where tables stand in the grids,
// the start page's decisions, button feedback, notifications and the bell.
#include "app_type.h"
#include "bell_sound.h"
#include "haptics.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "start_screen_state.h"
#include "table_grid_layout.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QTemporaryDir>
#include <QTest>

using tabivo::TableMaster;

namespace {

// Sets what the layout and border tests need and leaves the other fields at their defaults. An
// empty position stands for a table that was given no place in the grid.
TableMaster table(qint64 id, qint64 group, std::optional<qint64> position)
{
    TableMaster t;
    t.mTableMasterID = id;
    t.mTableGroupID = group;
    t.mPosition = position;
    t.mName = QStringLiteral("T%1").arg(id);
    return t;
}

} // namespace

class TestScreenLogic : public QObject
{
    Q_OBJECT
private:
    // Each test that needs a store opens its own file in here, so options stored by one test do
    // not reach another. The directory goes away with the test object.
    QTemporaryDir m_dir;

private slots:
    // The expected numbers are indexes into the list built in tableCells(), not table ids, so
    // changing the order of that list means changing these rows.
    void tableCells_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<QList<int>>("shown"); // cell -> index into the tables; -1 empty

        // Index 2 is the table at position 0 and index 0 the one at position 9. The others get no
        // cell: position 70 lies outside cells 0 to 63, one table belongs to group 2, and one has
        // no position.
        QList<int> byPosition(64, -1);
        byPosition[0] = 2;
        byPosition[9] = 0;
        QTest::newRow("64 cells by position, 70 left out") << false << byPosition;
        // The positions 0, 9 and 70 give the indexes 2, 0 and 1, and the table without a position
        // follows as 4. Index 3 is missing because it is in group 2.
        QTest::newRow("compact: every table of the group in position order") << true << QList<int>{2, 0, 1, 4};
    }
    void tableCells()
    {
        QFETCH(bool, compact);
        QFETCH(QList<int>, shown);
        const QList<TableMaster> tables = {
            table(9, 1, 9), table(70, 1, 70), table(7, 1, 0), table(5, 2, 3), table(8, 1, std::nullopt),
        };
        QCOMPARE(tabivo::layoutTableCells(tables, 1, compact), shown);
    }

    // When two tables claim one position, the earlier in the list keeps the cell and the later is
    // not moved elsewhere: one cell of 64 is taken and 63 stay empty.
    void samePositionKeepsTheFirstTable()
    {
        const QList<TableMaster> tables = {table(1, 1, 4), table(2, 1, 4)};
        const QList<int> cells = tabivo::layoutTableCells(tables, 1, false);
        QCOMPARE(cells[4], 0);
        QCOMPARE(cells.count(-1), 63);
    }

    // The rows go down in rank: a staff call beats a bill request, which beats the plain open
    // border. The enum travels as int, so the column needs no meta-type for it.
    void tableBorder_data()
    {
        QTest::addColumn<bool>("callStaff");
        QTest::addColumn<bool>("requestBill");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("border");
        using B = tabivo::TableBorder;
        QTest::newRow("call and bill on an open table: call wins") << true << true << 1 << int(B::callStaff);
        QTest::newRow("bill on an open table") << false << true << 1 << int(B::requestBill);
        QTest::newRow("open") << false << false << 1 << int(B::opened);
        QTest::newRow("closed") << false << false << 0 << int(B::none);
    }
    void tableBorder()
    {
        QFETCH(bool, callStaff);
        QFETCH(bool, requestBill);
        QFETCH(int, status);
        QFETCH(int, border);
        TableMaster t = table(1, 1, 0);
        t.mCallStaff = callStaff;
        t.mRequestBill = requestBill;
        t.mStatus = status;
        QCOMPARE(int(tabivo::tableBorder(t)), border);
    }

    // A kiosk table of -1 means that none is set, while 0 is a real table. The app types used are
    // 0 for a kiosk, 1 for the kitchen viewer and 2 for staff.
    void startPageDecisions_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<qint64>("kioskTable");
        QTest::addColumn<bool>("account");
        QTest::addColumn<int>("power");
        using S = tabivo::StartScreenState;
        QTest::newRow("staff") << 2 << qint64(-1) << true << int(S::EnterTablePage);
        QTest::newRow("kiosk, table 7") << 0 << qint64(7) << false << int(S::OpenFixedTable);
        // The two decisions have different limits: the fixed table opens for 0 as well as for 7,
        // but the account button is hidden for 7 and stays for 0.
        QTest::newRow("kiosk, table 0 keeps the account button") << 0 << qint64(0) << true << int(S::OpenFixedTable);
        QTest::newRow("kiosk, no table") << 0 << qint64(-1) << true << int(S::EnterTablePage);
        QTest::newRow("kitchen viewer") << 1 << qint64(-1) << false << int(S::OpenKitchenView);
    }
    void startPageDecisions()
    {
        QFETCH(int, appType);
        QFETCH(qint64, kioskTable);
        QFETCH(bool, account);
        QFETCH(int, power);
        // The row's tag is part of the file name, so each row starts from a store file of its own.
        Vantro15Store store(m_dir.filePath(QStringLiteral("decisions-%1.json").arg(QTest::currentDataTag())));
        // Both options have to be written before getAppType(), which restores them into the store
        // that the start page's decisions are taken from.
        store.preferences().write(QStringLiteral("appType"), qint64(appType));
        store.preferences().write(QStringLiteral("kioskTable"), kioskTable);
        store.getAppType();
        tabivo::StartScreenState state(store);
        QCOMPARE(state.showAccountButton(), account);
        QCOMPARE(int(state.powerAction()), power);
    }

    // Nothing stored yet: the device starts as a staff order device with no table named.
    void freshInstallIsAStaffDevice()
    {
        Vantro15Store store(m_dir.filePath(QStringLiteral("fresh.json")));
        store.getOptions();
        store.getAppType();
        tabivo::StartScreenState state(store);
        QCOMPARE(state.statusLine(), QStringLiteral("App_type.staffOrder   table: "));
        QVERIFY(state.showAccountButton());
        QCOMPARE(int(state.powerAction()), int(tabivo::StartScreenState::EnterTablePage));
    }

    // The first argument is the "disable" flag, so false gives feedback. With true neither counter
    // moves: the flag silences the sound together with the click.
    void feedbackFollowsDisableHaptic()
    {
        tabivo::RecordingHaptics haptics;
        tabivo::hapticResponse(false, haptics);
        QCOMPARE(haptics.clicks, 1);
        QCOMPARE(haptics.sounds, 1);
        tabivo::hapticResponse(true, haptics);
        QCOMPARE(haptics.clicks, 1);
        QCOMPARE(haptics.sounds, 1);
    }

    // Two notifications with different titles must both go out with id 0 and the same payload, and
    // the recorder keeps them in the order they were sent.
    void notificationsShareIdZero()
    {
        Vantro15Store store(m_dir.filePath(QStringLiteral("notify.json")));
        tabivo::RecordingNotificationService notifications;
        tabivo::RecordingHaptics haptics;
        tabivo::BellSound bell;
        tabivo::ScreenServices services(store, notifications, haptics, bell);
        services.showNotification(QStringLiteral("Server setup"), QStringLiteral("Server has changed"));
        services.showNotification(QStringLiteral("Table:T7 Changed"), QStringLiteral("Please check order changes."));
        QCOMPARE(notifications.shown.size(), 2);
        for (const auto &shown : notifications.shown) {
            QCOMPARE(shown.id, 0);
            QCOMPARE(shown.payload, QStringLiteral("item x"));
        }
        QCOMPARE(notifications.shown.last().title, QStringLiteral("Table:T7 Changed"));
        // No flag is passed here. In this fresh store nothing has disabled the feedback, so the
        // click reaches the recorder given to the constructor.
        services.hapticResponse();
        QCOMPARE(haptics.clicks, 1);
    }

    // The steps build on each other: a failed load must leave the bell unloaded, so that the next
    // call shows that playing without a sound is not counted. The check of assetForThisPlatform()
    // holds only where the mp3 is the platform's choice.
    void bellAsset()
    {
        QCOMPARE(tabivo::BellSound::assetPath(false), QStringLiteral(":/assets/sounds/hand-bell.mp3"));
        QCOMPARE(tabivo::BellSound::assetPath(true), QStringLiteral(":/assets/sounds/hand-bell.m4r"));
        QCOMPARE(tabivo::BellSound::assetForThisPlatform(), tabivo::BellSound::assetPath(false));
        tabivo::BellSound bell;
        QVERIFY(!bell.soundLoad(QStringLiteral(":/assets/sounds/missing.mp3"))); // silent, no throw
        QVERIFY(!bell.isLoaded());
        bell.playCallStaffSound(); // nothing loaded: nothing happens
        QCOMPARE(bell.playCount(), 0);
        QVERIFY(bell.soundLoad());
        QVERIFY(bell.isLoaded());
        // The count goes up once a sound is loaded, whether or not it can be heard, so the test
        // also passes on a machine without audio output.
        bell.playCallStaffSound(); // without an audio device this stays silent
        QCOMPARE(bell.playCount(), 1);
        // Nothing above loads these two files, so they are only checked for being built into the
        // program's resources.
        QVERIFY(QFile::exists(QStringLiteral(":/assets/sounds/hand-bell.m4r")));
        QVERIFY(QFile::exists(QStringLiteral(":/assets/images/noImage.png")));
    }
};

TABIVO_TEST_MAIN(TestScreenLogic)
#include "tst_screen_logic.moc"

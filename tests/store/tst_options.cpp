// Persisted options: defaults, application type combinations, wrong stored types, restarts.
#include "console_capture.h"
#include "preferences_file.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using tabivo::App_type;
using tabivo::LanguageType;

using testsupport::ConsoleCapture;
using testsupport::writePreferences;

// Each test writes its own preferences file in a temporary directory. Constructing a store does
// not load the options: getOptions() and getAppType() do, each for its own part.
class TestOptions : public QObject
{
    Q_OBJECT
private slots:
    void emptyPreferencesGiveDefaults()
    {
        QTemporaryDir dir;
        Vantro15Store store(writePreferences(dir, ""));
        store.getOptions();
        store.getAppType();
        QCOMPARE(store.appType(), App_type::staffOrder);
        QCOMPARE(store.kioskTable(), -1);
        // No table is -1 in kioskTable() but an empty optional in selectTableId().
        QCOMPARE(store.selectTableId(), std::nullopt);
        for (bool option : {store.hideTotalPrice(), store.useTakeAway(), store.showAllmenuGroup(),
                            store.showImageStaff(), store.showWarning(), store.doNotPopUpMenuDetails(),
                            store.useDelivery(), store.ignoreTalbeLayout(), store.disableHaptic()})
            QCOMPARE(option, false);
        // The one switch checked here that is on by default, so it cannot join the loop above.
        QCOMPARE(store.assignAllTable(), true);
        QCOMPARE(store.languageType(), LanguageType::defaultName);
        // The printer switches are kept as the texts "true" and "false", twelve of them, not as
        // booleans.
        QCOMPARE(store.printList(), QStringList(12, QStringLiteral("false")));
        QVERIFY(store.assignedTable().isEmpty());
    }

    // The stored table counts only for type 0. With type 1, or with 5, which falls back to
    // staffOrder, a stored 7 is read as -1 and nothing is selected. An invalid QVariant in the
    // last column means no selected table.
    void appTypeCombinations_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("appType");
        QTest::addColumn<qint64>("kioskTable");
        QTest::addColumn<QVariant>("selectTableId");
        QTest::newRow("kiosk with table 7")
            << QByteArray(R"("appType":0,"kioskTable":7)") << int(App_type::kiosk) << qint64(7) << QVariant(qint64(7));
        QTest::newRow("kiosk without table")
            << QByteArray(R"("appType":0)") << int(App_type::kiosk) << qint64(-1) << QVariant();
        QTest::newRow("kitchen ignores stored table")
            << QByteArray(R"("appType":1,"kioskTable":7)") << int(App_type::kitchenView) << qint64(-1) << QVariant();
        QTest::newRow("unknown number is staff")
            << QByteArray(R"("appType":5,"kioskTable":7)") << int(App_type::staffOrder) << qint64(-1) << QVariant();
    }
    void appTypeCombinations()
    {
        QFETCH(QByteArray, stored);
        QTemporaryDir dir;
        Vantro15Store store(writePreferences(dir, stored));
        store.getAppType();
        QTEST(int(store.appType()), "appType");
        QTEST(store.kioskTable(), "kioskTable");
        QTEST(store.qml_selectTableId(), "selectTableId");
    }

    // A kitchen viewer keeps the stored fixed table; a staff device clears it.
    void setAppTypePersists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("storedTable");
        QTest::newRow("kitchen keeps table") << int(App_type::kitchenView) << qint64(7);
        QTest::newRow("staff clears table") << int(App_type::staffOrder) << qint64(-1);
        QTest::newRow("kiosk keeps table") << int(App_type::kiosk) << qint64(7);
    }
    // getAppType() is not called first, so the 7 expected for kitchen and kiosk can only come from
    // the file. changeAppType() picks the type and setAppType() follows it before the file's
    // values are checked.
    void setAppTypePersists()
    {
        QFETCH(int, type);
        QTemporaryDir dir;
        Vantro15Store store(writePreferences(dir, R"("appType":0,"kioskTable":7)"));
        store.changeAppType(type);
        store.setAppType();
        QCOMPARE(store.preferences().readInt(QStringLiteral("appType")), qint64(type));
        // The cleared table is stored as -1 rather than removed, so the key must still give a
        // number to read here.
        QTEST(*store.preferences().readInt(QStringLiteral("kioskTable")), "storedTable");
    }

    // "showWarning" stored as text: the options before it are restored, the later ones keep
    // their previous values, and the failure is a console line.
    void wrongTypeStopsReadingAtThatStep()
    {
        QTemporaryDir dir;
        // Created before the store so that it catches every line the store prints.
        ConsoleCapture console;
        // The values behind the faulty one are the opposite of their defaults: useDelivery is
        // stored as true and assignAllTable as false. Had reading gone on, both checks below would
        // fail.
        Vantro15Store store(writePreferences(
            dir, R"("hide_total_price":true,"showWarning":"yes","useDelivery":true,"assignAllTable":false)"));
        store.getOptions();
        QCOMPARE(store.hideTotalPrice(), true);
        QCOMPARE(store.showWarning(), false);
        QCOMPARE(store.useDelivery(), false);
        QCOMPARE(store.assignAllTable(), true);
        QCOMPARE(console.lines.size(), 1);
        QVERIFY(console.lines.first().startsWith(QStringLiteral("****** getOptions ERROR")));
        QVERIFY(console.lines.first().contains(QStringLiteral("showWarning")));
    }

    // A stored printer list of another length is read as twelve, so every printer's switch works.
    void printListIsReadAsTwelve_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<int>("errorLines");
        // The expected list when only the first printer is on; short3 adds the third. Both are
        // already twelve long, the length every row must end up with.
        QStringList twelve(12, QStringLiteral("false"));
        twelve[0] = QStringLiteral("true");
        QStringList short3 = twelve;
        short3[2] = QStringLiteral("true");
        // Entries 0 and 2 keep their stored values and nine times "false" is added. The changed
        // length is reported with one console line.
        QTest::newRow("three: padded with false") << QByteArray(R"(["true","false","true"])") << short3 << 1;
        // The three entries past the twelfth are "true", so keeping the wrong end of the list
        // would show up.
        QTest::newRow("fifteen: cut") << QByteArray(
            R"(["true","false","false","false","false","false",)"
            R"("false","false","false","false","false","false","true","true","true"])")
                                      << twelve << 1;
        // An empty list counts as a wrong length too and is reported, although the result equals
        // the default.
        QTest::newRow("empty: twelve off") << QByteArray("[]") << QStringList(12, QStringLiteral("false")) << 1;
        QTest::newRow("twelve: as stored") << QByteArray(R"(["true","false","false","false","false","false",)"
                                                         R"("false","false","false","false","false","false"])")
                                           << twelve << 0;
    }
    void printListIsReadAsTwelve()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, read);
        QFETCH(int, errorLines);
        QTemporaryDir dir;
        ConsoleCapture console;
        Vantro15Store store(writePreferences(dir, R"("printList":)" + stored));
        store.getOptions();
        QCOMPARE(store.printList(), read);
        QCOMPARE(console.count(QStringLiteral("****** getOptions ERROR printList")), errorLines);
        // The last printer can be switched on, and the list is stored back whole.
        store.setPrintSetting(11, true);
        QCOMPARE(store.printList().size(), 12);
        QCOMPARE(store.printList().at(11), QStringLiteral("true"));
    }

    // A value of the wrong type leaves the store at its initial type, kiosk. This differs from a
    // missing value, which gives staffOrder, and the text "2" is not converted to a number.
    void appTypeStoredAsTextKeepsInitialType()
    {
        QTemporaryDir dir;
        ConsoleCapture console;
        Vantro15Store store(writePreferences(dir, R"("appType":"2")"));
        store.getAppType();
        QCOMPARE(store.appType(), App_type::kiosk);
        QCOMPARE(console.lines.size(), 1);
    }

    void optionsSurviveRestart()
    {
        QTemporaryDir dir;
        const QString path = writePreferences(dir, "");
        {
            // The scope ends the first store before the second opens the same file. Nothing asks
            // for a save, so the setters themselves, or at the latest the destructor, must have
            // stored the values.
            Vantro15Store store(path);
            store.setUseOtherLanguage(true);
            store.setUseDelivery(true);
            QCOMPARE(store.languageType(), LanguageType::name1);
        }
        Vantro15Store restarted(path);
        restarted.getOptions();
        QCOMPARE(restarted.languageType(), LanguageType::name1);
        QCOMPARE(restarted.useDelivery(), true);
    }

    // An unreadable file is kept aside rather than overwritten by the next write.
    void unreadableFileIsKeptAside()
    {
        QTemporaryDir dir;
        ConsoleCapture console;
        // The trailing comma makes the JSON invalid, so the 0 in it, which would mean kiosk, is
        // not used and the type comes out as staffOrder.
        const QString path = writePreferences(dir, R"("appType": 0,)");
        Vantro15Store store(path);
        store.getAppType();
        QCOMPARE(store.appType(), App_type::staffOrder);
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("tabivo.json.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(console.lines.size(), 1);
    }

    // Changes inside one action reach observers once each, after the action's last change.
    void actionAnnouncesOnceAtItsEnd()
    {
        QTemporaryDir dir;
        Vantro15Store store(writePreferences(dir, R"("appType":0,"kioskTable":7)"));
        // A new store already starts as kiosk, so without this change reading type 0 would alter
        // nothing and appTypeChanged would not be sent. The spies are made afterwards so that they
        // do not count this step.
        store.changeAppType(int(App_type::staffOrder));
        QSignalSpy appTypeSpy(&store, &Vantro15Store::appTypeChanged);
        QSignalSpy tableSpy(&store, &Vantro15Store::kioskTableChanged);
        // Neither -1 (no table) nor the stored 7, so a slot that never ran can be told from one
        // that ran too early.
        int kioskTableSeenByAppTypeSlot = -2;
        connect(&store, &Vantro15Store::appTypeChanged, this,
                [&] { kioskTableSeenByAppTypeSlot = int(store.kioskTable()); });
        store.getAppType();
        QCOMPARE(appTypeSpy.count(), 1);
        QCOMPARE(tableSpy.count(), 1);
        // The slot for the type already sees table 7, so both values were set before the first
        // signal went out. A signal sent straight from the type's change could still show the old
        // table.
        QCOMPARE(kioskTableSeenByAppTypeSlot, 7);
    }
};

TABIVO_TEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"

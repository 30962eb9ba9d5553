// Setting a device up from the command line: what each option stores, what is refused (and then
// nothing is stored), and a table name resolved when the tables arrive.
#include "console_capture.h"
#include "hub_push.h"
#include "preferences_file.h"
#include "provisioning.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <timer_source.h>

using tabivo::provisioning::Outcome;
using testsupport::ConsoleCapture;
using testsupport::PushResult;
using testsupport::pushToStore;
using testsupport::writePreferences;

namespace {

// Tests compare parsed objects, so key order and spacing in the file do not matter. Text that is
// not a JSON object gives an empty object, which equals none of the expected ones here.
QJsonObject jsonObject(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A file that cannot be opened gives empty bytes; jsonObject() makes an empty object of them, and
// the check on its keys then fails.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The printer list is stored as twelve texts, not as JSON truth values. It is spliced into larger
// JSON texts below, so it must stay a complete array.
const QByteArray kTwelveOff =
    R"(["false","false","false","false","false","false","false","false","false","false","false","false"])";

} // namespace

// Covers two stages that meet in the options file. parse() turns arguments into an Outcome and
// store() writes that outcome's `writes`; later a Vantro15Store reads the file and swaps a waiting
// table name for an id. Each test that needs a file writes its own in a temporary directory, so
// rows cannot affect each other.
class TestProvisioning : public QObject
{
    Q_OBJECT
private slots:
    // `arguments` may name "FILE", which becomes a file holding `optionsFile`. The options file
    // starts as `before`; `stored` is all of it afterwards. A refusal names `refusal` and leaves
    // the options file as it was.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("optionsFile");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("refusal");
        // Must hold the same members as the text commandLine() passes to writePreferences(). If
        // they drift apart, the refusal rows and "nothing given" fail although nothing was stored.
        const QByteArray before = R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090"})";
        // An empty `refusal` marks a row that must succeed. With a refusal the row expects
        // `before` whatever `stored` says, which is why the refusal rows pass {} there.
        auto row = [&](const char *name, QStringList arguments, QByteArray stored, QString refusal = {},
                       QByteArray optionsFile = {}) {
            QTest::newRow(name) << arguments << optionsFile << (refusal.isEmpty() ? stored : before) << refusal;
        };
        // What each option stores.
        row("nothing given", {}, before);
        // Only appType changes; table 7 stays, unlike for a staff device in the next row.
        row("kitchen device", {"--device", "kitchen"}, R"({"appType":1,"kioskTable":7,"server":"10.0.0.2:8090"})");
        // -1 means no fixed table. The row also covers the form that joins option and value with
        // an equals sign.
        row("staff device drops the fixed table", {"--device=staff"},
            R"({"appType":2,"kioskTable":-1,"server":"10.0.0.2:8090"})");
        // The name is trimmed and kept under kioskTableName, and the old id 7 gives way to -1, so
        // no outdated table applies while the name waits. tableNameResolvedWhenTablesArrive()
        // continues from this state.
        row("table name waits for the tables", {"--device", "kiosk", "--table", " T5 "},
            R"({"appType":0,"kioskTable":-1,"kioskTableName":"T5","server":"10.0.0.2:8090"})");
        row("server", {"--server", "pos.local:8090"}, R"({"appType":0,"kioskTable":7,"server":"pos.local:8090"})");
        // Printer numbers count from 1 and list positions from 0: 1 and 12 set the first and the
        // last of the twelve entries.
        row("printers", {"--printers", "1,12"},
            R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090","printList":["true","false","false","false","false",)"
            R"("false","false","false","false","false","false","true"]})");
        // "none" writes the full list with every entry off, not an empty list.
        row("no printers", {"--printers", "none"},
            R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090","printList":)" + kTwelveOff + "}");
        // Unlike printers, table ids are stored as the listed values themselves, as texts, and the
        // all-tables flag is turned off with them.
        row("assigned tables", {"--assigned-tables", "3,14"},
            R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090","assignAllTable":false,"assignedTableList":["3","14"]})");
        // Only the flag is written; no assignedTableList appears.
        row("all tables", {"--assigned-tables", "all"},
            R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090","assignAllTable":true})");
        // The stored keys follow no single naming style, so each switch is pinned to its exact
        // key. --no-haptics on stores true under disableHaptic, without inversion.
        row("switches", {"--kiosk-mode", "on", "--hide-total-price", "on", "--takeaway", "off", "--no-haptics", "on"},
            R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090","kioskMode":true,"hide_total_price":true,)"
            R"("use_takeaway":false,"disableHaptic":true})");
        // "offscreen" belongs to -platform and must not be refused as a stray argument, as
        // "kitchen" is further down. Parsing goes on afterwards, so --delivery still counts.
        row("Qt's own options are left to Qt", {"-platform", "offscreen", "--style=Material", "--delivery", "on"},
            R"({"appType":0,"kioskTable":7,"server":"10.0.0.2:8090","useDelivery":true})");
        // File and command line combine when they set different keys: appType comes from the line,
        // the other changes from the file. The {} before the file text is the empty refusal.
        row("options file", {"--options", "FILE", "--device", "kitchen"},
            R"({"appType":1,"kioskTable":7,"server":"10.0.0.3:8090","showWarning":true,"printList":)" + kTwelveOff
                + "}",
            {}, R"({"server":"10.0.0.3:8090","showWarning":true,"printList":)" + kTwelveOff + "}");

        // Refusals: a bad value of each kind, a repeat, a conflict, a broken file.
        row("unknown device", {"--device", "till"}, {},
            R"(--device refused: "till" is not one of staff, kiosk, kitchen)");
        // Trimming comes before the check, so two spaces count as empty.
        row("empty table name", {"--table", "  "}, {}, "--table refused: the table name is empty");
        row("staff with a table", {"--device", "staff", "--table", "T5"}, {},
            "--table refused: a staff device has no fixed table");
        row("server without port", {"--server", "10.0.0.9"}, {}, R"(--server refused: "10.0.0.9" is not HOST:PORT)");
        row("server port too large", {"--server", "10.0.0.9:70000"}, {},
            R"(--server refused: "10.0.0.9:70000" has no port from 1 to 65535)");
        // One bad entry refuses the whole list; the valid 2 is not stored.
        row("printer 13", {"--printers", "2,13"}, {}, R"(--printers refused: "13" is not a number from 1 to 12)");
        row("printer twice", {"--printers", "2,2"}, {}, "--printers refused: 2 is listed twice");
        row("table id not a number", {"--assigned-tables", "3,x"}, {},
            R"(--assigned-tables refused: "x" is not a number from 1 to 2147483647)");
        row("switch not on or off", {"--kiosk-mode", "yes"}, {},
            R"(--kiosk-mode refused: "yes" is neither on nor off)");
        row("missing value", {"--server"}, {}, "--server refused: needs a value");
        row("unknown option", {"--colour", "red"}, {}, "--colour refused: unknown option");
        row("stray argument", {"kitchen"}, {}, R"("kitchen" refused: not an option)");
        row("given twice", {"--device", "kiosk", "--device", "kitchen"}, {}, "--device refused: given twice");
        // The clash is found by stored key, not by option name: the file's "server" and --server
        // set the same one. Neither source wins.
        row("line and file set one option", {"--options", "FILE", "--server", "10.0.0.4:8090"}, {},
            R"(--options refused: "server" is also set on the command line)", R"({"server":"10.0.0.3:8090"})");
        row("file with an unknown option", {"--options", "FILE"}, {}, R"("colour" is not an option)",
            R"({"colour":"red"})");
        // The file wants a JSON true or false; the words on and off work only on the command line.
        row("file with a wrong type", {"--options", "FILE"}, {}, R"("kioskMode" must be a truth value)",
            R"({"kioskMode":"on"})");
        row("file with a bad device type", {"--options", "FILE"}, {},
            R"("appType" must be 0 (kiosk), 1 (kitchen) or 2 (staff))", R"({"appType":3})");
        row("file with eleven printers", {"--options", "FILE"}, {},
            R"("printList" must hold twelve texts "true" or "false")", R"({"printList":["true"]})");
        row("file not JSON", {"--options", "FILE"}, {}, "is not a JSON object of options", "server=1");
        row("file missing", {"--options", "/nonexistent/options.json"}, {},
            R"(cannot read "/nonexistent/options.json")");
        // The kitchen device is valid and comes first, yet it must not be stored: one bad value
        // drops the writes gathered before it.
        row("bad value after good ones", {"--device", "kitchen", "--printers", "0"}, {},
            R"(--printers refused: "0" is not a number from 1 to 12)");
    }
    // parse() gets no path to the preferences, so a refused row never opens them for writing. The
    // final comparison runs for both outcomes and shows either the new values or the untouched
    // start.
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, optionsFile);
        QFETCH(QByteArray, stored);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = writePreferences(dir, R"("appType":0,"kioskTable":7,"server":"10.0.0.2:8090")");
        const QString optionsPath = dir.filePath(QStringLiteral("options.json"));
        QFile options(optionsPath);
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write(optionsFile);
        options.close();
        // The anchors replace only an argument that is exactly FILE, so a longer text containing
        // the word stays as it is.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), optionsPath);

        const Outcome outcome = tabivo::provisioning::parse(arguments);
        if (refusal.isEmpty()) {
            QCOMPARE(outcome.kind, Outcome::Kind::Run);
            // Lives only in this block, so it is gone before the file is read back below.
            tabivo::Preferences preferences(path);
            tabivo::provisioning::store(preferences, outcome.writes);
        } else {
            QCOMPARE(outcome.kind, Outcome::Kind::Refused);
            // A row may name just a part of the message, such as "is not a JSON object of
            // options", because the full text can hold the temporary path.
            QVERIFY2(outcome.message.contains(refusal), qPrintable(outcome.message));
            QVERIFY(outcome.message.endsWith(QStringLiteral("nothing was stored")));
            QVERIFY(outcome.writes.isEmpty());
        }
        QCOMPARE(jsonObject(fileText(path)), jsonObject(stored));
    }

    // --help wins over a valid option given before it: the kitchen device must leave no writes
    // behind.
    void helpAndVersionStoreNothing()
    {
        const Outcome help = tabivo::provisioning::parse({"--device", "kitchen", "--help"});
        QCOMPARE(help.kind, Outcome::Kind::Help);
        QVERIFY(help.writes.isEmpty());
        for (const char *option : {"--device staff|kiosk|kitchen", "--table NAME", "--server HOST:PORT", "--printers",
                                   "--assigned-tables", "--kiosk-mode on|off", "--options FILE", "--version"})
            QVERIFY2(help.message.contains(QLatin1String(option)), option);
        QCOMPARE(tabivo::provisioning::parse({"--version"}).kind, Outcome::Kind::Version);
    }

    // The tables arrive with the waiting name: exactly one match becomes the fixed table, and the
    // name is used up either way.
    void tableNameResolvedWhenTablesArrive_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // kioskTable is what the running store reports and storedTable what the file holds
        // afterwards. They differ for the kitchen viewer: -1 in the store, 4 in the file.
        QTest::addColumn<qint64>("kioskTable");
        QTest::addColumn<qint64>("storedTable");
        QTest::addColumn<QString>("line");
        QTest::newRow("one match, letter case aside")
            << QByteArray(R"("appType":0,"kioskTable":-1,"kioskTableName":"T5")") << qint64(5) << qint64(5)
            << QStringLiteral(R"(provisioning: table "T5" is table id 5)");
        QTest::newRow("no such table") << QByteArray(R"("appType":0,"kioskTable":-1,"kioskTableName":"T9")")
                                       << qint64(-1) << qint64(-1)
                                       << QStringLiteral(
                                              R"(provisioning ERROR no table is named "T9"; no fixed table)");
        QTest::newRow("two tables of that name")
            << QByteArray(R"("appType":0,"kioskTable":-1,"kioskTableName":"Bar")") << qint64(-1) << qint64(-1)
            << QStringLiteral(R"(provisioning ERROR 2 tables are named "Bar"; no fixed table)");
        QTest::newRow("kitchen viewer stores the id only")
            << QByteArray(R"("appType":1,"kioskTable":-1,"kioskTableName":"T4")") << qint64(-1) << qint64(4)
            << QStringLiteral(R"(provisioning: table "T4" is table id 4)");
        // An empty `line` means that no provisioning line may be printed at all.
        QTest::newRow("no name waiting keeps the table")
            << QByteArray(R"("appType":0,"kioskTable":6)") << qint64(6) << qint64(6) << QString();
    }
    void tableNameResolvedWhenTablesArrive()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, line);
        QTemporaryDir dir;
        // Declared before the store, so it catches the store's lines from construction on and
        // outlives it.
        ConsoleCapture console;
        const QString path = writePreferences(dir, stored);
        {
            Vantro15Store store(path);
            // Requests made without a server never start a real wait.
            store.setHubTimerSource(std::make_shared<tabivo::signalr::ManualTimerSource>());
            store.getAppType();
            // The outer array is the message's argument list, and its one element is the list of
            // tables. "t5" is lower case to test the match with "T5", and "Bar" appears twice, as
            // ids 6 and 7.
            const std::string_view tables = R"([[{"tableMasterId":4,"name":"T4"},{"tableMasterId":5,"name":"t5"},)"
                                            R"({"tableMasterId":6,"name":"Bar"},{"tableMasterId":7,"name":"Bar"}]])";
            // The listener runs inside this call, so the result can be checked at once without an
            // event loop or a server.
            QVERIFY(pushToStore(store, "getTables", tables) == PushResult::Delivered);
            QTEST(store.kioskTable(), "kioskTable");
            QCOMPARE(console.count(QStringLiteral("provisioning")), line.isEmpty() ? 0 : 1);
            if (!line.isEmpty())
                QVERIFY2(console.lines.contains(line), qPrintable(console.lines.join(QLatin1Char('\n'))));
            // Tables that arrive again do not resolve the used-up name a second time.
            QVERIFY(pushToStore(store, "getTables", tables) == PushResult::Delivered);
            // The count covers both deliveries: it stays at 1 after a name was used up, where a
            // second attempt would make it 2.
            QCOMPARE(console.count(QStringLiteral("provisioning")), line.isEmpty() ? 0 : 1);
            store.preferences().sync();
        }
        const QJsonObject after = jsonObject(fileText(path));
        // The cast matches the column's type, which QTEST needs. A missing key reads as 0, which
        // no row expects.
        QTEST(qint64(after.value(QStringLiteral("kioskTable")).toInteger()), "storedTable");
        // Holds whether the key was removed or set to an empty text.
        QCOMPARE(after.value(QStringLiteral("kioskTableName")).toString(), QString());
    }
};

TABIVO_TEST_MAIN(TestProvisioning)
#include "tst_provisioning.moc"

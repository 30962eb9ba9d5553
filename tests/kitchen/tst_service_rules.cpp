// The service rules that need no store: group marks, request arguments, the "lastOrder" push.
#include "kitchen_fixtures.h"
#include "service_rules.h"

#include <QTest>

using namespace tabivo;

// Checks pure functions that turn group marks, serve and ban requests and the "lastOrder" push
// into values or JSON. Most cases are rows with a plain expected result, and JSON arguments are
// compared as text or parsed back. No store, clock or connection takes part, so the tests need no
// order among themselves.
class TestServiceRules : public QObject
{
    Q_OBJECT
private slots:
    void groupMarks_data()
    {
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<bool>("kitchen");
        QTest::addColumn<bool>("ban");
        QTest::newRow("kitchenGroup") << QVariant("kitchenGroup") << true << false;
        // The comparison is case-sensitive, so a differently written mark makes an ordinary group.
        QTest::newRow("other letter case") << QVariant("KitchenGroup") << false << false;
        QTest::newRow("banItem") << QVariant("banItem") << false << true;
        QTest::newRow("counterOnly") << QVariant("counterOnly") << false << false;
        QTest::newRow("empty") << QVariant("") << false << false;
        // An invalid QVariant stands for an absent mark, which the test passes on as nullopt,
        // unlike the empty text in the row above.
        QTest::newRow("no mark") << QVariant() << false << false;
    }
    void groupMarks()
    {
        QFETCH(QVariant, mark);
        const auto text = mark.isValid() ? std::optional<QString>(mark.toString()) : std::nullopt;
        QTEST(util::isKitchenGroup(text), "kitchen");
        QTEST(util::isBanGroup(text), "ban");
    }

    void banArguments()
    {
        // Lifting a ban sends an explicit null; the argument list keeps its two places either way.
        QCOMPARE(json::write(service::banItemGroupArguments(7, false)), std::string(R"([7,null])"));
        QCOMPARE(json::write(service::banItemGroupArguments(7, true)), std::string(R"([7,"banTable"])"));
    }

    void serveArgumentsCarryTheFlagsAsTheyWere()
    {
        test::Dom dom;
        const QList<OrderEntry> entries{test::read<OrderEntry>(dom, test::entryJson(1, 70, 1)),
                                        test::read<OrderEntry>(dom, test::entryJson(2, 70, 6))};
        const json::Array args = service::serveOrderArguments(entries, true);
        QCOMPARE(args.size(), size_t(2));
        // The new state travels as the second argument, while the entries still say isServed
        // false.
        QCOMPARE(args[1], json::Value(true));
        // The entries are sent as a JSON text inside the argument list, so they need a second
        // parse.
        const auto sent = json::parse(args[0].toString());
        QVERIFY(sent && sent->isArray());
        QCOMPARE(sent->toArray().size(), size_t(2));
        for (size_t i = 0; i < 2; ++i) {
            QCOMPARE(*sent->toArray()[i].find("isServed"), json::Value(false));
            QCOMPARE(*sent->toArray()[i].find("orderEntryId"), json::Value(std::int64_t(i + 1)));
            // Each entry goes out whole, with all its 157 members, not just the id and the flag.
            QCOMPARE(sent->toArray()[i].toObject().size(), size_t(157));
        }
    }

    void lastOrderPush_data()
    {
        QTest::addColumn<QString>("args");
        QTest::addColumn<int>("outcome"); // 0 nothing, 1 read, 2 error
        QTest::addColumn<bool>("on");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("on for 20") << "[true,20]" << 1 << true << qint64(20);
        QTest::newRow("on, no delay") << "[true]" << 1 << true << qint64(15);
        QTest::newRow("on, null delay") << "[true,null]" << 1 << true << qint64(15);
        // Only a whole number counts as a delay: 20.0 and "20" fall back to 15 minutes without an
        // error.
        QTest::newRow("on, real delay") << "[true,20.0]" << 1 << true << qint64(15);
        QTest::newRow("on, text delay") << R"([true,"20"])" << 1 << true << qint64(15);
        QTest::newRow("off") << "[false]" << 1 << false << qint64(15);
        QTest::newRow("no arguments") << "[]" << 0 << false << qint64(0);
        // A null first argument is treated like an empty list, while a text or a number there
        // raises an error.
        QTest::newRow("null first") << "[null,20]" << 0 << false << qint64(0);
        QTest::newRow("text first") << R"(["true",20])" << 2 << false << qint64(0);
        QTest::newRow("number first") << "[1,20]" << 2 << false << qint64(0);
    }
    void lastOrderPush()
    {
        QFETCH(QString, args);
        QFETCH(int, outcome);
        test::Dom dom;
        const json::DomArray array = dom.array(args);
        try {
            const auto call = service::readLastOrder(array);
            // In the error rows this also catches a missing exception, because neither 0 nor 1
            // equals the expected 2.
            QCOMPARE(call.has_value() ? 1 : 0, outcome);
            if (call) {
                QTEST(call->on, "on");
                QTEST(call->delayMinutes, "delay");
            }
        } catch (const std::runtime_error &) {
            QCOMPARE(outcome, 2);
        }
    }

    void lastOrderMessageAndInterval()
    {
        QCOMPARE(service::lastOrderMessage(20),
                 QStringLiteral("Our kitchen will be closed in 20 minutes, \n Please send your last order"));
        QCOMPARE(service::closingInterval(20), std::chrono::milliseconds(20 * 60 * 1000));
        // A negative delay closes at once instead of giving a timer a negative interval.
        QCOMPARE(service::closingInterval(-5), std::chrono::milliseconds(0));
        // The largest delay would overflow when turned into milliseconds, so the result must be
        // capped to what an int interval can hold.
        QVERIFY(service::closingInterval(std::numeric_limits<qint64>::max()).count()
                <= std::numeric_limits<int>::max());
    }
};

// Runs on QCoreApplication, so no display is needed. The moc include must follow because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestServiceRules)
#include "tst_service_rules.moc"

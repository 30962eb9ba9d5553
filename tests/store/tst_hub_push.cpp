// Messages pushed by wire name: only a name the store registers reaches a handler, only a JSON
// array reaches it, and no two routes share a name (the hub would run both).
#include "hub_push.h"
#include "store_harness.h"
#include "test_main.h"

#include <QSet>
#include <QTest>

using testsupport::PushResult;

class TestHubPush : public QObject
{
    Q_OBJECT
private slots:
    void byWireName_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("tables");
        // The outer array is the argument list and the inner one is its first argument, a list
        // holding one table.
        const QByteArray oneTable = R"([[{"tableMasterId":4,"name":"T4"}]])";
        QTest::newRow("a wire name reaches its handler")
            << QByteArray("getTables") << oneTable << int(PushResult::Delivered) << 1;
        QTest::newRow("the handler's own name is not on the wire")
            << QByteArray("listen_getTables") << oneTable << int(PushResult::UnknownMethod) << 0;
        // The arguments here are a valid array, so the name alone causes the refusal.
        QTest::newRow("a request's name is not a message")
            << QByteArray("getMenuItems") << QByteArray(R"([[]])") << int(PushResult::UnknownMethod) << 0;
        QTest::newRow("wire names are case-sensitive")
            << QByteArray("gettables") << oneTable << int(PushResult::UnknownMethod) << 0;
        QTest::newRow("arguments not an array")
            << QByteArray("getTables") << QByteArray(R"({"tableMasterId":4})") << int(PushResult::NotAnArray) << 0;
        // Text that cannot be parsed gives the same result as valid JSON of another type.
        QTest::newRow("arguments not JSON")
            << QByteArray("getTables") << QByteArray(R"([[{"tableMasterId":4)") << int(PushResult::NotAnArray) << 0;
    }
    void byWireName()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, arguments);
        testsupport::StoreHarness h;
        const PushResult result =
            testsupport::pushToStore(*h.store, std::string_view(method.constData(), size_t(method.size())),
                                     std::string_view(arguments.constData(), size_t(arguments.size())));
        QTEST(int(result), "result");
        // Checks the effect as well as the result: a refused message must leave the store without
        // tables, and the delivered one adds exactly one.
        QTEST(int(h.store->tableMasters().size()), "tables");
    }

    void everyRouteHasANameOfItsOwn()
    {
        const QStringList names = testsupport::wireNames();
        // An empty list would pass the comparison below, so it is ruled out first.
        QVERIFY(!names.isEmpty());
        // The set drops duplicates, so two routes with one name would make it smaller than the
        // list.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QVERIFY(!names.contains(QString()));
    }
};

TABIVO_TEST_MAIN(TestHubPush)
#include "tst_hub_push.moc"

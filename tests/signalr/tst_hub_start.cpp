// A hub connection's start against a server that stops answering at one step of it: the whole
// start has one time limit, and a start that is given up on (stopped, deleted or timed out) ends,
// leaving no coroutine waiting behind it.
#include "await_task.h"
#include "test_main.h"

#include <hub_connection.h>
#include <hub_server.h>
#include <pending_call.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tabivo::signalr;
using namespace std::chrono_literals;
using Fault = HubServer::Fault;

// How a start is given up on.
enum class Retire { Stop, Delete, TimeLimit };

Q_DECLARE_METATYPE(tabivo::signalr::HubServer::Fault)
Q_DECLARE_METATYPE(Retire)

namespace {

// A server stuck at one step, and clients with their own clock.
struct StuckServer
{
    explicit StuckServer(Fault fault) : server(QStringLiteral("/core/vantro"))
    {
        server.setFault(fault);
        QVERIFY(server.listen());
    }

    std::unique_ptr<HubConnection> client()
    {
        auto connection = std::make_unique<HubConnection>(
            QUrl(QStringLiteral("http://127.0.0.1:%1/core/vantro").arg(server.port())), clock);
        connection->setTransports(TransportType::WebSockets);
        connection->setHandshakeTimeout(60s); // longer than the start's limit, which is under test
        return connection;
    }

    HubServer server;
    QSignalSpy withheld{&server, &HubServer::faultApplied};
    std::shared_ptr<ManualTimerSource> clock = std::make_shared<ManualTimerSource>();
};

// Runs a start to its end and keeps its failure text.
QCoro::Task<void> startNoting(HubConnection *client, QStringList *failures)
{
    try {
        co_await client->start();
        *failures << QStringLiteral("<started>");
    } catch (const std::exception &error) {
        *failures << QString::fromUtf8(error.what());
    }
}

void stuckStepRows()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("negotiation") << Fault::NoNegotiateAnswer;
    QTest::newRow("upgrade") << Fault::NoUpgradeAnswer;
    QTest::newRow("handshake") << Fault::NoHandshakeAnswer;
}

} // namespace

class TestHubStart : public QObject
{
    Q_OBJECT
private slots:
    void wholeStartHasOneTimeLimit_data() { stuckStepRows(); }
    void wholeStartHasOneTimeLimit();
    void startGivenUpLeavesNothingWaiting_data();
    void startGivenUpLeavesNothingWaiting();
};

void TestHubStart::wholeStartHasOneTimeLimit()
{
    QFETCH(Fault, fault);
    StuckServer stuck(fault);
    auto client = stuck.client();
    QStringList failures;
    startNoting(client.get(), &failures);
    QTRY_COMPARE(stuck.withheld.size(), 1);
    stuck.clock->advance(29999ms);
    QTest::qWait(20);
    QCOMPARE(client->state(), HubConnectionState::Connecting);
    QVERIFY(failures.isEmpty());
    stuck.clock->advance(1ms);
    QTRY_COMPARE(failures, QStringList{QStringLiteral("The connection could not be started within 30000 ms.")});
    QCOMPARE(client->state(), HubConnectionState::Disconnected);
    QTRY_COMPARE(HubConnection::startsInFlight(), 0);
    QTRY_COMPARE(PendingCall::waitingCount(), 0);

    // The connection can be started again once the server answers.
    stuck.server.setFault(Fault::None);
    awaitTask(client->start());
    QCOMPARE(client->state(), HubConnectionState::Connected);
}

void TestHubStart::startGivenUpLeavesNothingWaiting_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Retire>("retire");
    const std::pair<const char *, Fault> steps[] = {{"negotiation", Fault::NoNegotiateAnswer},
                                                    {"upgrade", Fault::NoUpgradeAnswer},
                                                    {"handshake", Fault::NoHandshakeAnswer}};
    const std::pair<const char *, Retire> ways[] = {
        {"stopped", Retire::Stop}, {"deleted", Retire::Delete}, {"timed out", Retire::TimeLimit}};
    for (const auto &[step, fault] : steps)
        for (const auto &[way, retire] : ways)
            QTest::addRow("%s, %s", step, way) << fault << retire;
}

void TestHubStart::startGivenUpLeavesNothingWaiting()
{
    QFETCH(Fault, fault);
    QFETCH(Retire, retire);
    constexpr int rounds = 25;
    StuckServer stuck(fault);
    QStringList failures;
    for (int round = 0; round < rounds; ++round) {
        auto client = stuck.client();
        startNoting(client.get(), &failures);
        QTRY_COMPARE(stuck.withheld.size(), round + 1);
        QCOMPARE(HubConnection::startsInFlight(), 1);
        if (retire == Retire::Stop)
            awaitTask(client->stop());
        else if (retire == Retire::Delete)
            client.reset();
        else
            stuck.clock->advance(30s);
        QTRY_COMPARE(failures.size(), round + 1);
        QVERIFY2(failures.last() != QLatin1String("<started>"), qPrintable(failures.last()));
    }
    QTRY_COMPARE(HubConnection::startsInFlight(), 0);
    QTRY_COMPARE(PendingCall::waitingCount(), 0);
}

TABIVO_TEST_MAIN(TestHubStart)
#include "tst_hub_start.moc"

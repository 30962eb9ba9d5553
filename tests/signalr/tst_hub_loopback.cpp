// Our client against our server over real loopback sockets, on every transport.
#include "await_task.h"
#include "loopback_fixture.h"
#include "test_main.h"

#include <pending_call.h>

#include <QSignalSpy>

using namespace loopback;

// Qt's meta-type system has to know the enum before a test data table can store it in a column and
// QFETCH can read it back. The macro has to stand at global scope, so the type is written with its
// full namespace.
Q_DECLARE_METATYPE(tabivo::signalr::TransportType)

class TestHubLoopback : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void serverCallsWithEveryKind_data();
    void serverCallsWithEveryKind();
    void closeWithError_data();
    void closeWithError();
    void stopSendsClose_data();
    void stopSendsClose();
    void fallsBackWhenWebSocketsAreNotOffered();
    void failsWhenNoTransportIsAllowed();
    void asyncServerMethods();
};

// Each data slot calls this, so Qt Test runs the matching test once per transport. The column name
// has to stay the same as the variable name in QFETCH(TransportType, transport), because the
// lookup goes by that text.
static void transportRows()
{
    QTest::addColumn<TransportType>("transport");
    QTest::newRow("WebSockets") << TransportType::WebSockets;
    QTest::newRow("ServerSentEvents") << TransportType::ServerSentEvents;
    QTest::newRow("LongPolling") << TransportType::LongPolling;
}

void TestHubLoopback::roundTrip_data()
{
    transportRows();
}

void TestHubLoopback::roundTrip()
{
    QFETCH(TransportType, transport);
    Fixture f(transport);
    // The spy is attached before start(), since a signal emitted earlier would not be counted.
    QSignalSpy connected(&f.server, &HubServer::clientConnected);
    awaitTask(f.client->start());
    QCOMPARE(f.client->state(), HubConnectionState::Connected);
    QCOMPARE(f.client->transportType(), transport);
    // The server may announce the client slightly after the client's own start() has finished, so
    // this check keeps the event loop running until the signal comes.
    QTRY_COMPARE(connected.size(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), f.client->connectionId());

    const auto sum = awaitTask(f.client->invoke(QStringLiteral("add"), {json::Value(2), json::Value(3)}));
    QCOMPARE(sum, json::Value(5));
    const auto echoed = awaitTask(f.client->invoke(QStringLiteral("Echo"), everyKind()));
    QCOMPARE(echoed, json::Value(everyKind()));
    QCOMPARE(failureOf(f.client->invoke(QStringLiteral("Fail"), {})),
             QStringLiteral("An unexpected error occurred invoking 'Fail' on the server. HubException: Bad input"));
    QCOMPARE(failureOf(f.client->invoke(QStringLiteral("Missing"), {})),
             QStringLiteral(
                 "Failed to invoke 'Missing' due to an error on the server. HubException: Method does not exist."));
    // Two failed invocations have gone by; an error in a method belongs to that call alone and
    // leaves the connection up.
    QCOMPARE(f.client->state(), HubConnectionState::Connected);
}

void TestHubLoopback::serverCallsWithEveryKind_data()
{
    transportRows();
}

void TestHubLoopback::serverCallsWithEveryKind()
{
    QFETCH(TransportType, transport);
    Fixture f(transport);
    std::vector<json::Array> calls;
    // The arguments are turned into an owning json::Array, so they can be compared long after the
    // handler has returned.
    f.client->on(QStringLiteral("pushed"), [&](const json::DomArray &args) { calls.push_back(owned(args)); });
    QSignalSpy connected(&f.server, &HubServer::clientConnected);
    awaitTask(f.client->start());
    // Sending waits until the server has announced the client, so that both sendTo and sendAll
    // have a connection to reach.
    QTRY_COMPARE(connected.size(), 1);
    // The handler is registered as "pushed" but called as "Pushed" and "PUSHED": target names
    // match without regard to case.
    QVERIFY(f.server.sendTo(f.client->connectionId(), QStringLiteral("Pushed"), everyKind()));
    f.server.sendAll(QStringLiteral("PUSHED"), {json::Value(1)});
    QTRY_COMPARE(calls.size(), std::size_t(2));
    QCOMPARE(calls[0], everyKind());
    QCOMPARE(calls[1], json::Array{json::Value(1)});
}

void TestHubLoopback::closeWithError_data()
{
    transportRows();
}

void TestHubLoopback::closeWithError()
{
    QFETCH(TransportType, transport);
    Fixture f(transport);
    QSignalSpy connected(&f.server, &HubServer::clientConnected);
    QSignalSpy disconnected(&f.server, &HubServer::clientDisconnected);
    QSignalSpy closed(f.client.get(), &HubConnection::closed);
    awaitTask(f.client->start());
    QTRY_COMPARE(connected.size(), 1);
    f.server.closeAll(QStringLiteral("bye"));
    // The closing text travels to the client, which puts its own prefix before "bye" in the
    // signal's argument.
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("Server returned an error on close: bye"));
    QCOMPARE(f.client->state(), HubConnectionState::Disconnected);
    QTRY_COMPARE(disconnected.size(), 1);
    QVERIFY(f.server.connectionIds().isEmpty());
}

void TestHubLoopback::stopSendsClose_data()
{
    transportRows();
}

void TestHubLoopback::stopSendsClose()
{
    QFETCH(TransportType, transport);
    Fixture f(transport);
    QStringList records;
    // The recorder gets each record without its 0x1e separator, as the comparison with {"type":7}
    // below shows. The view is copied into a QString at once because it does not own its bytes.
    f.server.setFrameRecorder([&](const QString &, std::string_view record) {
        records << QString::fromUtf8(record.data(), qsizetype(record.size()));
    });
    QSignalSpy disconnected(&f.server, &HubServer::clientDisconnected);
    QSignalSpy closed(f.client.get(), &HubConnection::closed);
    awaitTask(f.client->start());
    awaitTask(f.client->stop());
    // There is no retry here: closed has to be emitted by the time stop() completes, and with an
    // empty error, since the client asked for it.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QString());
    // Wait for the server's side to finish before reading the last record; until then the close
    // record may still be on its way.
    QTRY_COMPARE(disconnected.size(), 1);
    if (transport != TransportType::LongPolling) // Long Polling ends with DELETE
        QCOMPARE(records.last(), QStringLiteral("{\"type\":7}"));
    QCOMPARE(failureOf(f.client->invoke(QStringLiteral("add"), {})),
             QStringLiteral("Cannot send data if the connection is not in the 'Connected' State."));
}

void TestHubLoopback::fallsBackWhenWebSocketsAreNotOffered()
{
    Fixture f;
    f.server.setTransports(TransportType::ServerSentEvents | TransportType::LongPolling);
    // With two transports on offer, Server-Sent Events has to win over Long Polling.
    awaitTask(f.client->start());
    QCOMPARE(f.client->transportType(), TransportType::ServerSentEvents);
}

void TestHubLoopback::failsWhenNoTransportIsAllowed()
{
    // Client and server have no transport in common here, so start() has to fail and leave the
    // state at Disconnected.
    Fixture f(TransportType::WebSockets);
    f.server.setTransports(TransportType::LongPolling);
    const QString failure = failureOf(f.client->start());
    QVERIFY2(
        failure.startsWith(QStringLiteral("Unable to connect to the server with any of the available transports.")),
        qPrintable(failure));
    QCOMPARE(f.client->state(), HubConnectionState::Disconnected);
}

void TestHubLoopback::asyncServerMethods()
{
    Fixture f(TransportType::WebSockets);
    // Test and server handler share ownership, so the test can release the handler while it is
    // suspended.
    auto release = std::make_shared<PendingCall>();
    f.server.onAsync(QStringLiteral("Later"), [release](const QString &, json::Array args) -> QCoro::Task<json::Value> {
        co_await PendingCall::wait(release); // the server withholds the answer until told
        co_return json::Value(args.at(0).toInt() * 2);
    });
    awaitTask(f.client->start());
    // A QCoro task starts running when it is created, so this call is already under way although
    // nothing awaits it yet.
    auto later = f.client->invoke(QStringLiteral("later"), {json::Value(21)});
    // Other calls are answered while one is withheld.
    QCOMPARE(awaitTask(f.client->invoke(QStringLiteral("Add"), {json::Value(1), json::Value(1)})), json::Value(2));
    release->resolve({});
    // The task can only be moved, not copied. Once released, the handler doubles 21 and the answer
    // is matched to this call, not to the one that overtook it.
    QCOMPARE(awaitTask(std::move(later)), json::Value(42));
}

TABIVO_TEST_GUILESS_MAIN(TestHubLoopback)
#include "tst_hub_loopback.moc"

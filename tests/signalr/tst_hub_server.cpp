// The hub server half against a raw WebSocket client: handshake refusals, strictness after the
// handshake, batched and split records, keep-alive and client time-out, negotiate answers.
#include "await_task.h"
#include "test_main.h"

#include <hub_protocol.h>
#include <hub_server.h>
#include <websocket_transport.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <qcoronetworkreply.h>

using namespace tabivo::signalr;
namespace json = tabivo::json;
using namespace std::chrono_literals;

namespace {

// A raw client: whatever the test writes goes out as one WebSocket message.
struct RawClient
{
    // The signals are connected before the transport starts, so no message or close is missed. The
    // lambdas hold this object's address, so it has to stay where it was built. The constructor
    // waits until the transport has started; it goes straight to the hub's path, with no
    // negotiation and no id.
    explicit RawClient(HubServer &server)
    {
        QObject::connect(&transport, &Transport::received, [this](const QByteArray &payload) { payloads << payload; });
        QObject::connect(&transport, &Transport::closed, [this](const QString &error) {
            closedWith = error;
            closed = true;
        });
        awaitTask(transport.start(QUrl(QStringLiteral("http://127.0.0.1:%1/hub").arg(server.port())),
                                  std::make_shared<CancelSignal>()));
    }
    // Takes the {} answer out of payloads again, so that tests see only what the server sends
    // afterwards. Tests of refused handshakes send their own first record instead of calling this.
    void handshake()
    {
        transport.send("{\"protocol\":\"json\",\"version\":1}\x1e");
        QTRY_VERIFY(!payloads.isEmpty());
        QCOMPARE(payloads.takeFirst(), QByteArray("{}\x1e"));
    }
    WebSocketTransport transport;
    QByteArrayList payloads;
    bool closed = false;
    QString closedWith;
};

} // namespace

class TestHubServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    // Runs after each test and each data row; together with init() it gives every run a fresh
    // server with no connections or settings left over.
    void cleanup() { server.reset(); }
    void handshakeRefusals_data();
    void handshakeRefusals();
    void malformedMessagesClose_data();
    void malformedMessagesClose();
    void batchedAndSplitRecords();
    void keepAliveAndClientTimeout();
    void sendsWholeRecordsOnly();
    void negotiateAnswers();

private:
    // Shared with the server, whose keep-alive and time-out then run on a clock that moves only
    // when a test calls advance().
    std::shared_ptr<ManualTimerSource> timers;
    std::unique_ptr<HubServer> server;
};

void TestHubServer::init()
{
    timers = std::make_shared<ManualTimerSource>();
    server = std::make_unique<HubServer>(QStringLiteral("/hub"), timers);
    // Registered as "Add"; the tests below also call it as "add" and "ADD". Its sum shows up as
    // the result in the completion records.
    server->on(QStringLiteral("Add"), [](const QString &, const json::DomArray &args) {
        return json::Value(std::int64_t(args.at(0).get_int64().value() + args.at(1).get_int64().value()));
    });
    QVERIFY(server->listen());
}

void TestHubServer::handshakeRefusals_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    // This answer is only a beginning, since the JSON parser's detail follows. The other rows give
    // the whole record with its separator, and the test's startsWith() suits both.
    QTest::newRow("not JSON")
        << QByteArray("hello\x1e")
        << QByteArray("{\"error\":\"An unexpected error occurred during connection handshake. Invalid JSON: ");
    // A ping is valid JSON but no handshake, so the complaint is about the missing property and
    // not about the syntax.
    QTest::newRow("a hub message first") << QByteArray("{\"type\":6}\x1e")
                                         << QByteArray("{\"error\":\"An unexpected error occurred during connection "
                                                       "handshake. Missing required property 'protocol'.\"}\x1e");
    QTest::newRow("other protocol") << QByteArray("{\"protocol\":\"messagepack\",\"version\":1}\x1e")
                                    << QByteArray("{\"error\":\"The protocol 'messagepack' is not supported.\"}\x1e");
    QTest::newRow("other version")
        << QByteArray("{\"protocol\":\"json\",\"version\":3}\x1e")
        << QByteArray("{\"error\":\"The server does not support version 3 of the 'json' protocol.\"}\x1e");
}

void TestHubServer::handshakeRefusals()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QSignalSpy connected(server.get(), &HubServer::clientConnected);
    RawClient client(*server);
    client.transport.send(request);
    QTRY_VERIFY(client.closed);
    // One payload only: the refusal itself, with no close message of type 7 after it.
    QCOMPARE(client.payloads.size(), 1);
    QVERIFY2(client.payloads[0].startsWith(answer), client.payloads[0].constData());
    QCOMPARE(client.closedWith, QString()); // a normal close after the answer
    // A client that fails the handshake is never announced as connected.
    QCOMPARE(connected.size(), 0);
}

void TestHubServer::malformedMessagesClose_data()
{
    QTest::addColumn<QByteArray>("record");
    // The rows leave out the separator; the test adds it when sending.
    QTest::newRow("invalid JSON") << QByteArray("{\"type\":1,");
    // The type has to be a number; the text "1" does not count as 1.
    QTest::newRow("type as text") << QByteArray("{\"type\":\"1\"}");
    QTest::newRow("invocation without target") << QByteArray("{\"type\":1,\"arguments\":[]}");
    // A completion may hold a result or an error, not both.
    QTest::newRow("completion with both")
        << QByteArray("{\"type\":3,\"invocationId\":\"1\",\"result\":1,\"error\":\"x\"}");
    // Headers must be an object of texts, on any message type.
    QTest::newRow("header as number") << QByteArray(
        "{\"type\":1,\"headers\":{\"Foo\":42},\"target\":\"Add\",\"arguments\":[1,2]}");
    QTest::newRow("header as null") << QByteArray(
        "{\"type\":1,\"headers\":{\"Foo\":null},\"target\":\"Add\",\"arguments\":[1,2]}");
    // The first header is valid, so the check has to go on to the second. The message is a ping,
    // which shows that headers are checked even where nothing would use them.
    QTest::newRow("header as object") << QByteArray("{\"type\":6,\"headers\":{\"a\":\"b\",\"Foo\":{}}}");
    QTest::newRow("headers as array") << QByteArray("{\"type\":6,\"headers\":[\"Foo\"]}");
    QTest::newRow("headers as text") << QByteArray(
        "{\"type\":1,\"headers\":\"Foo\",\"target\":\"Add\",\"arguments\":[]}");
}

void TestHubServer::malformedMessagesClose()
{
    QFETCH(QByteArray, record);
    QSignalSpy disconnected(server.get(), &HubServer::clientDisconnected);
    RawClient client(*server);
    client.handshake();
    // A valid call to Add follows in the same message. Since the payloads below hold no completion
    // for id 9, the server has to stop at the malformed record and drop what comes after it.
    client.transport.send(record
                          + "\x1e{\"type\":1,\"invocationId\":\"9\",\"target\":\"Add\",\"arguments\":[1,1]}\x1e");
    QTRY_VERIFY(client.closed);
    // The client learns nothing about the cause: every row ends with this same general text.
    QCOMPARE(client.payloads,
             QByteArrayList{"{\"type\":7,\"error\":\"Connection closed with an error.\",\"allowReconnect\":true}\x1e"});
    QCOMPARE(disconnected.size(), 1);
}

void TestHubServer::batchedAndSplitRecords()
{
    RawClient client(*server);
    client.handshake();
    // The first message holds a normal call, a record of unknown type 99 that has to be skipped, a
    // call with its properties in another order and type last, and the beginning of a third call.
    client.transport.send("{\"type\":1,\"invocationId\":\"1\",\"target\":\"add\",\"arguments\":[1,2]}\x1e"
                          "{\"type\":99,\"x\":1}\x1e{\"arguments\":[3,4],\"target\":\"ADD\",\"headers\":{},\"extra\":0,"
                          "\"invocationId\":\"2\",\"type\":1}\x1e{\"type\":1,\"target\":\"Add\",\"argu");
    // Completes the third call. The call to "Nope" has no invocation id, so even its failure gets
    // no answer, and three completions are expected from the four calls.
    client.transport.send(
        "ments\":[5,6],\"invocationId\":\"3\"}\x1e{\"type\":1,\"target\":\"Nope\",\"arguments\":[]}\x1e");
    // Counts separators over all payloads together, so the test does not depend on how the server
    // spreads the records over messages.
    QTRY_COMPARE(client.payloads.join().count('\x1e'), 3);
    // 1+2, 3+4 and 5+6, in the order the calls were sent.
    QCOMPARE(client.payloads.join(),
             QByteArray("{\"type\":3,\"invocationId\":\"1\",\"result\":3}\x1e"
                        "{\"type\":3,\"invocationId\":\"2\",\"result\":7}\x1e"
                        "{\"type\":3,\"invocationId\":\"3\",\"result\":11}\x1e"));
    QVERIFY(!client.closed);
}

void TestHubServer::keepAliveAndClientTimeout()
{
    server->setKeepAliveInterval(15000ms);
    server->setClientTimeout(30000ms);
    RawClient client(*server);
    client.handshake();
    // Reaching the interval exactly is enough for one ping.
    timers->advance(15000ms);
    QTRY_COMPARE(client.payloads, QByteArrayList{"{\"type\":6}\x1e"});
    client.payloads.clear();
    // Turns the server's own pings off: the 45000 ms that follow span three keep-alive intervals,
    // yet no payload may arrive.
    server->setSilent(true);
    timers->advance(45000ms); // no client ping yet, so no client time-out either
    // Real time has to pass here so that the sockets could deliver something; a check that nothing
    // happens cannot be polled for.
    QTest::qWait(50);
    QVERIFY(client.payloads.isEmpty());
    QVERIFY(!client.closed);
    // This first ping starts the client time-out. The real wait after it lets the server read the
    // ping before the manual clock moves on; otherwise the 30000 ms would be counted from a later
    // point.
    client.transport.send("{\"type\":6}\x1e");
    QTest::qWait(50);
    // One millisecond short of the limit the connection has to be still open; the next step makes
    // it 30000 and closes it.
    timers->advance(29999ms);
    QTest::qWait(50);
    QVERIFY(!client.closed);
    timers->advance(1ms);
    QTRY_VERIFY(client.closed);
    // The silent setting holds back pings but not the close message.
    QCOMPARE(client.payloads,
             QByteArrayList{"{\"type\":7,\"error\":\"Connection closed with an error.\",\"allowReconnect\":true}\x1e"});
}

void TestHubServer::sendsWholeRecordsOnly()
{
    QSignalSpy connected(server.get(), &HubServer::clientConnected);
    RawClient client(*server);
    client.handshake();
    QTRY_COMPARE(connected.size(), 1);
    // The signal's first argument is the connection id, which sendTo needs to address this client.
    const QString id = connected.at(0).at(0).toString();
    // 3 << 20 is 3145728 bytes, so each record is over 3 MB.
    const std::string big(3 << 20, 'x');
    // The three sends follow one another without a return to the event loop in between, so they
    // are all waiting at once. Each still has to arrive as a payload of its own, with exactly one
    // separator, at its end.
    for (int i = 0; i < 3; ++i)
        server->sendTo(id, QStringLiteral("push"), {json::Value(big), json::Value(i)});
    QTRY_COMPARE(client.payloads.size(), 3);
    for (const QByteArray &payload : client.payloads)
        QVERIFY(payload.endsWith('\x1e') && payload.count('\x1e') == 1);
}

void TestHubServer::negotiateAnswers()
{
    QNetworkAccessManager network;
    // The query is a reference, but it is read before the first co_await, so the coroutine does
    // not rely on it after being suspended.
    const auto post = [&](const QString &query) -> QCoro::Task<std::pair<int, QByteArray>> {
        QNetworkRequest request(
            QUrl(QStringLiteral("http://127.0.0.1:%1/hub/negotiate%2").arg(server->port()).arg(query)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
        QNetworkReply *reply = network.post(request, QByteArray());
        co_await reply;
        // deleteLater() only takes effect back in the event loop, so the status and body can still
        // be read in the next statement.
        reply->deleteLater();
        co_return std::make_pair(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll());
    };
    const auto [v1Status, v1] = awaitTask(post(QStringLiteral("?negotiateVersion=1")));
    QCOMPARE(v1Status, 200);
    QVERIFY(v1.contains("\"connectionToken\""));
    // Only the end is compared, because the id and token before it differ from one connection to
    // the next. Server-Sent Events offers text alone, the other two binary as well.
    QVERIFY(
        v1.endsWith("\"availableTransports\":[{\"transport\":\"WebSockets\",\"transferFormats\":[\"Text\",\"Binary\"]},"
                    "{\"transport\":\"ServerSentEvents\",\"transferFormats\":[\"Text\"]},"
                    "{\"transport\":\"LongPolling\",\"transferFormats\":[\"Text\",\"Binary\"]}]}"));
    // Without the parameter the server answers as version 0, which has an id but no token.
    const auto [v0Status, v0] = awaitTask(post(QString()));
    QVERIFY(v0.startsWith("{\"negotiateVersion\":0,\"connectionId\":") && !v0.contains("connectionToken"));
    // A bad version is reported inside a 200 answer, not by an HTTP error status.
    const auto [badStatus, bad] = awaitTask(post(QStringLiteral("?negotiateVersion=x")));
    QCOMPARE(badStatus, 200);
    QCOMPARE(bad, QByteArray("{\"error\":\"The client requested a non-integer protocol version.\"}"));
    QNetworkReply *get =
        network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/hub?id=unknown").arg(server->port()))));
    // The reply is passed as a parameter and not captured: parameters are kept in the coroutine's
    // own frame, captures in the lambda object.
    awaitTask([](QNetworkReply *reply) -> QCoro::Task<void> { co_await reply; }(get));
    // An id that the server never gave out is answered with 404.
    QCOMPARE(get->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    get->deleteLater();
}

TABIVO_TEST_GUILESS_MAIN(TestHubServer)
#include "tst_hub_server.moc"

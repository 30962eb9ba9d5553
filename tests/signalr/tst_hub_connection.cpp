// HubConnection against a scripted transport and a manual clock: framing, handshake, dispatch,
// completions, client results, keep-alive and time-outs.
#include "scripted_client.h"
#include "test_main.h"

#include <QSignalSpy>

using namespace tabivo::signalr;
namespace json = tabivo::json;
using namespace std::chrono_literals;

// Turns a handler's arguments into values that a test can keep and compare after the handler has
// returned, in the order they came.
static json::Array owned(const json::DomArray &args)
{
    json::Array copy;
    for (json::Element arg : args)
        copy.push_back(json::toValue(arg));
    return copy;
}

// The text of a ping without its separator, the form in which sentRecords() lists records. Tests
// that deliver it add the 0x1e themselves.
static QByteArray pingRecord()
{
    return QByteArrayLiteral("{\"type\":6}");
}

// Each test builds its own ScriptedClient, so invocation ids start at 0 again and the sent records
// begin with the handshake request and one ping. Several checks count on those two records.
// Time-outs and ping intervals run on the manual clock and move when a test calls advance(), while
// deliveries go through the real event loop.
class TestHubConnection : public QObject
{
    Q_OBJECT
private slots:
    void handshakeAndInvocationInOneMessage();
    void severalRecordsInOneMessage();
    void recordSplitAcrossMessages_data();
    void recordSplitAcrossMessages();
    void handshakeFailures_data();
    void handshakeFailures();
    void handshakeTimesOut();
    void closeMessageFailsPendingInvocations_data();
    void closeMessageFailsPendingInvocations();
    void transportEndReportsItsError();
    void completionVariants_data();
    void completionVariants();
    void completionAfterTimeoutIsDropped();
    void unknownHandler();
    void clientResults_data();
    void clientResults();
    void throwingHandlerKeepsConnection();
    void handlerNamesIgnoreCase();
    void malformedRecordsClose_data();
    void malformedRecordsClose();
    void keepAlivePingsWhetherOrNotServerTalks();
    void serverTimeout();
    void noPingsOnInherentKeepAlive();
    void sendingWhileNotConnected();
    void stopSendsCloseMessage();
    void sendWritesInvocationWithoutId();
};

void TestHubConnection::handshakeAndInvocationInOneMessage()
{
    ScriptedClient s;
    std::vector<json::Array> calls;
    std::vector<HubConnectionState> statesSeen;
    s.client.on(QStringLiteral("hello"), [&](const json::DomArray &args) {
        calls.push_back(owned(args));
        statesSeen.push_back(s.client.state());
    });
    // The first invocation arrives in the same payload as the handshake answer, so the client must
    // go on reading behind the first separator instead of dropping the rest.
    QCOMPARE(s.startWith("{}\x1e{\"type\":1,\"target\":\"hello\",\"arguments\":[1,1.0]}\x1e"), QString());
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0], (json::Array{json::Value(1), json::Value(1.0)}));
    QCOMPARE(statesSeen[0], HubConnectionState::Connected); // handlers may invoke at once
    QCOMPARE(s.sentRecords(), (QByteArrayList{"{\"protocol\":\"json\",\"version\":1}", pingRecord()}));
}

void TestHubConnection::severalRecordsInOneMessage()
{
    ScriptedClient s;
    QStringList order;
    s.client.on(QStringLiteral("a"), [&](const json::DomArray &) { order << "a"; });
    s.client.on(QStringLiteral("b"), [&](const json::DomArray &) { order << "b"; });
    QCOMPARE(s.startWith(), QString());
    // Between the two calls come a record of an unknown type and a ping, and both must be passed
    // over without closing. The second call has its type behind its arguments and carries extra
    // members, so neither the order of members nor unknown ones may matter.
    s.deliver("{\"type\":1,\"target\":\"a\",\"arguments\":[]}\x1e{\"type\":99,\"x\":{}}\x1e"
              "{\"type\":6}\x1e{\"arguments\":[],\"type\":1,\"target\":\"b\",\"extra\":[1],\"headers\":{}}\x1e");
    QCOMPARE(order, (QStringList{"a", "b"}));
    QCOMPARE(s.client.state(), HubConnectionState::Connected);
}

void TestHubConnection::recordSplitAcrossMessages_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    const QByteArray handshake = "{}\x1e";
    // The record is 5043 bytes long: 39 before the letters, 5000 letters, three closing characters
    // and the separator.
    const QByteArray call = "{\"type\":1,\"target\":\"big\",\"arguments\":[\"" + QByteArray(5000, 'x') + "\"]}\x1e";
    QTest::newRow("record in two") << QByteArrayList{handshake + call.left(100), call.mid(100)};
    // The cuts give pieces of 10, 3000 and 2033 bytes of the call. The first ends right after the
    // type member, the second inside the text.
    QTest::newRow("record in three") << QByteArrayList{handshake + call.left(10), call.mid(10, 3000), call.mid(3010)};
    // Here the JSON is already complete after the first piece, yet the record must wait for its
    // separator.
    QTest::newRow("separator alone") << QByteArrayList{handshake + call.chopped(1), "\x1e"};
    // The handshake answer itself is cut in half, so it needs the same buffering as later records.
    QTest::newRow("handshake split") << QByteArrayList{"{", "}\x1e" + call};
}

void TestHubConnection::recordSplitAcrossMessages()
{
    QFETCH(QByteArrayList, pieces);
    ScriptedClient s;
    std::vector<json::Array> calls;
    s.client.on(QStringLiteral("big"), [&](const json::DomArray &args) { calls.push_back(owned(args)); });
    // Started by hand because startWith() would deliver the answer as one piece. The start comes
    // first, since the connector creates the transport that deliver() uses.
    auto starting = s.client.start();
    for (const auto &piece : pieces)
        s.deliver(piece);
    // The start may have finished during the deliveries; awaitTask() then returns without running
    // its loop.
    awaitTask(std::move(starting));
    QCOMPARE(calls.size(), std::size_t(1));
    QCOMPARE(calls[0], json::Array{json::Value(std::string(5000, 'x'))});
}

void TestHubConnection::handshakeFailures_data()
{
    QTest::addColumn<QByteArray>("answer");
    // The beginning of the expected error text, compared with startsWith(), because the parser
    // adds its own words after "Invalid JSON: ".
    QTest::addColumn<QString>("failure");
    QTest::newRow("error") << QByteArray("{\"error\":\"nope\"}\x1e") << "Server returned handshake error: nope";
    // A valid record with a type is a normal message, which may not stand in for the handshake
    // answer.
    QTest::newRow("typed message") << QByteArray(
        "{\"type\":6}\x1e") << "Error parsing handshake response: Expected a handshake response from the server.";
    QTest::newRow("not JSON") << QByteArray("hello\x1e") << "Error parsing handshake response: Invalid JSON: ";
}

void TestHubConnection::handshakeFailures()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, failure);
    ScriptedClient s;
    QSignalSpy closed(&s.client, &HubConnection::closed);
    const QString error = s.startWith(answer);
    QVERIFY2(error.startsWith(failure), qPrintable(error));
    QCOMPARE(s.client.state(), HubConnectionState::Disconnected);
    // The client has to stop the transport itself after a failed handshake, since the scripted
    // server does not end it.
    QVERIFY(s.wire->stopped);
    QCOMPARE(closed.size(), 0); // a connection that never started reports no close
}

void TestHubConnection::handshakeTimesOut()
{
    ScriptedClient s;
    s.client.setHandshakeTimeout(1500ms);
    auto starting = s.client.start();
    // Stops one millisecond short of the 1500 ms limit, where the client must still be waiting;
    // the next step reaches the limit exactly.
    s.timers->advance(1499ms);
    QCOMPARE(s.client.state(), HubConnectionState::Connecting);
    s.timers->advance(1ms);
    QCOMPARE(failureOf(std::move(starting)), QString::fromUtf8(texts::handshakeTimeout));
    QCOMPARE(s.client.state(), HubConnectionState::Disconnected);
}

void TestHubConnection::closeMessageFailsPendingInvocations_data()
{
    QTest::addColumn<QByteArray>("close");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("pendingError");
    // The message allows a reconnect, but the client is still expected to end up disconnected.
    // Pending calls fail with the server's error here, and with the general cancel text in the
    // clean row.
    QTest::newRow("with error") << QByteArray("{\"type\":7,\"error\":\"boom\",\"allowReconnect\":true}\x1e")
                                << "Server returned an error on close: boom"
                                << "Server returned an error on close: boom";
    QTest::newRow("clean") << QByteArray("{\"type\":7}\x1e") << QString()
                           << QString::fromUtf8(texts::invocationCanceled);
}

void TestHubConnection::closeMessageFailsPendingInvocations()
{
    QFETCH(QByteArray, close);
    QFETCH(QString, reason);
    QFETCH(QString, pendingError);
    ScriptedClient s;
    QSignalSpy closed(&s.client, &HubConnection::closed);
    std::vector<std::optional<QString>> callbacks;
    s.client.onClose([&](const std::optional<QString> &error) { callbacks.push_back(error); });
    QCOMPARE(s.startWith(), QString());
    // The call is never answered, so it is still pending when the close message arrives and has to
    // be failed by it.
    auto pending = s.client.invoke(QStringLiteral("slow"), {});
    s.deliver(close);
    QCOMPARE(failureOf(std::move(pending)), pendingError);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), reason);
    QCOMPARE(callbacks.size(), std::size_t(1));
    // The two ways of reporting differ on a clean close: the signal carries an empty string, the
    // callback no value at all.
    QCOMPARE(callbacks[0], reason.isEmpty() ? std::nullopt : std::optional<QString>(reason));
    QCOMPARE(s.client.state(), HubConnectionState::Disconnected);
}

void TestHubConnection::transportEndReportsItsError()
{
    ScriptedClient s;
    QSignalSpy closed(&s.client, &HubConnection::closed);
    QCOMPARE(s.startWith(), QString());
    // end() finishes the transport directly and not through the event loop, so the signal can be
    // checked on the next line without a wait.
    s.transport->end(QStringLiteral("WebSocket closed with status code: 1011 (oops)."));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("WebSocket closed with status code: 1011 (oops)."));
}

void TestHubConnection::completionVariants_data()
{
    // Each row answers id "0", the id of the first call on a new connection, and leaves out the
    // separator, which the test adds.
    QTest::addColumn<QByteArray>("completion");
    QTest::addColumn<QString>("result"); // written back as JSON, or the error text
    QTest::newRow("result") << QByteArray("{\"type\":3,\"invocationId\":\"0\",\"result\":{\"a\":5.0}}")
                            << "{\"a\":5.0}";
    QTest::newRow("null result") << QByteArray("{\"type\":3,\"invocationId\":\"0\",\"result\":null}") << "null";
    // A completion with neither result nor error, as a method without a return value gives, counts
    // as a null result.
    QTest::newRow("no result") << QByteArray("{\"invocationId\":\"0\",\"type\":3}") << "null";
    QTest::newRow("error") << QByteArray("{\"type\":3,\"invocationId\":\"0\",\"error\":\"nope\"}") << "error: nope";
}

void TestHubConnection::completionVariants()
{
    QFETCH(QByteArray, completion);
    QFETCH(QString, result);
    ScriptedClient s;
    QCOMPARE(s.startWith(), QString());
    auto pending = s.client.invoke(QStringLiteral("m"), {json::Value(1)});
    // A completion for id 77, which no call is waiting for, comes first. It must neither finish
    // the pending call nor close the connection.
    s.deliver("{\"type\":3,\"invocationId\":\"77\",\"result\":1}\x1e" + completion + "\x1e");
    QString outcome;
    try {
        // Writing the result back as JSON keeps 5.0 apart from 5 and lets results and errors share
        // one expected column.
        outcome = QString::fromStdString(json::write(awaitTask(std::move(pending))));
    } catch (const HubError &error) {
        outcome = QStringLiteral("error: ") + error.text();
    }
    QCOMPARE(outcome, result);
    QCOMPARE(s.client.state(), HubConnectionState::Connected);
}

void TestHubConnection::completionAfterTimeoutIsDropped()
{
    ScriptedClient s;
    QCOMPARE(s.startWith(), QString());
    auto pending = s.client.invoke(QStringLiteral("sendOrder"), {}, 5000ms);
    // Fires the call's own limit; the connection itself stays up.
    s.timers->advance(5000ms);
    QCOMPARE(failureOf(std::move(pending)), QStringLiteral("Invocation of 'sendOrder' timed out after 5000 ms."));
    // The late answer to call 0 finds no pending call and must be ignored.
    s.deliver("{\"type\":3,\"invocationId\":\"0\",\"result\":true}\x1e");
    QCOMPARE(s.client.state(), HubConnectionState::Connected);
    // This call gets id 1. Ids are not used again after a time-out, so a late answer cannot be
    // taken for the result of a newer call.
    auto next = s.client.invoke(QStringLiteral("again"), {}, 5000ms);
    s.deliver("{\"type\":3,\"invocationId\":\"1\",\"result\":2}\x1e");
    QCOMPARE(awaitTask(std::move(next)), json::Value(2));
}

void TestHubConnection::unknownHandler()
{
    ScriptedClient s;
    QCOMPARE(s.startWith(), QString());
    // The first call has no id, so the server expects no answer and gets none. The second has one
    // and must be answered with an error, or the server would go on waiting.
    s.deliver("{\"type\":1,\"target\":\"nobody\",\"arguments\":[]}\x1e"
              "{\"type\":1,\"target\":\"nobody\",\"arguments\":[],\"invocationId\":\"s2\"}\x1e");
    QCOMPARE(s.sentRecords().last(),
             QByteArray("{\"type\":3,\"invocationId\":\"s2\",\"error\":\"Client didn't provide a result.\"}"));
    QCOMPARE(s.sentRecords().size(), 3); // handshake, ping, the one completion
    QCOMPARE(s.client.state(), HubConnectionState::Connected);
}

void TestHubConnection::clientResults_data()
{
    // Selects the handler: 0 returns 42, 1 returns no value, 2 throws, 3 registers the handler of
    // 0 twice, 4 uses a plain handler without a result.
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("value") << 0 << QByteArray("{\"type\":3,\"invocationId\":\"s1\",\"result\":42}");
    QTest::newRow("nothing")
        << 1 << QByteArray("{\"type\":3,\"invocationId\":\"s1\",\"error\":\"Client didn't provide a result.\"}");
    QTest::newRow("throws") << 2 << QByteArray("{\"type\":3,\"invocationId\":\"s1\",\"error\":\"nope\"}");
    QTest::newRow("two values")
        << 3 << QByteArray("{\"type\":3,\"invocationId\":\"s1\",\"error\":\"Client provided multiple results.\"}");
    QTest::newRow("plain handler")
        << 4 << QByteArray("{\"type\":3,\"invocationId\":\"s1\",\"error\":\"Client didn't provide a result.\"}");
}

void TestHubConnection::clientResults()
{
    QFETCH(int, behaviour);
    QFETCH(QByteArray, reply);
    ScriptedClient s;
    const auto answer = [behaviour](const json::DomArray &) -> std::optional<json::Value> {
        if (behaviour == 1)
            return std::nullopt;
        if (behaviour == 2)
            throw std::runtime_error("nope");
        return json::Value(42);
    };
    // A plain handler runs but cannot give a value, so the server gets the same error as for a
    // handler that returns nothing.
    if (behaviour == 4)
        s.client.on(QStringLiteral("ask"), [](const json::DomArray &) {});
    else
        s.client.onWithResult(QStringLiteral("ask"), answer);
    // A second handler under the same name is added to the first and does not replace it, so both
    // return 42. Two values are an error even when they are equal.
    if (behaviour == 3)
        s.client.onWithResult(QStringLiteral("ask"), answer);
    QCOMPARE(s.startWith(), QString());
    s.deliver("{\"type\":1,\"target\":\"ask\",\"arguments\":[],\"invocationId\":\"s1\"}\x1e");
    // Skips the handshake request and the first ping, and also fails if more than one reply was
    // sent.
    QCOMPARE(s.sentRecords().mid(2), QByteArrayList{reply});
}

void TestHubConnection::throwingHandlerKeepsConnection()
{
    ScriptedClient s;
    QSignalSpy failed(&s.client, &HubConnection::handlerFailed);
    int later = 0;
    s.client.on(QStringLiteral("bad"), [](const json::DomArray &) { throw std::runtime_error("broken record"); });
    s.client.on(QStringLiteral("good"), [&](const json::DomArray &) { ++later; });
    QCOMPARE(s.startWith(), QString());
    // Both calls come in one payload, so the exception must not stop the records behind it either.
    s.deliver(
        "{\"type\":1,\"target\":\"bad\",\"arguments\":[]}\x1e{\"type\":1,\"target\":\"good\",\"arguments\":[]}\x1e");
    QCOMPARE(failed.size(), 1);
    // The second argument of handlerFailed carries the text of the exception.
    QCOMPARE(failed.at(0).at(1).toString(), QStringLiteral("broken record"));
    QCOMPARE(later, 1);
    QCOMPARE(s.client.state(), HubConnectionState::Connected);
}

void TestHubConnection::handlerNamesIgnoreCase()
{
    ScriptedClient s;
    int calls = 0;
    s.client.on(QStringLiteral("sayHello"), [&](const json::DomArray &) { ++calls; });
    QCOMPARE(s.startWith(), QString());
    s.deliver("{\"type\":1,\"target\":\"SAYHELLO\",\"arguments\":[]}\x1e{\"type\":1,\"target\":\"sayhello\","
              "\"arguments\":[]}\x1e");
    QCOMPARE(calls, 2);
    // Removal ignores case as well: this third spelling takes away the handler registered as
    // "sayHello", and the count stays at 2.
    s.client.remove(QStringLiteral("SayHello"));
    s.deliver("{\"type\":1,\"target\":\"sayHello\",\"arguments\":[]}\x1e");
    QCOMPARE(calls, 2);
}

void TestHubConnection::malformedRecordsClose_data()
{
    QTest::addColumn<QByteArray>("record");
    // The beginning of the close error, as the parser's own words may follow.
    QTest::addColumn<QString>("error");
    QTest::newRow("invalid JSON") << QByteArray("{\"type\":") << "Invalid JSON: ";
    QTest::newRow("not an object") << QByteArray("[1]") << "Invalid payload: a record must be a JSON object.";
    QTest::newRow("type as text") << QByteArray("{\"type\":\"6\"}") << "Invalid payload.";
    QTest::newRow("no type") << QByteArray("{}") << "Invalid payload.";
    QTest::newRow("invocation without target")
        << QByteArray("{\"type\":1,\"arguments\":[]}") << "Invalid payload for Invocation message.";
    QTest::newRow("arguments not an array")
        << QByteArray("{\"type\":1,\"target\":\"a\",\"arguments\":{}}") << "Invalid payload for Invocation message.";
    QTest::newRow("empty invocation id") << QByteArray(
        "{\"type\":1,\"target\":\"a\",\"arguments\":[],\"invocationId\":\"\"}")
                                         << "Invalid payload for Invocation message.";
    QTest::newRow("stream item without item")
        << QByteArray("{\"type\":2,\"invocationId\":\"1\"}") << "Invalid payload for StreamItem message.";
    QTest::newRow("completion without id")
        << QByteArray("{\"type\":3,\"result\":1}") << "Invalid payload for Completion message.";
    // The two members exclude each other, so a completion with both is refused instead of one of
    // them being preferred.
    QTest::newRow("result and error") << QByteArray("{\"type\":3,\"invocationId\":\"0\",\"result\":1,\"error\":\"x\"}")
                                      << "Invalid payload for Completion message.";
    QTest::newRow("ack without sequence") << QByteArray("{\"type\":8}") << "Invalid SequenceId for Ack message.";
    // A lone separator. An empty record is treated as broken JSON and not skipped.
    QTest::newRow("empty record") << QByteArray("") << "Invalid JSON: ";
}

void TestHubConnection::malformedRecordsClose()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, error);
    ScriptedClient s;
    QSignalSpy closed(&s.client, &HubConnection::closed);
    int after = 0;
    s.client.on(QStringLiteral("after"), [&](const json::DomArray &) { ++after; });
    QCOMPARE(s.startWith(), QString());
    // The bad record and a valid call go out as one payload, so the call is already in the
    // client's hands when the connection closes.
    s.deliver(record + "\x1e{\"type\":1,\"target\":\"after\",\"arguments\":[]}\x1e");
    QCOMPARE(closed.size(), 1);
    QVERIFY2(closed.at(0).at(0).toString().startsWith(error), qPrintable(closed.at(0).at(0).toString()));
    QCOMPARE(after, 0); // nothing after the bad record is handled
    QCOMPARE(s.client.state(), HubConnectionState::Disconnected);
}

void TestHubConnection::keepAlivePingsWhetherOrNotServerTalks()
{
    ScriptedClient s;
    s.client.setKeepAliveInterval(2000ms);
    QCOMPARE(s.startWith(), QString());
    const auto pings = [&] { return s.sentRecords().count(pingRecord()); };
    QCOMPARE(pings(), 1); // right after the handshake
    // Four steps of 500 ms reach the 2000 ms interval exactly, so the second ping is due on the
    // last step although the server has just been heard.
    for (int i = 0; i < 4; ++i) { // the server talking does not hold pings back
        s.timers->advance(500ms);
        s.deliver(pingRecord() + "\x1e");
    }
    QCOMPARE(pings(), 2);
    // The clock is now at 3000 ms. The call sent here moves the next ping from 4000 to 5000 ms,
    // which is why none is seen at 4999 and one at 5000.
    s.timers->advance(1000ms);
    auto call = s.client.invoke(QStringLiteral("m"), {}); // a send moves the next ping back
    s.timers->advance(1999ms);
    QCOMPARE(pings(), 2);
    s.timers->advance(1ms);
    QCOMPARE(pings(), 3);
    // From 5000 to 11000 ms pings fall due at 7000, 9000 and 11000, which brings the count from 3
    // to 6.
    s.timers->advance(6000ms);
    QCOMPARE(pings(), 6);
}

void TestHubConnection::serverTimeout()
{
    ScriptedClient s;
    s.client.setServerTimeout(30000ms);
    QSignalSpy closed(&s.client, &HubConnection::closed);
    QCOMPARE(s.startWith(), QString());
    // Ten rounds of 20000 ms come to 200000 ms, far over the 30000 ms limit, but each ping starts
    // the limit anew.
    for (int i = 0; i < 10; ++i) { // pings alone keep the link up
        s.timers->advance(20000ms);
        s.deliver(pingRecord() + "\x1e");
    }
    QCOMPARE(closed.size(), 0);
    // Measured from the last ping: still open after 29999 ms, closed at 30000.
    s.timers->advance(29999ms);
    QCOMPARE(closed.size(), 0);
    s.timers->advance(1ms);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QString::fromUtf8(texts::serverTimeout));
}

void TestHubConnection::noPingsOnInherentKeepAlive()
{
    ScriptedClient s;
    // Set before the start, because the connector copies the flag to the transport when it creates
    // it.
    s.keepsAlive = true;
    QCOMPARE(s.startWith(), QString());
    // Two minutes without a word from either side: on such a transport the client sends no pings,
    // not even the one after the handshake, and does not give up on the silent server.
    s.timers->advance(120000ms);
    QCOMPARE(s.sentRecords().count(pingRecord()), 0);
    QCOMPARE(s.client.state(), HubConnectionState::Connected);
}

void TestHubConnection::sendingWhileNotConnected()
{
    ScriptedClient s;
    const QString text = QString::fromUtf8(texts::notConnected);
    QCOMPARE(failureOf(s.client.invoke(QStringLiteral("m"), {})), text);
    QCOMPARE(failureOf(s.client.send(QStringLiteral("m"), {})), text);
    auto starting = s.client.start(); // connecting: still refused, nothing written
    QCOMPARE(failureOf(s.client.invoke(QStringLiteral("m"), {})), text);
    // The one record is the handshake request; the refused call has written nothing.
    QCOMPARE(s.sentRecords().size(), 1);
    QCOMPARE(failureOf(s.client.start()), QString::fromUtf8(texts::startWhileNotDisconnected));
    // No handshake answer ever comes, so it is stop() that ends the first start, which then fails
    // with its own text instead of hanging.
    awaitTask(s.client.stop());
    QCOMPARE(failureOf(std::move(starting)), QString::fromUtf8(texts::stoppedDuringHandshake));
}

void TestHubConnection::stopSendsCloseMessage()
{
    ScriptedClient s;
    QSignalSpy closed(&s.client, &HubConnection::closed);
    // Created before the start so that it also records the connecting and connected states; the
    // disconnecting state is therefore at index 2.
    QSignalSpy states(&s.client, &HubConnection::stateChanged);
    QCOMPARE(s.startWith(), QString());
    auto pending = s.client.invoke(QStringLiteral("m"), {});
    awaitTask(s.client.stop());
    QCOMPARE(s.sentRecords().last(), QByteArray("{\"type\":7}"));
    QVERIFY(s.wire->stopped);
    // The call failed while stop() ran. Its task keeps the error until it is awaited here.
    QCOMPARE(failureOf(std::move(pending)), QString::fromUtf8(texts::invocationCanceled));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QString());
    QCOMPARE(states.size(), 4); // connecting, connected, disconnecting, disconnected
    QCOMPARE(states.at(2).at(0).value<HubConnectionState>(), HubConnectionState::Disconnecting);
    QCOMPARE(s.client.state(), HubConnectionState::Disconnected);
}

void TestHubConnection::sendWritesInvocationWithoutId()
{
    ScriptedClient s;
    QCOMPARE(s.startWith(), QString());
    // The task ends without any reply from the server, since a record without an id asks for none.
    // The real 2.0 must keep its fraction on the wire.
    awaitTask(s.client.send(QStringLiteral("Fire"), {json::Value(true), json::Value(2.0)}));
    QCOMPARE(s.sentRecords().last(), QByteArray("{\"type\":1,\"target\":\"Fire\",\"arguments\":[true,2.0]}"));
}

TABIVO_TEST_GUILESS_MAIN(TestHubConnection)
#include "tst_hub_connection.moc"

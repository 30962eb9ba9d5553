// Framing, message writing, negotiate reading and the client's negotiation against a scripted
// HTTP server (redirects with a token, errors, version 0, refused WebSocket upgrades).
#include "await_task.h"
#include "test_main.h"

#include <http_request.h>
#include <hub_connection.h>
#include <hub_protocol.h>
#include <hub_server.h>
#include <negotiation.h>
#include <record_reader.h>
#include <server_sinks.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace tabivo::signalr;
namespace json = tabivo::json;

namespace {

// Answers every request with the next scripted response and remembers what it was asked.
class ScriptedHttp : public QObject
{
public:
    // One scripted reply. The body is sent as given, labelled application/json even when a test
    // fills it with something else.
    struct Answer
    {
        int status;
        QByteArray body;
    };
    // No port is given, so the system picks a free one; url() can name it only after this
    // constructor has run.
    explicit ScriptedHttp(std::vector<Answer> answers) : m_answers(std::move(answers))
    {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_listener.nextPendingConnection();
            // Each connection has its own reader, held by the lambda, which keeps an incomplete
            // request between two readyRead signals. The loop below is needed because one read may
            // complete more than one request.
            auto reader = std::make_shared<HttpRequestReader>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, reader] {
                reader->append(socket->readAll());
                while (auto request = reader->next()) {
                    // Recording comes before answering, and the position in the script is shared
                    // by all connections, so requests[n] is the request that got answer n. Once
                    // the script runs out, each further request gets an empty 404.
                    requests.push_back(*request);
                    const Answer answer = m_next < m_answers.size() ? m_answers[m_next++] : Answer{404, {}};
                    writeHttpResponse(socket, answer.status, answer.body, "application/json");
                }
            });
        });
    }
    // Replaces the script but not the position in it, so call it before the first request arrives.
    // It exists for answers that contain this server's own address, which is unknown until it
    // listens.
    void setAnswers(std::vector<Answer> answers) { m_answers = std::move(answers); }
    QString url(const QString &path = QStringLiteral("/hub")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_listener.serverPort()).arg(path);
    }
    std::vector<HttpRequest> requests;

private:
    QTcpServer m_listener;
    std::vector<Answer> m_answers;
    std::size_t m_next = 0;
};

} // namespace

class TestHubProtocol : public QObject
{
    Q_OBJECT
private slots:
    void recordReaderSplitsAndJoins();
    void writtenRecords_data();
    void writtenRecords();
    void negotiateUrls_data();
    void negotiateUrls();
    void negotiateBodies_data();
    void negotiateBodies();
    void followsRedirect();
    void redirectCarriesToken();
    void negotiateFailures_data();
    void negotiateFailures();
    void fallsBackAfterRefusedUpgrade();
};

void TestHubProtocol::recordReaderSplitsAndJoins()
{
    RecordReader reader;
    // The byte 0x1e ends a record. The first append holds one whole record and the start of a
    // second, which has to wait for its end.
    reader.append("{\"a\":1}\x1e{\"b\"");
    QCOMPARE(reader.next(), std::optional<std::string_view>("{\"a\":1}"));
    QCOMPARE(reader.next(), std::nullopt);
    // The unfinished rest {"b" is four bytes long: brace, quote, letter, quote. The bytes of the
    // record already taken no longer count.
    QCOMPARE(reader.pendingBytes(), std::size_t(4));
    reader.append(":2}\x1e\x1e");
    QCOMPARE(reader.next(), std::optional<std::string_view>("{\"b\":2}"));
    QCOMPARE(reader.next(), std::optional<std::string_view>("")); // an empty record is reported, not skipped
    QCOMPARE(reader.next(), std::nullopt);
    // Appending nothing adds no record and no pending bytes.
    reader.append(QByteArray());
    QCOMPARE(reader.pendingBytes(), std::size_t(0));
}

void TestHubProtocol::writtenRecords_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");
    // Converts by length and not up to a terminator, and gives the QByteArray that the columns are
    // declared with.
    const auto bytes = [](const std::string &text) { return QByteArray::fromStdString(text); };
    QTest::newRow("handshake") << bytes(protocol::handshakeRequest())
                               << QByteArray("{\"protocol\":\"json\",\"version\":1}\x1e");
    // A ping and a plain close consist of the type alone; the optional error and allowReconnect
    // appear only in the next row but one, where they are passed.
    QTest::newRow("ping") << bytes(protocol::ping()) << QByteArray("{\"type\":6}\x1e");
    QTest::newRow("close") << bytes(protocol::close()) << QByteArray("{\"type\":7}\x1e");
    QTest::newRow("close with error") << bytes(protocol::close(
        "a \"b\"", true)) << QByteArray("{\"type\":7,\"error\":\"a \\\"b\\\"\",\"allowReconnect\":true}\x1e");
    QTest::newRow("invocation")
        << bytes(protocol::invocation("0", QStringLiteral("sendOrder"),
                                      {json::Value(5.0), json::Value(5), json::Value("\x1e")}))
        << QByteArray(
               "{\"type\":1,\"invocationId\":\"0\",\"target\":\"sendOrder\",\"arguments\":[5.0,5,\"\\u001e\"]}\x1e");
    // An empty invocation id leaves the property out altogether, which marks a call that expects
    // no completion. An empty argument list is still written as [].
    QTest::newRow("send") << bytes(protocol::invocation({}, QStringLiteral("Fire"), {}))
                          << QByteArray("{\"type\":1,\"target\":\"Fire\",\"arguments\":[]}\x1e");
    // A null result is written out and not dropped.
    QTest::newRow("completion") << bytes(protocol::completionResult("7", json::Value()))
                                << QByteArray("{\"type\":3,\"invocationId\":\"7\",\"result\":null}\x1e");
}

void TestHubProtocol::writtenRecords()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written, expected);
}

void TestHubProtocol::negotiateUrls_data()
{
    QTest::addColumn<QString>("hub");
    QTest::addColumn<QString>("negotiate");
    QTest::addColumn<QString>("connect");
    // "negotiate" becomes a further path segment, while the connect address keeps the hub's path
    // and only gains the id.
    QTest::newRow("plain") << "http://h:8090/core/vantro"
                           << "http://h:8090/core/vantro/negotiate?negotiateVersion=1"
                           << "http://h:8090/core/vantro?id=T-1_x";
    // An existing query stays in front: x=1 comes first and the added parameter follows, in both
    // addresses.
    QTest::newRow("query") << "http://h/hub?x=1"
                           << "http://h/hub/negotiate?x=1&negotiateVersion=1"
                           << "http://h/hub?x=1&id=T-1_x";
    // The slash is not doubled before "negotiate", but the connect address keeps it as the user
    // wrote it.
    QTest::newRow("trailing slash") << "http://h/hub/"
                                    << "http://h/hub/negotiate?negotiateVersion=1"
                                    << "http://h/hub/?id=T-1_x";
}

void TestHubProtocol::negotiateUrls()
{
    QFETCH(QString, hub);
    QFETCH(QString, negotiate);
    QFETCH(QString, connect);
    QCOMPARE(negotiateUrl(QUrl(hub)).toString(), negotiate);
    QCOMPARE(connectUrl(QUrl(hub), QStringLiteral("T-1_x")).toString(), connect);
}

void TestHubProtocol::negotiateBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("outcome"); // id/token/transports, or the error
    // Version 1 gives separate values for id and token. The unknown property "extra" has to be
    // ignored.
    QTest::newRow("v1") << QByteArray(
        "{\"negotiateVersion\":1,\"connectionId\":\"pub\",\"connectionToken\":\"tok\",\"extra\":{},"
        "\"availableTransports\":[{\"transport\":\"WebSockets\",\"transferFormats\":[\"Text\"]}]}")
                        << "pub/tok/WebSockets";
    // Without negotiateVersion there is no token, so the id fills both places in the expected
    // text.
    QTest::newRow("v0 uses the id") << QByteArray("{\"connectionId\":\"v0-id\",\"availableTransports\":[{\"transport\":"
                                                  "\"LongPolling\",\"transferFormats\":[\"Text\"]}]}")
                                    << "v0-id/v0-id/LongPolling";
    QTest::newRow("error") << QByteArray("{\"error\":\"This connection is not allowed.\"}")
                           << "This connection is not allowed.";
    // The transport list has one entry, though an empty one, so the failure reported is the
    // missing token and not a lack of transports.
    QTest::newRow("v1 without token") << QByteArray(
        "{\"negotiateVersion\":1,\"connectionId\":\"pub\",\"availableTransports\":[{}]}")
                                      << "The negotiate response has no connection id or token.";
    QTest::newRow("no transports") << QByteArray(
        "{\"negotiateVersion\":1,\"connectionId\":\"a\",\"connectionToken\":\"b\",\"availableTransports\":[]}")
                                   << "The negotiate response has no available transports.";
    QTest::newRow("classic server") << QByteArray("{\"ProtocolVersion\":\"1.5\"}")
                                    << "Detected a connection attempt to an ASP.NET SignalR Server. This client only "
                                       "supports connecting to an ASP.NET Core SignalR Server.";
    // Only the beginning of the message is given, because the parser's own detail follows it.
    QTest::newRow("not JSON") << QByteArray("<html>") << "The negotiate response is not a JSON object: ";
}

void TestHubProtocol::negotiateBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, outcome);
    // One column serves both outcomes. A parsed answer is joined as id/token/first transport and
    // compared whole; a HubError is compared by its beginning. A row that ends the wrong way still
    // fails, since an error text never equals the joined form, nor the reverse.
    try {
        const auto response = parseNegotiateResponse(body, QUrl(QStringLiteral("http://h/hub")));
        QCOMPARE(response.connectionId + u'/' + response.connectionToken + u'/' + response.transports.at(0).first,
                 outcome);
    } catch (const HubError &error) {
        QVERIFY2(error.text().startsWith(outcome), qPrintable(error.text()));
    }
}

void TestHubProtocol::followsRedirect()
{
    // A real hub listens on one port and the scripted front on another; the front's only answer
    // points to the hub.
    HubServer hub(QStringLiteral("/hub"));
    QVERIFY(hub.listen());
    const QString target = QStringLiteral("http://127.0.0.1:%1/hub").arg(hub.port());
    ScriptedHttp front({{200, "{\"url\":\"" + target.toUtf8() + "\",\"accessToken\":\"tok123\"}"}});
    HubConnection client(QUrl(front.url()));
    awaitTask(client.start());
    QCOMPARE(client.state(), HubConnectionState::Connected);
    // The front sees the first negotiation only. After the redirect the client negotiates with the
    // hub itself, so the connection id can only come from there.
    QCOMPARE(front.requests.size(), std::size_t(1));
    QCOMPARE(front.requests[0].method, QByteArray("POST"));
    QCOMPARE(front.requests[0].url.toString(), QStringLiteral("/hub/negotiate?negotiateVersion=1"));
    QVERIFY(!client.connectionId().isEmpty());
    awaitTask(client.stop());
}

void TestHubProtocol::redirectCarriesToken()
{
    // The script starts empty because the first answer has to contain this server's port. It is
    // filled in before the client starts, so no request meets the empty script.
    ScriptedHttp server({});
    server.setAnswers(
        {{200, "{\"url\":\"" + server.url(QStringLiteral("/other")).toUtf8() + "\",\"accessToken\":\"tok123\"}"},
         {200, "{\"error\":\"stop here\"}"}});
    HubConnection client(QUrl(server.url()));
    // The second answer is an error on purpose: it ends start() right after the redirected
    // negotiation, so no transport has to be played.
    QCOMPARE(failureOf(client.start()), QStringLiteral("stop here"));
    QCOMPARE(server.requests.size(), std::size_t(2));
    // The token comes with the redirect, so the first request carries none and the second sends it
    // as a bearer token.
    QVERIFY(server.requests[0].header("authorization").isEmpty());
    QCOMPARE(server.requests[1].url.toString(), QStringLiteral("/other/negotiate?negotiateVersion=1"));
    QCOMPARE(server.requests[1].header("authorization"), QByteArray("Bearer tok123"));
}

void TestHubProtocol::negotiateFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("failure");
    // An error inside a 200 answer is passed on word for word, without the "Failed to complete
    // negotiation" prefix that the HTTP failures below get.
    QTest::newRow("error answer") << 200 << QByteArray("{\"error\":\"This connection is not allowed.\"}")
                                  << "This connection is not allowed.";
    // With an empty body the message falls back on the reason "Not Found", and a 404 also gets the
    // hint about the endpoint or a proxy.
    QTest::newRow("404") << 404 << QByteArray()
                         << "Failed to complete negotiation with the server: Error: Not Found: Status code '404' "
                            "Either this is not a SignalR endpoint or there is a proxy blocking the connection.";
    // Here the body "boom" takes the place of the reason, and there is no hint.
    QTest::newRow("500 with a body")
        << 500 << QByteArray("boom")
        << "Failed to complete negotiation with the server: Error: boom: Status code '500'";
}

void TestHubProtocol::negotiateFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, failure);
    ScriptedHttp front({{status, body}});
    HubConnection client(QUrl(front.url()));
    QCOMPARE(failureOf(client.start()), failure);
    QCOMPARE(client.state(), HubConnectionState::Disconnected);
}

void TestHubProtocol::fallsBackAfterRefusedUpgrade()
{
    // The scripted server offers WebSockets and Long Polling but refuses the upgrade (404):
    // the client negotiates again and polls with the second token.
    const QByteArray offer = "{\"negotiateVersion\":1,\"connectionId\":\"c%1\",\"connectionToken\":\"t%1\","
                             "\"availableTransports\":[{\"transport\":\"WebSockets\",\"transferFormats\":[\"Text\"]},"
                             "{\"transport\":\"LongPolling\",\"transferFormats\":[\"Text\"]}]}";
    // %1 stands twice in the offer, so a single replace turns it into id c1 with token t1, or c2
    // with t2. Each replace works on a copy because it changes the array in place. The order
    // matters: first offer, refused upgrade, second offer, then the answers for polling.
    ScriptedHttp front({{200, QByteArray(offer).replace("%1", "1")},
                        {404, {}},
                        {200, QByteArray(offer).replace("%1", "2")},
                        {200, {}},
                        {200, "{}\x1e"}});
    HubConnection client(QUrl(front.url()));
    // Shorter than the 5000 ms wait below, so the client gives up on an unanswered handshake
    // before the test gives up on the client.
    client.setHandshakeTimeout(std::chrono::milliseconds(3000));
    try {
        awaitTask(client.start(), 5000);
    } catch (const std::exception &) {
        // the scripted server does not play the whole Long Polling session; the requests matter
    }
    // Guards the indexes up to 3 used below. The exact number is left open, as it depends on how
    // far polling gets.
    QVERIFY(front.requests.size() >= 4);
    QCOMPARE(front.requests[1].header("upgrade"), QByteArray("websocket"));
    // The connect request carries the token t1, not the public id c1.
    QCOMPARE(front.requests[1].url.query(), QStringLiteral("id=t1"));
    QCOMPARE(front.requests[2].url.path(), QStringLiteral("/hub/negotiate"));
    QCOMPARE(front.requests[3].method, QByteArray("GET"));
    // t2 shows that the fallback used the second negotiation's token and did not reuse the one
    // spent on the refused upgrade.
    QVERIFY(front.requests[3].url.query().startsWith(QStringLiteral("id=t2&_=")));
    // Stopped while the server still answers, so the poll and the closing request end here
    // rather than outlive the test.
    awaitTask(client.stop(), 5000);
}

TABIVO_TEST_GUILESS_MAIN(TestHubProtocol)
#include "tst_hub_protocol.moc"

// The server side of the hub benchmark: our server half with "Noop" for round trips and
// "PushBig" for large pushes. A push goes out, the client's handler answers with "Received"
// and the time it held the parsed arguments, and only then does the next push go out; the
// client gets every latency back in "pushDone".
#include "bench_common.h"

#include <hub_server.h>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

using namespace tabivo::signalr;
namespace json = tabivo::json;

namespace {

// 300 menu-like records, each with a 130 KB Base64 picture: about 40 MB of JSON.
QByteArray bigPush()
{
    json::Array items;
    QByteArray raw(130 * 1024 * 3 / 4, Qt::Uninitialized);
    for (int i = 0; i < 300; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(raw.data()), raw.size() / 4);
        json::Object item;
        item.emplace_back("mMenuItemID", json::Value(i));
        item.emplace_back("name", json::Value("Item " + std::to_string(i)));
        item.emplace_back("price", json::Value(12.5));
        item.emplace_back("picture", json::Value(raw.toBase64().toStdString()));
        items.push_back(json::Value(std::move(item)));
    }
    return HubServer::writeInvocation(QStringLiteral("bigPush"), {json::Value(std::move(items))});
}

struct PushRun
{
    QString connectionId;
    int remaining = 0;
    std::int64_t sentAt = 0;
    json::Array latencies;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    HubServer server(QStringLiteral("/bench"));
    const QByteArray push = bigPush();
    PushRun run;
    const auto sendNext = [&] {
        --run.remaining;
        run.sentAt = epochMicros();
        server.sendWritten(run.connectionId, push);
    };
    server.on(QStringLiteral("Noop"), [](const QString &, const json::DomArray &) { return json::Value(); });
    server.on(QStringLiteral("PushBig"), [&](const QString &id, const json::DomArray &args) {
        run = PushRun{id, int(args.at(0).get_int64().value()), 0, {}};
        QTimer::singleShot(0, &server, sendNext);
        return json::Value(std::int64_t(push.size()));
    });
    server.on(QStringLiteral("Received"), [&](const QString &, const json::DomArray &args) {
        run.latencies.push_back(json::Value(double(args.at(0).get_int64().value() - run.sentAt) / 1000.0));
        if (run.remaining > 0)
            QTimer::singleShot(0, &server, sendNext);
        else
            server.sendTo(run.connectionId, QStringLiteral("pushDone"), {json::Value(run.latencies)});
        return json::Value();
    });
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    std::printf("listening http://127.0.0.1:%d/bench\n", server.port());
    std::fflush(stdout);
    return app.exec();
}

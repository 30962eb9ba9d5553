// Our hub client's side of the benchmark: large pushes (latency from the server's send to the
// handler holding the parsed arguments, and peak memory) and sequential invocation round trips.
// Prints one JSON line with the figures; bench/signalr/run.sh compares it with the reference.
#include "bench_common.h"

#include <cmath>
#include <hub_connection.h>

#include <QCoreApplication>
#include <QCoroTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace tabivo::signalr;
namespace json = tabivo::json;

namespace {

// Sorts its own copy and picks the nearest rank: with 20 values, 0.5 gives index 10 (9.5 rounded
// up) and 1.0 the largest. `values` must not be empty, so run needs at least one push and one
// invocation.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(std::lround(fraction * double(values.size() - 1)))];
}

// Sleeping between checks returns control to the event loop, which lets the handler that sets the
// flag run. The flag is held by reference and must outlive the wait.
QCoro::Task<void> waitUntil(const bool &flag)
{
    while (!flag)
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
}

QCoro::Task<int> run(QUrl url, int pushes, int invocations)
{
    HubConnection client(url);
    json::Array latencies;
    bool done = false;
    // Both handlers are registered before start(), so no push can arrive without one. They capture
    // locals of this coroutine by reference.
    client.on(QString::fromLatin1("bigPush"), [&](const json::DomArray &args) {
        const std::int64_t heldAt = epochMicros(); // the arguments are parsed and in hand here
        const auto items = args.at(0).get_array().value();
        json::Array reply{json::Value(heldAt), json::Value(std::int64_t(items.size()))};
        client.send(QString::fromLatin1("Received"), std::move(reply));
    });
    client.on(QString::fromLatin1("pushDone"), [&](const json::DomArray &args) {
        latencies = json::toValue(args.at(0)).toArray();
        done = true;
    });
    co_await client.start();
    const double baseline = statusMiB("VmRSS");
    // Resetting after the connection is up keeps start-up memory out of the peak.
    resetPeak();
    json::Array pushArgs{json::Value(pushes)};
    const json::Value payloadBytes = co_await client.invoke(QString::fromLatin1("PushBig"), std::move(pushArgs));
    // The invocation returns the payload size, not the end of the pushes; that is signalled by
    // "pushDone".
    co_await waitUntil(done);
    // Read before the round trips, so they cannot raise the figure.
    const double peak = statusMiB("VmHWM");

    std::vector<double> roundTrips;
    for (int i = 0; i < invocations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Awaited one by one, so each sample is a full round trip with no other invocation under
        // way.
        co_await client.invoke(QString::fromLatin1("Noop"), {});
        roundTrips.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    co_await client.stop();

    std::vector<double> pushMs;
    for (const auto &value : latencies)
        pushMs.push_back(value.toReal());
    std::printf("{\"client\":\"tabivo\",\"payloadBytes\":%lld,\"pushMedianMs\":%.2f,\"pushMaxMs\":%.2f,"
                "\"baselineMiB\":%.1f,\"peakMiB\":%.1f,\"invokeMedianUs\":%.1f,\"invokeP99Us\":%.1f}\n",
                (long long)payloadBytes.toInt(), percentile(pushMs, 0.5), percentile(pushMs, 1.0), baseline, peak,
                percentile(roundTrips, 0.5), percentile(roundTrips, 0.99));
    std::fflush(stdout);
    co_return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tabivo-bench-hub-client <hub url> [pushes] [invocations]\n");
        return 2;
    }
    const int pushes = args.size() > 2 ? args[2].toInt() : 20;
    const int invocations = args.size() > 3 ? args[3].toInt() : 10000;
    // The coroutine's result becomes the process's exit code.
    QCoro::connect(run(QUrl(args[1]), pushes, invocations), &app, [&app](int status) { app.exit(status); });
    return app.exec();
}

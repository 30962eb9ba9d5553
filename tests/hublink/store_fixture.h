// A store whose preferences point at a given server, with its console captured and, when asked,
// the hub link's clock in the test's hands.
#pragma once

#include "console.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

namespace hublink {

struct ConsoleCapture
{
    QStringList lines;
    ConsoleCapture() { tabivo::setConsoleSink([this](const QString &line) { lines << line; }); }
    ~ConsoleCapture() { tabivo::setConsoleSink(nullptr); }
    int count(const QString &prefix) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); }));
    }
};

class StoreFixture
{
public:
    // `members`: the JSON members of the preferences file, e.g. "\"server\":\"127.0.0.1:8090\"".
    explicit StoreFixture(const QByteArray &members, bool manualClock = false)
    {
        const QString path = m_dir.filePath(QStringLiteral("tabivo.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("{" + members + "}");
        file.close();
        store = std::make_unique<Vantro15Store>(path);
        if (manualClock) {
            clock = std::make_shared<tabivo::signalr::ManualTimerSource>();
            store->setHubTimerSource(clock);
        }
    }

    // Moves the hub link's clock on in small steps, letting the network work in between,
    // until `done` holds or `limit` has passed; returns the time it took.
    std::chrono::milliseconds advanceUntil(const std::function<bool()> &done, std::chrono::milliseconds limit,
                                           std::chrono::milliseconds step = std::chrono::milliseconds(250))
    {
        std::chrono::milliseconds passed{0};
        while (!done() && passed < limit) {
            clock->advance(step);
            passed += step;
            QTest::qWait(30);
        }
        return passed;
    }

    ConsoleCapture console;
    QTemporaryDir m_dir;
    std::shared_ptr<tabivo::signalr::ManualTimerSource> clock;
    std::unique_ptr<Vantro15Store> store;
};

inline QByteArray serverMember(const QString &address)
{
    return "\"server\":\"" + address.toUtf8() + "\"";
}

} // namespace hublink

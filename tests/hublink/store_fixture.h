// A store whose preferences point at a given server, with its console captured and, when asked,
// the hub link's clock in the test's hands.
#pragma once

#include "console_capture.h"
#include "event_loop_drain.h"
#include "preferences_file.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

namespace hublink {

using testsupport::ConsoleCapture;

class StoreFixture
{
public:
    // `members`: the JSON members of the preferences file, e.g. "\"server\":\"127.0.0.1:8090\"".
    explicit StoreFixture(const QByteArray &members, bool manualClock = false)
    {
        store = std::make_unique<Vantro15Store>(testsupport::writePreferences(m_dir, members));
        if (manualClock) {
            clock = std::make_shared<tabivo::signalr::ManualTimerSource>();
            store->setHubTimerSource(clock);
        }
    }

    // The store goes first, then the waits its start left behind run to their end.
    ~StoreFixture()
    {
        store.reset();
        testsupport::drainEventLoop();
    }
    StoreFixture(const StoreFixture &) = delete;
    StoreFixture &operator=(const StoreFixture &) = delete;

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

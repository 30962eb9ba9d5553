// A store for order tests: its own preferences file, its console captured, and the hub link's
// clock held still, so a request made without a server never starts a real restart wait.
#pragma once

#include "console_capture.h"
#include "event_loop_drain.h"
#include "order_fixtures.h"
#include "preferences_file.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QTemporaryDir>

#include <memory>

namespace fixtures {

using testsupport::ConsoleCapture;

class StoreHarness
{
public:
    // `members`: JSON members of the preferences file, e.g. "\"appType\":0,\"kioskTable\":5".
    explicit StoreHarness(const QByteArray &members = QByteArray())
    {
        store = std::make_unique<Vantro15Store>(testsupport::writePreferences(m_dir, members));
        store->setHubTimerSource(clock);
        store->getOptions();
        store->getAppType();
    }
    // The store goes first, then the waits its start left behind run to their end.
    ~StoreHarness()
    {
        store.reset();
        testsupport::drainEventLoop();
    }
    StoreHarness(const StoreHarness &) = delete;
    StoreHarness &operator=(const StoreHarness &) = delete;

    // Delivers a push to a handler exactly as the hub does: JSON arguments, one store action.
    template<typename Handler>
    void push(Handler handler, const std::string &arguments)
    {
        Json json(arguments);
        (store.get()->*handler)(json.array());
    }

    ConsoleCapture console;
    QTemporaryDir m_dir;
    std::shared_ptr<tabivo::signalr::ManualTimerSource> clock = std::make_shared<tabivo::signalr::ManualTimerSource>();
    std::unique_ptr<Vantro15Store> store;
};

} // namespace fixtures

// A store for the kitchen and service tests: its own preferences file, no server to reach (the
// hub link's clock is held still), its console captured, notifications recorded, and the
// closing timer on a clock the test moves.
#pragma once

#include "console.h"
#include "kitchen_fixtures.h"
#include "preferences_file.h"
#include "recording_notification_service.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QTemporaryDir>

#include <memory>

namespace tabivo::test {

class KitchenStore
{
public:
    // `members`: JSON members of the preferences file, e.g. "\"appType\":0,\"kioskTable\":7".
    explicit KitchenStore(const QByteArray &members = R"("appType":1)")
    {
        setConsoleSink([this](const QString &line) { console << line; });
        store = std::make_unique<Vantro15Store>(
            testsupport::writePreferences(m_dir, R"("server":"127.0.0.1:1",)" + members));
        store->setHubTimerSource(hubClock);
        store->setClosingTimerSource(clock);
        store->setNotificationService(&notifications);
        store->getOptions();
        store->getAppType();
    }
    ~KitchenStore() { setConsoleSink(nullptr); }

    // Delivers a push to a handler exactly as the hub does: JSON arguments, one store action.
    void push(void (Vantro15Store::*handler)(const json::DomArray &), const QString &arguments)
    {
        (store.get()->*handler)(dom.array(arguments));
    }

    QStringList console;
    Dom dom;
    RecordingNotificationService notifications;
    std::shared_ptr<signalr::ManualTimerSource> hubClock = std::make_shared<signalr::ManualTimerSource>();
    std::shared_ptr<signalr::ManualTimerSource> clock = std::make_shared<signalr::ManualTimerSource>();
    std::unique_ptr<Vantro15Store> store;

private:
    QTemporaryDir m_dir;
};

} // namespace tabivo::test

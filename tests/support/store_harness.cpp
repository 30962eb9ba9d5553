/*
 * Sets up a store on its own preferences file, passes test messages to it and takes it down in a
 * fixed order. Clocks and the notification recorder go in before the options are read, so that
 * whatever the reads start finds them in place.
 */
#include "store_harness.h"

#include "event_loop_drain.h"
#include "hub_push.h"
#include "preferences_file.h"

#include <QTest>

namespace testsupport {

QByteArray serverMember(const QString &address)
{
    return "\"server\":\"" + address.toUtf8() + "\"";
}

StoreHarness::StoreHarness(const StoreOptions &options)
    : store(std::make_unique<Vantro15Store>(writePreferences(dir, options.preferences)))
{
    if (options.hubClock == HubClock::Held) {
        hubClock = std::make_shared<ManualTimerSource>();
        store->setHubTimerSource(hubClock);
    }
    if (options.closingTimerOnClock)
        store->setClosingTimerSource(clock);
    if (options.recordNotifications)
        store->setNotificationService(&notifications);
    if (options.readOptions) {
        store->getOptions();
        store->getAppType();
    }
}

StoreHarness::~StoreHarness()
{
    // Reset by hand, because members are destroyed only after this body, and the drain would then
    // run with the store still alive.
    store.reset();
    drainEventLoop();
}

void StoreHarness::push(std::string_view method, std::string_view arguments)
{
    pushOrStop(*store, method, arguments);
}

void StoreHarness::push(std::string_view method, const QString &arguments)
{
    pushOrStop(*store, method, arguments.toUtf8());
}

void StoreHarness::push(std::string_view method, const QByteArray &arguments)
{
    pushOrStop(*store, method, arguments);
}

std::chrono::milliseconds StoreHarness::advanceUntil(const std::function<bool()> &done, std::chrono::milliseconds limit,
                                                     std::chrono::milliseconds step)
{
    std::chrono::milliseconds passed{0};
    // Needs HubClock::Held, since hubClock is otherwise null. The limit is checked before a step:
    // 600 ms in 250 ms steps can return 750.
    while (!done() && passed < limit) {
        hubClock->advance(step);
        passed += step;
        QTest::qWait(30);
    }
    return passed;
}

} // namespace testsupport

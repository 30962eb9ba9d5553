// The store as the tests drive it: its own preferences file, its console captured, the clocks it
// waits on in the test's hands when asked, notifications recorded, and server-to-client messages
// delivered by their wire names through the store's own handler table.
#pragma once

#include "console_capture.h"
#include "recording_notification_service.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

namespace testsupport {

using tabivo::signalr::ManualTimerSource;

// Whose clock the hub link's restart and keep-alive waits run on.
enum class HubClock {
    Real, // the link keeps real time, as against a running server
    Held, // `hubClock`, still until the test moves it: a request made without a server never
    // starts a real wait
};

struct StoreOptions
{
    // JSON members of the preferences file, e.g. "\"appType\":0,\"kioskTable\":5".
    QByteArray preferences;
    HubClock hubClock = HubClock::Held;
    // The closing timer (last orders, the kiosk's closing) on `clock` instead of real time.
    bool closingTimerOnClock = false;
    // Notifications go to `notifications` instead of the desktop's service.
    bool recordNotifications = false;
    // The options and the device's type read at once, as the start page does; off for a store
    // whose own start reads them.
    bool readOptions = true;

    // A store whose own start reads its options (the harness does not), on real time unless
    // asked: a device started against a running server.
    static StoreOptions ownStart(const QByteArray &members, HubClock hubClock = HubClock::Real)
    {
        return {members, hubClock, false, false, false};
    }
    // A kitchen or service device whose server is never there (nothing listens on port 1), with
    // the closing timer on `clock` and its notifications recorded.
    static StoreOptions unreachable(const QByteArray &members = R"("appType":1)")
    {
        return {R"("server":"127.0.0.1:1",)" + members, HubClock::Held, true, true, true};
    }
};

// The member of the preferences file that names the server at `address` ("127.0.0.1:8090").
QByteArray serverMember(const QString &address);

class StoreHarness
{
public:
    explicit StoreHarness(const StoreOptions &options);
    explicit StoreHarness(const QByteArray &preferences = QByteArray()) : StoreHarness(StoreOptions{preferences}) {}
    // The store goes first, then the waits its start left behind run to their end.
    ~StoreHarness();
    StoreHarness(const StoreHarness &) = delete;
    StoreHarness &operator=(const StoreHarness &) = delete;

    // Delivers a server-to-client message named as on the wire ("orderList", "currentOrder",
    // ...) with the JSON array of its arguments, as the hub would. A name the store does not
    // answer or arguments that are not a JSON array are a mistake in the test: it stops there.
    void push(std::string_view method, std::string_view arguments);
    void push(std::string_view method, const char *arguments) { push(method, std::string_view(arguments)); }
    void push(std::string_view method, const QString &arguments);
    void push(std::string_view method, const QByteArray &arguments);

    // Moves the hub link's clock on in small steps, letting the network work in between, until
    // `done` holds or `limit` has passed; returns the time it took.
    std::chrono::milliseconds advanceUntil(const std::function<bool()> &done, std::chrono::milliseconds limit,
                                           std::chrono::milliseconds step = std::chrono::milliseconds(250));

    ConsoleCapture console;
    tabivo::RecordingNotificationService notifications;
    // The hub link's clock; null with HubClock::Real.
    std::shared_ptr<ManualTimerSource> hubClock;
    // The second clock a test moves: the closing timer's when asked, and free for the flows a
    // test wires to it.
    std::shared_ptr<ManualTimerSource> clock = std::make_shared<ManualTimerSource>();
    // Holds the preferences file; outlives the store.
    QTemporaryDir dir;
    std::unique_ptr<Vantro15Store> store;
};

} // namespace testsupport

// The words for a link's health: how long ago the server was last heard from ("updated 3 s ago",
// "offline for 2 min"), what the link is doing ("connecting", "waiting to retry in 12 s"), and
// whether it has been down long enough that a screen nobody touches should say so loudly.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace tabivo::link {

enum class LinkState { Down, Connecting, Connected, Waiting };

// The link at one moment, as durations.
struct LinkReading
{
    LinkState state = LinkState::Down;
    // Since the last message from the server; empty when none ever came.
    std::optional<std::chrono::milliseconds> sinceMessage;
    // How long the link has gone without the server: since its last message, or since it was
    // first watched when none ever came. Zero while connected.
    std::chrono::milliseconds offlineFor{0};
    // Until the next attempt, while waiting.
    std::optional<std::chrono::milliseconds> retryIn;
};

// The POS server closes a silent link after this long; down longer than this is worth a banner.
inline constexpr std::chrono::milliseconds kServerTimeout{30000};

// "4 s", "2 min", "1 h 5 min" (whole units, rounded down).
QString durationText(std::chrono::milliseconds duration);
// "updated 3 s ago" while connected, "offline for 2 min" otherwise.
QString ageText(const LinkReading &reading);
// "connected", "connecting", "waiting to retry in 12 s", "not connected".
QString stateText(const LinkReading &reading);
// "last message from the server 3 s ago", or that none has come yet.
QString lastMessageText(const LinkReading &reading);
// The age and the state in one line, for a tooltip, a screen reader or a banner.
QString describe(const LinkReading &reading);
bool isLongOffline(const LinkReading &reading);

} // namespace tabivo::link

/*
 * Holds the service rules as functions without state. Two test a menu group's mark, two build
 * request arguments, and the rest read a last-order push and turn its delay into a message and a
 * timer interval.
 */
#include "service_rules.h"

#include "tabivo_strings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tabivo::util {

bool isKitchenGroup(const std::optional<QString> &mark)
{
    // A missing mark is no match, and the comparison is case-sensitive.
    return mark && *mark == QLatin1String("kitchenGroup");
}

bool isBanGroup(const std::optional<QString> &mark)
{
    return mark && *mark == QLatin1String("banItem");
}

} // namespace tabivo::util

namespace tabivo::service {

json::Array serveOrderArguments(const QList<OrderEntry> &entries, bool isServed)
{
    json::Array maps;
    maps.reserve(size_t(entries.size()));
    for (const OrderEntry &entry : entries)
        maps.push_back(entry.toMap());
    // The entries travel as one string holding JSON text, not as a nested array, with the flag as
    // the second argument.
    return json::Array{json::write(json::Value(std::move(maps))), isServed};
}

json::Array banItemGroupArguments(qint64 tableId, bool ban)
{
    return json::Array{std::int64_t(tableId), ban ? json::Value("banTable") : json::Value()};
}

std::optional<LastOrderCall> readLastOrder(const json::DomArray &args)
{
    json::Element first;
    // A missing first argument shows up as a lookup error and is treated like null; only a present
    // value of the wrong kind throws.
    if (args.at(0).get(first) != simdjson::SUCCESS || first.is_null())
        return std::nullopt;
    bool on = false;
    if (first.get_bool().get(on) != simdjson::SUCCESS)
        throw std::runtime_error(std::string("expected a truth value, got ") + json::kindName(first));
    LastOrderCall call{on, strings::DEFAULT_LASTORDER_DELAY};
    json::Element second;
    std::int64_t delay = 0;
    // The default delay set above stays unless both the lookup and the integer read succeed.
    if (args.at(1).get(second) == simdjson::SUCCESS && second.get_int64().get(delay) == simdjson::SUCCESS)
        call.delayMinutes = delay;
    return call;
}

QString lastOrderMessage(qint64 delayMinutes)
{
    return QStringLiteral("Our kitchen will be closed in ") + QString::number(delayMinutes)
        + QStringLiteral(" minutes, \n Please send your last order");
}

std::chrono::milliseconds closingInterval(qint64 delayMinutes)
{
    // The largest int in milliseconds, 2147483647 / 60000, gives 35791 whole minutes; longer
    // delays are cut to that.
    constexpr qint64 longestMinutes = std::numeric_limits<int>::max() / 60000;
    return std::chrono::minutes(std::clamp<qint64>(delayMinutes, 0, longestMinutes));
}

} // namespace tabivo::service

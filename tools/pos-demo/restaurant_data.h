// The restaurant a demo server starts from: every list the POS serves, as loaded from the
// sample data file (or generated for benchmarks). Plain data; PosState owns and changes it.
#pragma once

#include <json_value.h>

#include <QString>

#include <optional>

namespace tabivo::posdemo {

struct RestaurantData
{
    json::Value storeSetting = json::Object{};
    json::Array employees;
    json::Array tableGroups;
    json::Array tables;
    json::Array menuGroups;
    json::Array menuItems;
    json::Array modifiers;
    json::Array requiredModifiers;
    json::Array bestSellerGroups;
    json::Array bestSellers;
    json::Array orderHeaders;
    json::Array orderEntries;
};

// Reads the data file; on failure returns nothing and sets `error` to a line for the log.
std::optional<RestaurantData> loadRestaurant(const QString &path, QString *error);
std::optional<RestaurantData> parseRestaurant(std::string_view text, QString *error);

// The sample restaurant built into the executable (a Qt resource).
QString defaultDataFile();

} // namespace tabivo::posdemo

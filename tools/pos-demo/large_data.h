// Large restaurants for benchmarks: a menu of many items with big pictures, and many open
// orders with many entries, modelled on the sample records so every key and kind stays right.
#pragma once

#include "restaurant_data.h"

#include <cstdint>

namespace tabivo::posdemo {

struct LargeDataOptions
{
    int menuItems = 0; // 0 keeps the loaded menu
    int pictureKb = 100;
    int openOrders = 0; // 0 keeps the loaded orders
    int orderEntries = 0; // spread over the open orders
    std::uint32_t seed = 1;
};

// Replaces the menu items and/or the open orders of `data` as the options ask.
void applyLargeData(RestaurantData &data, const LargeDataOptions &options);

} // namespace tabivo::posdemo

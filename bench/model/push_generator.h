// Hub push texts for the record benchmark, built the way the POS server sends them: every key of
// each record present, in table order, with realistic values.
#pragma once

#include <string>

namespace tabivo::bench {

// A "menuItem" push: a JSON array of `items` menu items whose "largeMenuImage" holds a Base64
// picture of `pictureBytes` bytes.
std::string menuPush(int items, int pictureBytes);

// An "orderList" invocation: `orders` headers and `entries` entries, every field filled.
std::string orderListPush(int orders, int entries);

} // namespace tabivo::bench

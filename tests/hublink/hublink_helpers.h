// What the hub link tests share: the full data set as the server sees it, and starting a store.
#pragma once

#include "demo_peer.h"
#include "store_fixture.h"

namespace hublink {

inline const QStringList kFullDataSet = {
    "getEmployee", "getTableGroup", "getTables", "getStoreSetting", "getMenuGroup", "getMenuItems",
    "getModifier", "getRequiredModifier", "getBestSeller", "getBestMenuGroup", "getCurrentOrders"};

// The connection numbered `connection` (in order of first contact) has sent a full data set.
inline bool fullDataSetSeen(const DemoPeer &peer, int connection)
{
    const auto methods = peer.invokedMethods();
    return methods.size() > connection && methods.at(connection).size() >= kFullDataSet.size();
}

inline void startStore(StoreFixture &fixture)
{
    fixture.store->mainStartTask(); // runs on; the tests wait on its effects
}

} // namespace hublink

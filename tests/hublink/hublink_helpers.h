// What the hub link tests share: the full data set as the server sees it, and starting a store.
#pragma once

#include "demo_peer.h"
#include "store_harness.h"

namespace hublink {

using testsupport::DemoPeer;
using testsupport::StoreHarness;

inline const QStringList kFullDataSet = {"getEmployee",   "getTableGroup",    "getTables",       "getStoreSetting",
                                         "getMenuGroup",  "getMenuItems",     "getModifier",     "getRequiredModifier",
                                         "getBestSeller", "getBestMenuGroup", "getCurrentOrders"};

// Menu groups and items are loaded once per process: later data sets ask for everything else.
inline const QStringList kLaterDataSet = {"getEmployee",     "getTableGroup",    "getTables",
                                          "getStoreSetting", "getModifier",      "getRequiredModifier",
                                          "getBestSeller",   "getBestMenuGroup", "getCurrentOrders"};

// The connection numbered `connection` (in order of first contact) has sent a full data set.
inline bool fullDataSetSeen(const DemoPeer &peer, int connection)
{
    const auto methods = peer.invokedMethods();
    return methods.size() > connection && methods.at(connection).size() >= kFullDataSet.size();
}

// The connection numbered `connection` has sent `expected` in that order; the group requests
// that every table answer makes may fall in between.
inline bool dataSetSeenInOrder(const DemoPeer &peer, int connection, const QStringList &expected)
{
    QStringList sent = peer.invokedMethods().value(connection);
    sent.removeAll(QStringLiteral("getMenuGroup"));
    return sent.mid(0, expected.size()) == expected;
}

inline void startStore(StoreHarness &fixture)
{
    fixture.store->mainStartTask(); // runs on; the tests wait on its effects
}

} // namespace hublink

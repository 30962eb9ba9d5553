// The kitchen view's C++ side for QML (import Tabivo.Core): the creatable list models
// `KitchenTileModel`, `KitchenEntryModel` and `KitchenHistoryModel`, and the singleton `KitchenView`.
#pragma once

namespace tabivo::kitchen {
void registerKitchenTypes(const char *uri);
}

// The table map's QML types, registered under the application's core module.
#pragma once

namespace tabivo::tablemap {

void registerTablemapTypes(const char *uri);

} // namespace tabivo::tablemap

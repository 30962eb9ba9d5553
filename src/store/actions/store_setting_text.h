// The store-setting text ("reserved1" of the store setting): parts cut at every "|", numbered
// from 0; a part beyond the end is the empty text. Only some parts are used.
#pragma once

#include <QStringList>

#include <optional>

namespace tabivo {

struct StoreSettingParts
{
    QStringList languageNames; // parts 18 to 21
    bool useCustomerCount = false; // part 25 is "1"
    std::optional<QStringList> printNames; // parts 90 to 101, only in a text of more than 33 parts
    QStringList prefixModifier; // parts 119 to 124 (same condition), then "All"
};

StoreSettingParts splitStoreSetting(const QString &text);

} // namespace tabivo

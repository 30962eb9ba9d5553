// Application types and name columns, shared by the store, the screens and QML.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace tabivo {
Q_NAMESPACE

// The number is what the "appType" option stores.
enum class App_type { kiosk = 0, kitchenView = 1, staffOrder = 2 };
Q_ENUM_NS(App_type)

// Which name column of a record is shown; the number also indexes `languageName`.
enum class LanguageType { defaultName = 0, name1 = 1, name2 = 2, name3 = 3 };
Q_ENUM_NS(LanguageType)

// "App_type.kiosk", "App_type.kitchenView", "App_type.staffOrder".
QString appTypeText(App_type type);

// The stored number's type; other numbers give nothing.
std::optional<App_type> appTypeFromNumber(qint64 number);

} // namespace tabivo

/*
 * Converts application types to their fixed texts and stored numbers back to types.
 */
#include "app_type.h"

namespace tabivo {

QString appTypeText(App_type type)
{
    switch (type) {
    case App_type::kiosk: return QStringLiteral("App_type.kiosk");
    case App_type::kitchenView: return QStringLiteral("App_type.kitchenView");
    case App_type::staffOrder: return QStringLiteral("App_type.staffOrder");
    }
    return {};
}

// Takes the full 64-bit number, so 4294967296 is rejected here rather than truncated to 0.
std::optional<App_type> appTypeFromNumber(qint64 number)
{
    switch (number) {
    case 0: return App_type::kiosk;
    case 1: return App_type::kitchenView;
    case 2: return App_type::staffOrder;
    default: return std::nullopt;
    }
}

} // namespace tabivo

/*
 * Classifies a screen from its width and height; the ScreenRules methods forward to the free
 * functions, so C++ and QML get the same answers.
 */
#include "screen_rules.h"

#include <algorithm>
#include <cmath>

namespace tabivo {

bool isMobileDevice(double width, double height)
{
    const double shortest = std::min(width, height);
    return !std::isnan(shortest) && shortest < 600.0;
}

bool isPortrait(double width, double height)
{
    // A square screen counts as landscape.
    return height > width;
}

bool isPOSmode(App_type appType, double width, double height)
{
    return appType == App_type::staffOrder && !isMobileDevice(width, height) && !isPortrait(width, height);
}

bool ScreenRules::isMobileDevice(double width, double height) const
{
    // The qualifier is needed: an unqualified call would find this member and recurse.
    return tabivo::isMobileDevice(width, height);
}

bool ScreenRules::isPortrait(double width, double height) const
{
    return tabivo::isPortrait(width, height);
}

bool ScreenRules::isPOSmode(int appType, double width, double height) const
{
    return tabivo::isPOSmode(static_cast<App_type>(appType), width, height);
}

} // namespace tabivo

// Contrast of two colours as WCAG 2.x defines it: relative luminance of sRGB colours, and the
// ratio (lighter + 0.05) / (darker + 0.05), from 1 to 21.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace audit {

inline double channelLuminance(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double relativeLuminance(const QColor &colour)
{
    return 0.2126 * channelLuminance(colour.redF()) + 0.7152 * channelLuminance(colour.greenF())
        + 0.0722 * channelLuminance(colour.blueF());
}

inline double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `colour` drawn with `alpha` (0..1) over an opaque `below`.
inline QColor blend(const QColor &colour, double alpha, const QColor &below)
{
    const auto mix = [alpha](double top, double bottom) { return top * alpha + bottom * (1.0 - alpha); };
    return QColor::fromRgbF(float(mix(colour.redF(), below.redF())), float(mix(colour.greenF(), below.greenF())),
                            float(mix(colour.blueF(), below.blueF())));
}

} // namespace audit

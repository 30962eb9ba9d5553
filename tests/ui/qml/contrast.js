// The WCAG 2.x contrast ratio of two colours (QML colours or "#rrggbb" texts), 1 to 21.
.pragma library

function luminance(c) {
    const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function ratio(a, b) {
    const la = luminance(Qt.color(a))
    const lb = luminance(Qt.color(b))
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
}

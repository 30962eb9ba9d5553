// The checks of the screen audit on one rendered scene. Findings come back with kind, item and
// figure; the caller adds page, size and theme.
#pragma once

#include "audit_finding.h"

#include <QList>

namespace audit {

class Scene;

// Texts: glyphs outside their own box, cut by a clipping ancestor, outside the window, or under an
// item drawn above them; contrast against the rendered pixels behind them.
QList<Finding> checkTexts(const Scene &scene);

// Controls that act (buttons, delegates with a tap, switches, fields): touch area under 48x48 or
// partly outside the window, no accessible name or press action, two that overlap.
QList<Finding> checkControls(const Scene &scene);

} // namespace audit

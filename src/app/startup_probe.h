#pragma once

class QQmlApplicationEngine;

namespace tabivo {

// For the start-up benchmark: with TABIVO_STARTUP_PROBE set, the console gets a "first frame"
// line as the root window's first frame is out. Nothing happens without the variable.
void installStartupProbe(QQmlApplicationEngine &engine);

} // namespace tabivo

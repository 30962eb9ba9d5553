#pragma once

class QQmlApplicationEngine;
class QString;

namespace tabivo {

// For the start-up benchmark: with TABIVO_STARTUP_PROBE set, the console gets a "first frame"
// line as the root window's first frame is out, and a "startup mark" line for each named step
// (monotonic clock and the process's processor time), so the benchmark can split the start.
// Nothing happens without the variable.
void installStartupProbe(QQmlApplicationEngine &engine);
void markStartup(const QString &step);

} // namespace tabivo

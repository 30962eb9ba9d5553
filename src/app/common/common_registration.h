// The shared screen pieces for QML (import Tabivo.Core): the singleton `SecondClock` and the
// creatable `ElapsedTime`.
#pragma once

namespace tabivo {
class SecondClock;
// `clock`: the process's one clock (a test may hand in its own); made and owned here when null.
void registerCommonTypes(const char *uri, SecondClock *clock = nullptr);
} // namespace tabivo

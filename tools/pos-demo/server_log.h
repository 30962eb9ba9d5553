// The demo server's console: one time-stamped line per connection, request and control action,
// written to standard output at once so a test or a terminal sees it as it happens.
#pragma once

#include <QString>

#include <string_view>

namespace tabivo::posdemo {

void logLine(const QString &line);
// Quiet mode keeps start-up, errors and shutdown but drops the per-request lines (benchmarks).
void setQuietLog(bool quiet);
bool quietLog();

// A shortened JSON text for a log line; long texts (pictures, order texts) end in "…".
QString logExcerpt(std::string_view json, int limit = 160);

} // namespace tabivo::posdemo

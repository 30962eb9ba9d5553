/*
 * Prints time-stamped lines to standard output; logLine does not look at the quiet flag, so
 * callers ask quietLog first.
 */
#include "server_log.h"

#include <QDateTime>

#include <cstdio>

namespace tabivo::posdemo {
namespace {
bool g_quiet = false;
}

void setQuietLog(bool quiet)
{
    g_quiet = quiet;
}

bool quietLog()
{
    return g_quiet;
}

void logLine(const QString &line)
{
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    std::fprintf(stdout, "%s %s\n", qPrintable(time), qPrintable(line));
    // Without the flush, output to a pipe could wait in the buffer.
    std::fflush(stdout);
}

QString logExcerpt(std::string_view json, int limit)
{
    if (json.size() <= std::size_t(limit))
        return QString::fromUtf8(json.data(), qsizetype(json.size()));
    // The limit counts bytes: 500 bytes at limit 160 give the first 160, then "… (500 bytes)".
    return QString::fromUtf8(json.data(), limit) + QStringLiteral("… (%1 bytes)").arg(json.size());
}

} // namespace tabivo::posdemo

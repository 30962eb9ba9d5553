/*
 * Sends each line to the installed sink, or else to standard output as UTF-8.
 */
#include "console.h"

#include <cstdio>

namespace tabivo {

namespace {
std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> current;
    return current;
}
} // namespace

void printLine(const QString &line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Flushed per line, so a reader on a pipe sees it without waiting for a full buffer.
    std::fflush(stdout);
}

void setConsoleSink(std::function<void(const QString &)> newSink)
{
    sink() = std::move(newSink);
}

} // namespace tabivo

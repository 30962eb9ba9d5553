#include "server_address.h"

namespace tabivo {

ParsedServerAddress parseServerAddress(const QString &address)
{
    // With no "." the part runs from the start of the text (a host name gives no number).
    const qsizetype start = address.lastIndexOf(QLatin1Char('.')) + 1;
    const qsizetype end = address.lastIndexOf(QLatin1Char(':'));
    if (end < start)
        return {};
    bool ok = false;
    const qint64 number = address.mid(start, end - start).toLongLong(&ok);
    return {true, ok ? std::optional<qint64>(number) : std::nullopt};
}

} // namespace tabivo

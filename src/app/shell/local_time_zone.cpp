/*
 * Leaves a TZ that is already set alone, even an empty one.
 */
#include "local_time_zone.h"

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace tabivo {

void readLocalTimeZoneOnce()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
    tzset();
}

} // namespace tabivo

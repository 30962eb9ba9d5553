/*
 * Registers the shared clock and the label type with QML; a clock made here is parented to the
 * application object.
 */
#include "common_registration.h"

#include "elapsed_time.h"
#include "second_clock.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace tabivo {

void registerCommonTypes(const char *uri, SecondClock *clock)
{
    if (!clock)
        clock = new SecondClock(QCoreApplication::instance());
    qmlRegisterSingletonInstance(uri, 1, 0, "SecondClock", clock);
    qmlRegisterType<ElapsedTime>(uri, 1, 0, "ElapsedTime");
}

} // namespace tabivo

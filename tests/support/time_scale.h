// How much longer a test's deadlines are in this run: 1 normally; more in the sanitizer run
// (TABIVO_TEST_TIME_SCALE, set by scripts/sanitize.sh), where everything runs several times slower.
#pragma once

#include <QtGlobal>

namespace testsupport {

inline double timeScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("TABIVO_TEST_TIME_SCALE").toDouble(&ok);
    return ok && scale >= 1 ? scale : 1;
}

inline int scaledMs(qint64 ms)
{
    return int(double(ms) * timeScale());
}

} // namespace testsupport

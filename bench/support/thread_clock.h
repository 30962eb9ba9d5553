// Timing by this thread's processor time, so other processes on a busy machine do not count
// against either side of a comparison.
#pragma once

#include <ctime>
#include <functional>

namespace benchsupport {

inline double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time `work` took on this thread, in milliseconds.
inline double milliseconds(const std::function<void()> &work)
{
    const double start = threadMilliseconds();
    work();
    return threadMilliseconds() - start;
}

} // namespace benchsupport

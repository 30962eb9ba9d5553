#include "restart_backoff.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tabivo {

namespace {

// Failed starts in a row that keep the first, short wait: about half a minute of tries, as long
// as a POS server takes to restart. A start fails when nothing answers at the address, which is
// what a restarting POS looks like; a try then costs one refused connection, and a device is back
// within a few seconds of its POS instead of up to the whole of a doubled wait.
constexpr int kQuickFailedStarts = 10;

// The first step doubled `doublings` times, at most the longest, shortened by up to a fifth.
std::chrono::milliseconds stepAfter(int doublings, double random)
{
    const auto step = std::min(RestartBackoff::kFirstStep * (1 << doublings), RestartBackoff::kLongest);
    const double shortened = 1.0 - 0.2 * std::clamp(random, 0.0, 1.0);
    return std::chrono::milliseconds(qint64(double(step.count()) * shortened));
}

} // namespace

RestartBackoff::RestartBackoff(std::function<double()> random) : m_random(std::move(random))
{
    if (!m_random)
        m_random = [] { return QRandomGenerator::global()->generateDouble(); };
}

std::chrono::milliseconds RestartBackoff::afterClose(Clock now)
{
    if (m_connectedAt && now - *m_connectedAt >= kStableUptime)
        m_failures = 0;
    m_connectedAt.reset();
    if (m_failures == 0) {
        m_failures = 1;
        return std::chrono::milliseconds(0);
    }
    return nextStep();
}

std::chrono::milliseconds RestartBackoff::afterFailedStart()
{
    m_failures = std::max(m_failures, 1); // as if the immediate restart had been tried already
    // Past the quick tries the waits double as after closes: the POS is away for longer.
    const int doublings = std::clamp(m_failures - kQuickFailedStarts, 0, 4);
    m_failures = std::min(m_failures + 1, 1000);
    return stepAfter(doublings, m_random());
}

std::chrono::milliseconds RestartBackoff::nextStep()
{
    const int doublings = std::clamp(m_failures - 1, 0, 4); // 3, 6, 12, 24, then the 30 s cap
    m_failures = std::min(m_failures + 1, 1000);
    return stepAfter(doublings, m_random());
}

} // namespace tabivo

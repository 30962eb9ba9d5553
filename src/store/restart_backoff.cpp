#include "restart_backoff.h"

#include <QRandomGenerator>

#include <algorithm>

namespace tabivo {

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
    return nextStep();
}

std::chrono::milliseconds RestartBackoff::nextStep()
{
    const int doublings = std::clamp(m_failures - 1, 0, 4); // 3, 6, 12, 24, then the 30 s cap
    m_failures = std::min(m_failures + 1, 1000);
    const auto step = std::min(kFirstStep * (1 << doublings), kLongest);
    const double shortened = 1.0 - 0.2 * std::clamp(m_random(), 0.0, 1.0);
    return std::chrono::milliseconds(qint64(double(step.count()) * shortened));
}

} // namespace tabivo

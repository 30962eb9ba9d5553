/*
 * Tells a return to the foreground from the first activation with two flags: whether the
 * application was ever active, and whether it has left that state since.
 */
#include "lifecycle_watcher.h"

#include "console.h"

namespace tabivo {

LifecycleWatcher::LifecycleWatcher(std::function<void()> onResume, QObject *parent)
    : QObject(parent), m_onResume(std::move(onResume))
{
}

void LifecycleWatcher::handleStateChange(Qt::ApplicationState state)
{
    switch (state) {
    case Qt::ApplicationActive:
        // Inactive then active at start-up finds m_wasActive false and runs nothing; the next such
        // pair resumes once.
        if (m_wasActive && m_leftForeground) {
            printLine(QStringLiteral("application resume"));
            if (m_onResume)
                m_onResume();
        }
        m_wasActive = true;
        m_leftForeground = false;
        break;
    case Qt::ApplicationInactive:
        printLine(QStringLiteral("application inactive"));
        m_leftForeground = true;
        break;
    default: m_leftForeground = true; break;
    }
}

} // namespace tabivo

/*
 * Counts a restart before emitting it, so handlers of the signal read the new number.
 */
#include "app_shell.h"

namespace tabivo {

void AppShell::setPortraitLocked(bool locked)
{
    if (m_portraitLocked == locked)
        return;
    m_portraitLocked = locked;
    emit portraitLockedChanged();
}

void AppShell::restart()
{
    ++m_restartCount;
    emit restartRequested();
}

} // namespace tabivo

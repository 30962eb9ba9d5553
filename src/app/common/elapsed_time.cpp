/*
 * Turns the clock's elapsed time into text, and signals only when that text differs.
 */
#include "elapsed_time.h"

#include "date_helpers.h"

namespace tabivo {

void ElapsedTime::followClock()
{
    m_elapsedMicros = elapsedMicros();
    const QString text = difftimeText(m_elapsedMicros);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

} // namespace tabivo

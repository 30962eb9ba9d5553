/*
 * Tallies timer events and swapped frames between start() and stop(), using an event filter on the
 * application object and a connection to the window. Both stay in place while the census lives;
 * m_counting decides whether they add to the tallies. stop() keeps the figures for reading, and
 * the next start() clears them.
 */
#include "tick_census.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace tabivo::bench {

QString describe(const QObject *object)
{
    QStringList names;
    // Unnamed levels use up none of the three slots, so the walk may climb far before it ends.
    for (const QObject *at = object; at && names.size() < 3; at = at->parent()) {
        if (!at->objectName().isEmpty())
            names << at->objectName();
        else if (const auto *item = qobject_cast<const QQuickItem *>(at);
                 item && item->parentItem() && !item->parentItem()->objectName().isEmpty())
            names << QStringLiteral("in ") + item->parentItem()->objectName();
    }
    const QObject *owner = object->parent();
    const QString ownerClass =
        owner ? QStringLiteral(" of ") + QString::fromLatin1(owner->metaObject()->className()) : QString();
    return QString::fromLatin1(object->metaObject()->className()) + ownerClass + QStringLiteral("  ")
        + names.join(QLatin1Char('/'));
}

TickCensus::TickCensus(QQuickWindow *window)
{
    connect(window, &QQuickWindow::frameSwapped, this, [this] {
        if (m_counting)
            ++m_frames;
    });
    QCoreApplication::instance()->installEventFilter(this);
}

void TickCensus::start()
{
    m_frames = 0;
    m_timers.clear();
    m_counting = true;
}

void TickCensus::stop()
{
    m_counting = false;
}

bool TickCensus::eventFilter(QObject *watched, QEvent *event)
{
    if (m_counting && event->type() == QEvent::Timer)
        ++m_timers[describe(watched)];
    // False passes the event on; true would stop the timers being counted.
    return false;
}

QStringList TickCensus::topTimers(int count) const
{
    QList<std::pair<int, QString>> rows;
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it)
        rows.append({it.value(), it.key()});
    // Receivers with equal counts come in no fixed order: the hash has none and the sort is not
    // stable.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList lines;
    for (int i = 0; i < std::min<qsizetype>(count, rows.size()); ++i)
        lines << QStringLiteral("%1  %2").arg(rows[i].first, 6).arg(rows[i].second);
    return lines;
}

} // namespace tabivo::bench

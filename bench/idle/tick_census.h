// Counts what wakes the UI thread while nobody touches the screen: timer events by receiver, and
// rendered frames. Installed on the application, it sees every event of the main thread.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QQuickWindow;

namespace tabivo::bench {

class TickCensus : public QObject
{
    Q_OBJECT
public:
    explicit TickCensus(QQuickWindow *window);

    void start();
    void stop();
    int frames() const { return m_frames; }
    // The receivers of timer events, most frequent first, as "count  class  name/parents".
    QStringList topTimers(int count) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_counting = false;
    int m_frames = 0;
    QHash<QString, int> m_timers;
};

// Where an object sits: its class and the names of it and its nearest named ancestors.
QString describe(const QObject *object);

} // namespace tabivo::bench

// Turns SIGINT and SIGTERM into a Qt signal on the main thread (through a self-pipe), so the
// server can close its connections and leave the event loop instead of dying mid-write.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tabivo::posdemo {

class ShutdownSignals : public QObject
{
    Q_OBJECT
public:
    explicit ShutdownSignals(QObject *parent = nullptr);

signals:
    void shutdownRequested(int signalNumber);

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tabivo::posdemo

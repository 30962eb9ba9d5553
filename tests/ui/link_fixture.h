// A hub link's health under the test's hand, for the connection indicator, its panel and the
// kitchen's banner: a watch of its own (not the store's, whatever the store's connection does)
// on a clock that moves only when told, and "Reconnect now" counted instead of connecting.
// Exposed to QML as `LinkFixture` (import Tabivo.Test).
#pragma once

#include "link_watch.h"

#include <QObject>

class LinkFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tabivo::LinkWatch *watch READ watch CONSTANT)
    Q_PROPERTY(int reconnects READ reconnects NOTIFY reconnectsChanged)
public:
    explicit LinkFixture(QObject *parent = nullptr);

    tabivo::LinkWatch *watch() { return &m_watch; }
    int reconnects() const { return m_reconnects; }

    // A fresh link on a fresh clock: down since now, never heard from the server, no attempt due.
    Q_INVOKABLE void reset();
    // Moves the link's clock on (the screens' second clock is the test's to move).
    Q_INVOKABLE void advance(int ms);
    Q_INVOKABLE void down() { m_watch.notePhase(tabivo::LinkWatch::Phase::Down); }
    Q_INVOKABLE void connecting() { m_watch.notePhase(tabivo::LinkWatch::Phase::Connecting); }
    // Connected, with the server's first message now.
    Q_INVOKABLE void connected();
    Q_INVOKABLE void message() { m_watch.noteMessage(); }
    // Down, with the next attempt due in `ms`.
    Q_INVOKABLE void waitForRetry(int ms);

signals:
    void reconnectsChanged();

private:
    tabivo::LinkWatch m_watch;
    std::shared_ptr<tabivo::signalr::ManualTimerSource> m_clock;
    int m_reconnects = 0;
};

// A link's health as a screen shows it: the state, the time since the server was last heard
// from, and the texts for the indicator's tooltip, its panel and the kitchen's banner; and
// "Reconnect now". It follows the shared second clock only while `active` (shown), so a page
// without it costs nothing; it catches up when shown again. The times come from the link's own
// clock (a test that owns that clock and the second clock owns every text). Exposed to QML as
// `LinkHealth`.
#pragma once

#include "link_health_text.h"
#include "link_watch.h"
#include "second_clock.h"

#include <QObject>
#include <QPointer>

namespace tabivo::link {

class LinkHealth : public QObject
{
    Q_OBJECT
    Q_PROPERTY(tabivo::LinkWatch *watch READ watch WRITE setWatch NOTIFY watchChanged)
    Q_PROPERTY(tabivo::SecondClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(State state READ state NOTIFY textsChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY textsChanged)
    // While a reconnection can be started by hand (not connected, not connecting).
    Q_PROPERTY(bool canReconnect READ canReconnect NOTIFY textsChanged)
    Q_PROPERTY(QString ageText READ ageText NOTIFY textsChanged)
    Q_PROPERTY(QString stateText READ stateText NOTIFY textsChanged)
    Q_PROPERTY(QString lastMessageText READ lastMessageText NOTIFY textsChanged)
    Q_PROPERTY(QString description READ description NOTIFY textsChanged)
    // Down longer than the server's time-out.
    Q_PROPERTY(bool longOffline READ longOffline NOTIFY textsChanged)
public:
    enum class State { Down = int(LinkState::Down), Connecting, Connected, Waiting };
    Q_ENUM(State)

    using QObject::QObject;
    ~LinkHealth() override;

    LinkWatch *watch() const { return m_watch; }
    void setWatch(LinkWatch *watch);
    SecondClock *clock() const { return m_clock; }
    void setClock(SecondClock *clock);
    bool active() const { return m_active; }
    void setActive(bool active);

    State state() const { return State(m_reading.state); }
    bool connected() const { return m_reading.state == LinkState::Connected; }
    bool canReconnect() const { return m_reading.state == LinkState::Down || m_reading.state == LinkState::Waiting; }
    QString ageText() const { return m_ageText; }
    QString stateText() const { return m_stateText; }
    QString lastMessageText() const { return m_lastMessageText; }
    QString description() const { return m_description; }
    bool longOffline() const { return m_longOffline; }

    Q_INVOKABLE void reconnectNow();

    // The watch's state as durations at its clock's now.
    static LinkReading read(const LinkWatch &watch);

signals:
    void watchChanged();
    void clockChanged();
    void activeChanged();
    void textsChanged();

private:
    void hold(bool wanted);
    void update();

    QPointer<LinkWatch> m_watch;
    QPointer<SecondClock> m_clock;
    bool m_active = false;
    bool m_holding = false;
    LinkReading m_reading;
    QString m_ageText;
    QString m_stateText;
    QString m_lastMessageText;
    QString m_description;
    bool m_longOffline = false;
};

} // namespace tabivo::link

// Construction, the deferred change notification and the computed values of the store.
#include "cart_journal.h"
#include "console.h"
#include "device_address.h"
#include "link_watch.h"
#include "store_action.h"

#include <hub_connection.h>
#include <timer_source.h>

#include <QStringList>

Vantro15Store::Vantro15Store(const QString &preferencesPath, QObject *parent)
    : QObject(parent), m_cartJournalPath(cartJournalPathFor(preferencesPath)), m_preferences(preferencesPath)
{
    // Once per action, after every change of the cart: what a person put in it survives a crash.
    connect(this, &Vantro15Store::newOrderEntriesChanged, this, &Vantro15Store::journalCart);
    // "Reconnect now": the wait for the next attempt ends and a fresh connection starts at once.
    // The back-off keeps its count, so a failure here is followed by the next longer wait.
    tabivo::LinkWatch::of(*this).setReconnect([this] {
        using tabivo::signalr::HubConnectionState;
        const auto state = hubConnection ? hubConnection->state() : HubConnectionState::Disconnected;
        if (state == HubConnectionState::Connecting || state == HubConnectionState::Connected)
            return;
        m_restartTimer.reset();
        tabivo::LinkWatch::of(*this).noteRetry(std::nullopt);
        tabivo::printLine(QStringLiteral("reconnect now"));
        startConnect(true);
    });
}

Vantro15Store::~Vantro15Store() = default;

void Vantro15Store::notify(Signal changed)
{
    if (m_actionDepth == 0) {
        (this->*changed)();
        return;
    }
    if (std::find(m_pending.begin(), m_pending.end(), changed) == m_pending.end())
        m_pending.push_back(changed);
}

void Vantro15Store::flushNotifications()
{
    // A slot may start another action; it collects its own signals, so take ours first.
    const auto pending = std::move(m_pending);
    m_pending.clear();
    for (const Signal changed : pending)
        (this->*changed)();
}

QVariant Vantro15Store::optionalToVariant(const std::optional<qint64> &value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

QString Vantro15Store::connectionUrl() const
{
    return QStringLiteral("http://") + m_serverIp + QStringLiteral("/core/vantro");
}

QString Vantro15Store::subnetIp() const
{
    // The first three parts of the device's IPv4 address; the settings screen adds the dot.
    return tabivo::subnetOf(m_ip);
}

/*
 * Feeds kitchen data into the store through its own hub handlers and gives it a connection whose
 * transport lives in memory. The transport answers the handshake itself and appends each other
 * record to a list shared with the fixture, which invocations() later searches by method name.
 * Connecting first drops the previous connection and its records, so what was invoked has to be
 * read before the next connect or disconnect. The store's connection pointer is static, so the
 * destructor takes the fixture's connection out of it.
 */
#include "kitchen_fixture.h"

#include "fixture_file.h"
#include "hub_connection.h"
#include "hub_push.h"
#include "transport.h"
#include "vantro15store.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

using tabivo::signalr::Transport;
using tabivo::signalr::TransportType;

// Sends a file of kitchen/ in the shared fixtures as the arguments of `method`.
void push(Vantro15Store &store, std::string_view method, const QString &fixture)
{
    testsupport::pushOrStop(store, method, testsupport::readFixture(QStringLiteral("kitchen/") + fixture));
}

// Answers the handshake and keeps every other record the client sends.
class RecordingTransport : public Transport
{
public:
    explicit RecordingTransport(std::shared_ptr<QList<QByteArray>> sent) : m_sent(std::move(sent)) {}
    void send(const QByteArray &records) override
    {
        // Each SignalR record ends with the byte 0x1E, so the split leaves an empty last piece to
        // skip. The kept records are without the separator and parse as plain JSON.
        for (const QByteArray &record : records.split('\x1e')) {
            if (record.isEmpty())
                continue;
            // The handshake request is told by its "protocol" key, and an empty object accepts it.
            // The answer goes through a zero timer, so it arrives after send() has returned.
            if (record.contains("\"protocol\""))
                QTimer::singleShot(0, this, [this] { emit received(QByteArrayLiteral("{}\x1e")); });
            else
                m_sent->append(record);
        }
    }
    void stop() override
    {
        QTimer::singleShot(0, this, [this] { finish({}); });
    }
    TransportType type() const override { return TransportType::WebSockets; }

private:
    std::shared_ptr<QList<QByteArray>> m_sent;
};

} // namespace

KitchenFixture::KitchenFixture(Vantro15Store &store, QObject *parent) : QObject(parent), m_store(store) {}

KitchenFixture::~KitchenFixture()
{
    disconnectRecordingHub();
}

void KitchenFixture::loadOrders()
{
    push(m_store, "menuItemList", QStringLiteral("menu_items.json"));
    push(m_store, "orderList", QStringLiteral("orders.json"));
}

void KitchenFixture::pushOrderById(const QString &fixture)
{
    push(m_store, "orderListUpdateById", fixture);
}

void KitchenFixture::clearOrders()
{
    // The two empty arrays are the two arguments of the message.
    testsupport::pushOrStop(m_store, "orderList", std::string_view("[[],[]]"));
}

bool KitchenFixture::connectRecordingHub()
{
    disconnectRecordingHub();
    auto *connection = new tabivo::signalr::HubConnection(QUrl(QStringLiteral("http://recording.invalid/core/vantro")));
    // The connector holds the list itself rather than the fixture, so a transport made from it has
    // a valid list to write to however long it lives.
    const auto sent = m_sent;
    connection->setConnector(
        [sent](const QUrl &, tabivo::signalr::CancelToken) -> QCoro::Task<std::unique_ptr<Transport>> {
            co_return std::make_unique<RecordingTransport>(sent);
        });
    // Kept before the start is tried, so that a connection that fails to start is still released
    // by the next disconnect.
    m_connection = connection;
    try {
        // Waiting runs the event loop, which the handshake answer's timer needs in order to fire.
        QCoro::waitFor(connection->start());
    } catch (const std::exception &error) {
        qWarning("recording hub did not start: %s", error.what());
        return false;
    }
    Vantro15Store::hubConnection = connection;
    return m_store.checkConnection();
}

void KitchenFixture::disconnectRecordingHub()
{
    // Only the fixture's own connection is taken out; one that something else has installed since
    // then stays.
    if (Vantro15Store::hubConnection == m_connection && m_connection)
        Vantro15Store::hubConnection = nullptr;
    if (m_connection)
        m_connection->deleteLater();
    m_connection = nullptr;
    // Emptied in place, because the transports share this very list.
    m_sent->clear();
}

QStringList KitchenFixture::invocations(const QString &method) const
{
    QStringList found;
    for (const QByteArray &record : *m_sent) {
        // A record that is no JSON object, or has no target, reads as an empty method name and so
        // matches no named method.
        const QJsonObject message = QJsonDocument::fromJson(record).object();
        if (message.value(QStringLiteral("target")).toString() == method)
            found << QString::fromUtf8(
                QJsonDocument(message.value(QStringLiteral("arguments")).toArray()).toJson(QJsonDocument::Compact));
    }
    return found;
}

QString KitchenFixture::theme() const
{
    // An unset variable, or a value other than "dark" in whatever case, counts as light.
    return qEnvironmentVariable("QT_QUICK_CONTROLS_MATERIAL_THEME").compare(QStringLiteral("dark"), Qt::CaseInsensitive)
            == 0
        ? QStringLiteral("dark")
        : QStringLiteral("light");
}

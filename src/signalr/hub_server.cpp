/*
 * Tracks a hub's connections and routes calls between them and the registered handlers.
 * createConnection() files a connection under its token, connectionReady() adds it under its id,
 * connectionEnded() takes the id away, and connectionGone() drops the token entry and schedules
 * deletion. Sends by id therefore reach only ready connections, while closeAll() and dropAll()
 * also cover those not ready yet. Incoming calls pass through dispatch(), which answers at once
 * for plain handlers and through runAsync() for coroutine ones.
 */
#include "hub_server.h"

#include "http_front.h"
#include "hub_protocol.h"
#include "server_connection.h"

#include <QRandomGenerator>
#include <QTcpServer>

namespace tabivo::signalr {

namespace {

// URL-safe, since clients put tokens into URLs without encoding them.
QString randomToken()
{
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    QString token;
    // bounded(64) yields 0 to 63, one index for each of the 64 characters, so a character carries
    // 6 bits and the 22 together 132.
    for (int i = 0; i < 22; ++i)
        token += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(64)]);
    return token;
}

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

// Members initialise in declaration order, so HttpFront receives *this before the handler and
// connection maps exist; its constructor must not use them.
HubServer::HubServer(const QString &hubPath, std::shared_ptr<TimerSource> timers, QObject *parent)
    : QObject(parent),
      m_hubPath(hubPath),
      m_timers(timers ? std::move(timers) : QtTimerSource::shared()),
      m_front(std::make_unique<HttpFront>(*this))
{
}

HubServer::~HubServer()
{
    // The maps are emptied before the deletes, so a connection that reports back while dying finds
    // no entry: no signal goes out and no second deletion is scheduled.
    const auto connections = m_byToken;
    m_byId.clear();
    m_byToken.clear();
    for (const auto &[token, connection] : connections)
        delete connection;
}

bool HubServer::listen(const QHostAddress &address, quint16 port)
{
    if (!m_front->listen(address, port))
        return false;
    m_port = m_front->port();
    return true;
}

void HubServer::on(const QString &method, Handler handler)
{
    // Registering a name again replaces its handler. If the name is also in m_asyncHandlers, this
    // one wins, because dispatch() looks here first.
    m_handlers[method.toLower()] = std::move(handler);
}

void HubServer::onAsync(const QString &method, AsyncHandler handler)
{
    m_asyncHandlers[method.toLower()] = std::move(handler);
}

bool HubServer::sendTo(const QString &connectionId, const QString &method, const json::Array &args)
{
    const auto found = m_byId.find(connectionId);
    if (found == m_byId.end())
        return false;
    found->second->sendRecords(bytes(protocol::invocation({}, method, args)));
    return true;
}

void HubServer::sendAll(const QString &method, const json::Array &args)
{
    // The record is serialised once and shared by all recipients, since nothing in it depends on
    // the connection.
    const QByteArray record = bytes(protocol::invocation({}, method, args));
    for (const auto &[id, connection] : m_byId)
        connection->sendRecords(record);
}

QByteArray HubServer::writeInvocation(const QString &method, const json::Array &args)
{
    return bytes(protocol::invocation({}, method, args));
}

bool HubServer::sendWritten(const QString &connectionId, const QByteArray &invocation)
{
    const auto found = m_byId.find(connectionId);
    if (found == m_byId.end())
        return false;
    found->second->sendRecords(invocation);
    return true;
}

QStringList HubServer::connectionIds() const
{
    QStringList ids;
    for (const auto &[id, connection] : m_byId)
        ids << id;
    ids.sort();
    return ids;
}

void HubServer::closeAll(const QString &error)
{
    // Walks a copy because closing can lead to connectionGone(), which erases from m_byToken and
    // would invalidate the iteration. The copied pointers outlast that call, as it deletes through
    // deleteLater().
    const auto connections = m_byToken;
    for (const auto &[token, connection] : connections)
        connection->closeWithMessage(error.toStdString(), false);
}

bool HubServer::closeConnection(const QString &connectionId, const QString &error)
{
    const auto found = m_byId.find(connectionId);
    if (found == m_byId.end())
        return false;
    found->second->closeWithMessage(error.toStdString(), false);
    return true;
}

namespace {
// Both name lookups read this table, so a new Fault needs its row here; without one, faultName()
// returns a null string.
constexpr std::pair<HubServer::Fault, const char *> faultNames[] = {
    {HubServer::Fault::None, "none"},
    {HubServer::Fault::NoNegotiateAnswer, "noNegotiateAnswer"},
    {HubServer::Fault::NoUpgradeAnswer, "noUpgradeAnswer"},
    {HubServer::Fault::NoHandshakeAnswer, "noHandshakeAnswer"},
    {HubServer::Fault::CloseAfterHandshake, "closeAfterHandshake"},
};
} // namespace

QString HubServer::faultName(Fault fault)
{
    for (const auto &[value, name] : faultNames)
        if (value == fault)
            return QString::fromLatin1(name);
    return {};
}

std::optional<HubServer::Fault> HubServer::faultFromName(const QString &name)
{
    for (const auto &[value, text] : faultNames)
        if (name == QLatin1String(text))
            return value;
    return std::nullopt;
}

void HubServer::dropAll()
{
    const auto connections = m_byToken;
    for (const auto &[token, connection] : connections)
        connection->drop();
}

ServerConnection *HubServer::createConnection(bool separateToken)
{
    const QString id = randomToken();
    // Without a separate token the id doubles as the token, so findByToken() then accepts the id.
    // The server owns the raw pointer until connectionGone() or the destructor disposes of it.
    auto *connection = new ServerConnection(*this, id, separateToken ? randomToken() : id);
    m_byToken.emplace(connection->token(), connection);
    return connection;
}

ServerConnection *HubServer::findByToken(const QString &token) const
{
    const auto found = m_byToken.find(token);
    return found == m_byToken.end() ? nullptr : found->second;
}

// Looks for a plain handler, then an async one, and otherwise reports an unknown method. An empty
// invocationId marks a non-blocking call: the handler still runs, but no result or error is sent.
void HubServer::dispatch(ServerConnection *connection, std::string_view invocationId, const QString &method,
                         const json::DomArray &args)
{
    const QString key = method.toLower();
    const std::string id(invocationId);
    if (const auto found = m_handlers.find(key); found != m_handlers.end()) {
        std::string reply;
        try {
            const json::Value result = found->second(connection->id(), args);
            reply = protocol::completionResult(id, result);
        } catch (const HubError &error) {
            // Only a HubError passes its text to the client; for other exceptions the caller
            // learns just the method name.
            reply = protocol::completionError(id,
                                              "An unexpected error occurred invoking '" + method.toStdString()
                                                  + "' on the server. HubException: " + error.what());
        } catch (const std::exception &) {
            reply = protocol::completionError(
                id, "An unexpected error occurred invoking '" + method.toStdString() + "' on the server.");
        }
        if (!id.empty())
            connection->sendRecords(bytes(reply));
        return;
    }
    if (const auto found = m_asyncHandlers.find(key); found != m_asyncHandlers.end()) {
        // The elements in args are valid only during this call, while a coroutine may resume long
        // after it, so they are copied into values of their own.
        json::Array owned;
        owned.reserve(args.size());
        for (json::Element arg : args)
            owned.push_back(json::toValue(arg));
        runAsync(connection, id, method, found->second, std::move(owned));
        return;
    }
    if (!id.empty())
        connection->sendRecords(bytes(
            protocol::completionError(id,
                                      "Failed to invoke '" + method.toStdString()
                                          + "' due to an error on the server. HubException: Method does not exist.")));
}

// Being static and taking its parameters by value, the coroutine keeps all it needs in its own
// frame and never touches the server, which may be gone when it resumes. The task starts running
// at once, and dispatch() dropping the returned object does not cancel it.
QCoro::Task<void> HubServer::runAsync(QPointer<ServerConnection> connection, std::string invocationId, QString method,
                                      AsyncHandler handler, json::Array args)
{
    std::string reply;
    // The id and the handler's task are named before the co_await: GCC 12 releases temporaries
    // inside a co_await expression once too often.
    const QString connectionId = connection ? connection->id() : QString();
    try {
        auto task = handler(connectionId, std::move(args));
        const json::Value result = co_await std::move(task);
        reply = protocol::completionResult(invocationId, result);
    } catch (const HubError &error) {
        reply = protocol::completionError(invocationId,
                                          "An unexpected error occurred invoking '" + method.toStdString()
                                              + "' on the server. HubException: " + error.what());
    } catch (const std::exception &) {
        reply = protocol::completionError(
            invocationId, "An unexpected error occurred invoking '" + method.toStdString() + "' on the server.");
    }
    // The QPointer is tested after the wait because the connection may have been deleted
    // meanwhile; the reply is then discarded.
    if (connection && !invocationId.empty())
        connection->sendRecords(bytes(reply));
}

void HubServer::connectionReady(ServerConnection *connection)
{
    // Filed before the signal, so a slot can already call sendTo() with this id.
    m_byId.emplace(connection->id(), connection);
    emit clientConnected(connection->id());
}

void HubServer::connectionEnded(ServerConnection *connection)
{
    // erase() returns 0 for a connection that never became ready or has already ended, so
    // clientDisconnected pairs one to one with an earlier clientConnected.
    if (m_byId.erase(connection->id()) > 0)
        emit clientDisconnected(connection->id());
}

void HubServer::connectionGone(ServerConnection *connection)
{
    // A repeated call finds no entry and returns, so deletion is scheduled once. It is deferred
    // because the caller may still be executing inside the connection.
    const auto found = m_byToken.find(connection->token());
    if (found == m_byToken.end() || found->second != connection)
        return;
    m_byToken.erase(found);
    connection->deleteLater();
}

void HubServer::record(ServerConnection *connection, std::string_view record)
{
    if (m_recorder)
        m_recorder(connection->id(), record);
}

} // namespace tabivo::signalr

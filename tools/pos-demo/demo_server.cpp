/*
 * Joins the hub, the POS logic, the reply policy, the invocation log and the control interface
 * into one server. An invocation is noted by recordFrame and executed by the handler registered
 * for it, which works on m_state through m_methods. Most methods pass through run, which saves the
 * state and translates errors; sendOrder has its own path because m_replies may refuse, delay or
 * withhold its answer. What the POS logic sends to clients comes back through sendTo and sendAll.
 */
#include "demo_server.h"

#include "admin_http.h"
#include "server_log.h"

#include <json_dom.h>

#include <QCoroSignal>
#include <QCoroTimer>

namespace tabivo::posdemo {
namespace {

// Converts the parsed elements to plain json values, the form PosMethods::invoke takes.
json::Array ownedArgs(const json::DomArray &args)
{
    json::Array owned;
    for (const json::Element element : args)
        owned.push_back(json::toValue(element));
    return owned;
}

QString shortId(const QString &connectionId)
{
    return connectionId.left(8);
}

} // namespace

// Members are initialised in the order of their declaration, so m_state exists before m_methods is
// built on it. AdminHttp gets a server still under construction, which works because its
// constructor only stores the reference.
DemoServer::DemoServer(RestaurantData data, QObject *parent)
    : QObject(parent),
      m_state(std::move(data)),
      m_hub(QString::fromLatin1(hubPath)),
      m_methods(m_state, *this),
      m_admin(std::make_unique<AdminHttp>(*this))
{
    registerMethods();
    m_hub.setFrameRecorder([this](const QString &id, std::string_view record) { recordFrame(id, record); });
    connect(&m_hub, &signalr::HubServer::clientConnected, this, [this](const QString &id) {
        m_invocations.connected(id);
        logLine(QStringLiteral("connect    %1 (%2 connected)").arg(id).arg(m_hub.connectionIds().size()));
        m_methods.greet(id);
    });
    connect(&m_hub, &signalr::HubServer::clientDisconnected, this, [this](const QString &id) {
        m_invocations.disconnected(id);
        logLine(QStringLiteral("disconnect %1 (%2 connected)").arg(id).arg(m_hub.connectionIds().size()));
    });
}

// Defined here because destroying the unique_ptr needs the complete AdminHttp, which the header
// only forward-declares.
DemoServer::~DemoServer() = default;

bool DemoServer::start(const QHostAddress &address, quint16 port, quint16 adminPort, QString *error)
{
    if (!m_hub.listen(address, port)) {
        *error = QStringLiteral("cannot listen on %1:%2").arg(address.toString()).arg(port);
        return false;
    }
    // The hub is what devices need; a taken control port only costs the test hooks.
    if (!m_admin->listen(adminPort))
        logLine(QStringLiteral("warning: control interface off, 127.0.0.1:%1 is taken").arg(adminPort));
    return true;
}

quint16 DemoServer::adminPort() const
{
    return m_admin->port();
}

void DemoServer::reset(RestaurantData data)
{
    // The timer is stopped before the state is swapped, so it does not run on from the old orders
    // into the new data. m_replies is not touched here: an order still held is later taken against
    // the new state.
    m_methods.stopKitchenTimer();
    m_state = PosState(std::move(data));
    m_invocations.clear();
    saveState();
}

bool DemoServer::reload(QString *error)
{
    if (!m_source) {
        *error = QStringLiteral("no data source");
        return false;
    }
    // When the source yields nothing, the current state stays as it is.
    std::optional<RestaurantData> data = m_source(error);
    if (!data)
        return false;
    reset(std::move(*data));
    return true;
}

bool DemoServer::keepStateIn(const QString &path, QString *error)
{
    auto file = std::make_unique<StateFile>(path);
    std::optional<SavedState> saved = file->load(error);
    // The error text decides, not the empty optional: a file that does not exist yet also gives no
    // saved state, but no error.
    if (!error->isEmpty())
        return false;
    if (saved) {
        m_methods.stopKitchenTimer();
        m_state = restoredState(std::move(*saved));
        logLine(QStringLiteral("state      taken from %1").arg(path));
    }
    // Writing at once reports an unwritable path now instead of at the first change. m_stateFile
    // is set only after this succeeds.
    if (!file->save(m_state, error))
        return false;
    m_stateFile = std::move(file);
    return true;
}

void DemoServer::saveState()
{
    QString error;
    // Does nothing until keepStateIn has succeeded. A failed write is logged and the server
    // carries on.
    if (m_stateFile && !m_stateFile->save(m_state, &error))
        logLine(QStringLiteral("error      %1").arg(error));
}

void DemoServer::sendTo(const QString &connectionId, const QString &method, const json::Array &args)
{
    m_hub.sendTo(connectionId, method, args);
}

void DemoServer::sendAll(const QString &method, const json::Array &args)
{
    m_hub.sendAll(method, args);
}

void DemoServer::registerMethods()
{
    for (const QString &name : m_methods.names()) {
        // Skipped because sendOrder gets the asynchronous handler below, which can answer later.
        if (name == QLatin1String("sendorder"))
            continue;
        m_hub.on(name, [this, name](const QString &id, const json::DomArray &args) {
            return run(id, name, ownedArgs(args));
        });
    }
    m_hub.onAsync(QStringLiteral("sendOrder"), [this](const QString &id, json::Array args) {
        // This copy may end with the lambda: sendOrder is an ordinary function, and heldOrder
        // takes the id by value into its coroutine.
        const QString ownId = id;
        return sendOrder(ownId, std::move(args));
    });
}

json::Value DemoServer::run(const QString &connectionId, const QString &method, const json::Array &args)
{
    try {
        // The state is saved only when the method returns. A MethodError skips the save and leaves
        // as a HubError with the same text.
        json::Value result = m_methods.invoke(connectionId, method, args);
        saveState();
        return result;
    } catch (const MethodError &error) {
        logLine(
            QStringLiteral("error      %1 %2: %3").arg(shortId(connectionId), method, QString::fromUtf8(error.what())));
        throw signalr::HubError(error.what());
    }
}

// Errors of "sendOrder" are thrown here, before a coroutine runs, so no exception ends a
// suspended task (see registerMethods).
QCoro::Task<json::Value> DemoServer::sendOrder(const QString &connectionId, json::Array args)
{
    const OrderReplyMode mode = m_replies.mode();
    if (mode == OrderReplyMode::Error) {
        logLine(QStringLiteral("refuse     %1 sendOrder (reply mode error)").arg(shortId(connectionId)));
        throw signalr::HubError("the POS refused the order");
    }
    // The order is taken right here, so a MethodError still reaches the hub directly; ready only
    // wraps the finished result in a task.
    if (mode == OrderReplyMode::Normal)
        return ready(run(connectionId, QStringLiteral("sendOrder"), args));
    if (mode == OrderReplyMode::LostReply)
        return lostReply(run(connectionId, QStringLiteral("sendOrder"), args));
    // Delayed and withheld orders are checked without being taken, while a failure can still be
    // thrown to the hub.
    try {
        m_methods.checkSendOrder(args);
    } catch (const MethodError &error) {
        logLine(
            QStringLiteral("error      %1 sendOrder: %2").arg(shortId(connectionId), QString::fromUtf8(error.what())));
        throw signalr::HubError(error.what());
    }
    return heldOrder(connectionId, std::move(args), mode);
}

QCoro::Task<json::Value> DemoServer::ready(json::Value result)
{
    // Kept apart because a co_return inside sendOrder would make that function a coroutine too.
    co_return result;
}

// The order is in the POS already; its answer waits until released.
QCoro::Task<json::Value> DemoServer::lostReply(json::Value result)
{
    // holdStarted and holdEnded bracket the wait, so m_replies can tell that an answer is
    // outstanding.
    m_replies.holdStarted();
    co_await qCoro(&m_replies, &OrderReplies::released);
    m_replies.holdEnded();
    co_return result;
}

// A delayed or withheld send is taken when its reply goes out; it was checked on arrival, and
// should the table have changed meanwhile, the failure is logged and the reply carries no id.
QCoro::Task<json::Value> DemoServer::heldOrder(QString connectionId, json::Array args, OrderReplyMode mode)
{
    if (mode == OrderReplyMode::Delay) {
        // The delay is read once, when the wait begins, so a later change affects only later
        // orders. With 2000 ms, orders arriving at 0 and 500 ms are taken at about 2000 and 2500
        // ms.
        co_await QCoro::sleepFor(std::chrono::milliseconds(m_replies.delayMs()));
    } else {
        m_replies.holdStarted();
        co_await qCoro(&m_replies, &OrderReplies::released);
        m_replies.holdEnded();
    }
    try {
        json::Value result = m_methods.invoke(connectionId, QStringLiteral("sendOrder"), args);
        saveState();
        co_return result;
    } catch (const MethodError &error) {
        logLine(QStringLiteral("error      %1 held sendOrder: %2")
                    .arg(shortId(connectionId), QString::fromUtf8(error.what())));
    }
    co_return json::Value();
}

void DemoServer::recordFrame(const QString &connectionId, std::string_view record)
{
    std::optional<json::Value> message = json::parse(record);
    if (!message || !message->isObject())
        return;
    const json::Value *type = message->find("type");
    const json::Value *target = message->find("target");
    // In the SignalR protocol type 1 is an invocation and 4 a stream invocation. Other records,
    // such as pings (type 6), are not logged.
    if (!type || !type->isInt() || (type->toInt() != 1 && type->toInt() != 4) || !target || !target->isString())
        return;
    const json::Value *arguments = message->find("arguments");
    // A message without arguments is recorded with an empty list.
    json::Value args = arguments ? *arguments : json::Value(json::Array{});
    if (!quietLog()) {
        logLine(
            QStringLiteral("invoke     %1 %2 %3")
                .arg(shortId(connectionId), QString::fromStdString(target->toString()), logExcerpt(json::write(args))));
    }
    // An unknown method is reported even with a quiet log, and is still recorded below.
    if (!m_methods.has(QString::fromStdString(target->toString())))
        logLine(QStringLiteral("error      %1 %2: no such method")
                    .arg(shortId(connectionId), QString::fromStdString(target->toString())));
    m_invocations.invoked(connectionId, target->toString(), std::move(args));
}

} // namespace tabivo::posdemo

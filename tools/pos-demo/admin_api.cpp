/*
 * Steers the demo POS server from outside through small JSON requests, so that a test can change
 * its data, push messages to clients or make the connection misbehave. handle() chooses by verb,
 * and handlePost() finds the handler for the path in a table. A handler reads its arguments with
 * the helpers below, acts on the shared m_server, logs the action and returns an AdminReply.
 * Arguments of the wrong shape end in a BadRequest, which handle() turns into a 400 reply.
 */
#include "admin_api.h"

#include "demo_server.h"
#include "record_fields.h"
#include "server_log.h"

namespace tabivo::posdemo {
namespace {

// A type of its own, so that handle() catches bad arguments and nothing else. The text goes back
// to the caller as it is, so it should name the member that was wrong.
class BadRequest : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// For members that must be there. A member that is null counts as present, which exclusiveLock()
// relies on. The reference points into `body` and is valid only as long as that is.
const json::Value &member(const json::Value &body, const char *key)
{
    const json::Value *value = body.find(key);
    if (!value)
        throw BadRequest(std::string("missing \"") + key + '"');
    return *value;
}

std::int64_t integer(const json::Value &body, const char *key)
{
    const json::Value &value = member(body, key);
    if (!value.isInt())
        throw BadRequest(std::string("\"") + key + "\" must be an integer");
    return value.toInt();
}

// Only a missing member gives the fallback. A null is refused like any other value that is not a
// bool, unlike in text().
bool truth(const json::Value &body, const char *key, bool fallback)
{
    const json::Value *value = body.find(key);
    if (!value)
        return fallback;
    if (!value->isBool())
        throw BadRequest(std::string("\"") + key + "\" must be true or false");
    return value->toBool();
}

// Missing and null both give the fallback, so a caller that passes none cannot tell them from an
// empty text.
std::string text(const json::Value &body, const char *key, std::string fallback = {})
{
    const json::Value *value = body.find(key);
    if (!value || value->isNull())
        return fallback;
    if (!value->isString())
        throw BadRequest(std::string("\"") + key + "\" must be a text");
    return value->toString();
}

// Copies each member of body["set"] into the record (kinds as sent, so tests can also break them).
void applySet(json::Value &record, const json::Value &body)
{
    // Both checks come before the first setField(), so a request without a proper "set" leaves the
    // record as it was.
    const json::Value &changes = member(body, "set");
    if (!changes.isObject())
        throw BadRequest("\"set\" must be an object");
    for (const auto &[key, value] : changes.toObject())
        setField(record, key, value);
}

// Puts "ok" in front of the members given, so it is the first thing seen in the reply.
AdminReply okWith(json::Object extra)
{
    extra.insert(extra.begin(), json::Member{"ok", true});
    return AdminReply{200, std::move(extra)};
}

} // namespace

// For failures that are found without an exception, such as an unknown id; handle() uses it for
// BadRequest too, so errors have one shape.
AdminReply adminError(int status, const std::string &message)
{
    return AdminReply{status, json::Object{{"ok", false}, {"error", message}}};
}

AdminReply AdminApi::handle(const QString &verb, const QString &path, const json::Value &body)
{
    // Stands in for a body that is not an object. Each argument then counts as missing, so a
    // request whose arguments all have defaults, such as /silent, works without a body. It is
    // static because handlers take a reference.
    static const json::Value empty = json::Object{};
    try {
        if (verb == QLatin1String("GET"))
            return handleGet(path);
        if (verb == QLatin1String("POST")) {
            // The reply is held back until the state is saved, since the save has to follow the
            // handler's changes. It also runs after a 404 reply, but a BadRequest leaves before
            // reaching it.
            AdminReply reply = handlePost(path, body.isObject() ? body : empty);
            m_server.saveState();
            return reply;
        }
        return adminError(405, "use GET or POST");
    } catch (const BadRequest &error) {
        return adminError(400, error.what());
    }
}

// `path` is what follows "/admin", so the bare address arrives as an empty path and gets the usage
// text. These requests change nothing, and handle() does not save after them.
AdminReply AdminApi::handleGet(const QString &path)
{
    if (path.isEmpty() || path == QLatin1String("/"))
        return AdminReply{200, json::Object{{"ok", true}, {"usage", usage().toStdString()}}};
    if (path == QLatin1String("/state"))
        return state();
    if (path == QLatin1String("/invocations"))
        return AdminReply{200, m_server.invocations().toJson()};
    return adminError(404, "no such control request: GET /admin" + path.toStdString());
}

AdminReply AdminApi::handlePost(const QString &path, const json::Value &args)
{
    using Route = AdminReply (AdminApi::*)(const json::Value &);
    // A new request needs an entry here and a member function with the same signature. Paths are
    // compared whole, so the order of the entries does not matter.
    static const std::pair<const char *, Route> routes[] = {
        {"/message", &AdminApi::message},
        {"/menuItemUpdate", &AdminApi::menuItemUpdate},
        {"/updateTable", &AdminApi::updateTable},
        {"/exclusiveLock", &AdminApi::exclusiveLock},
        {"/closeTable", &AdminApi::closeTable},
        {"/lastOrder", &AdminApi::lastOrder},
        {"/sendOrderReply", &AdminApi::sendOrderReply},
        {"/releaseOrders", &AdminApi::releaseOrders},
        {"/silent", &AdminApi::silent},
        {"/push", &AdminApi::push},
        {"/drop", &AdminApi::drop},
        {"/reset", &AdminApi::reset},
        {"/fault", &AdminApi::fault},
        {"/invocations/clear", &AdminApi::clearInvocations},
    };
    for (const auto &[route, handler] : routes) {
        if (path == QLatin1String(route))
            return (this->*handler)(args);
    }
    return adminError(404, "no such control request: POST /admin" + path.toStdString());
}

AdminReply AdminApi::clearInvocations(const json::Value &)
{
    m_server.invocations().clear();
    return AdminReply{};
}

// The connection ids listed here are the ones that message() and push() accept as "connectionId".
// The rest shows the data together with the switches that the other requests set.
AdminReply AdminApi::state() const
{
    const RestaurantData &data = m_server.state().data();
    json::Array connections;
    for (const QString &id : m_server.hub().connectionIds())
        connections.push_back(id.toStdString());
    return okWith({{"connections", std::move(connections)},
                   {"kitchenClosed", m_server.state().kitchenClosed()},
                   {"silent", m_server.hub().isSilent()},
                   {"fault", signalr::HubServer::faultName(m_server.hub().fault()).toStdString()},
                   {"sendOrderReply", OrderReplies::modeName(m_server.orderReplies().mode()).toStdString()},
                   {"heldOrders", m_server.orderReplies().heldCount()},
                   {"tables", data.tables},
                   {"menuGroups", data.menuGroups},
                   {"orders", json::Object{{"headers", data.orderHeaders}, {"entries", data.orderEntries}}}});
}

// Without a "connectionId" the message goes to all clients. With one that the hub does not know
// the reply is 404 and nothing is logged.
AdminReply AdminApi::message(const json::Value &body)
{
    const json::Array args{text(body, "title"), text(body, "message")};
    const std::string connection = text(body, "connectionId");
    if (connection.empty()) {
        m_server.hub().sendAll(QStringLiteral("ReceiveMessage"), args);
    } else if (!m_server.hub().sendTo(QString::fromStdString(connection), QStringLiteral("ReceiveMessage"), args)) {
        return adminError(404, "no connection " + connection);
    }
    logLine(QStringLiteral("control    message \"%1\"").arg(QString::fromStdString(text(body, "title"))));
    return AdminReply{};
}

// Works in two ways. "items" is sent to the clients just as given and leaves the server's menu
// alone; "menuItemId" with "set" changes the server's own item and sends the result. When "items"
// is present the other two are ignored.
AdminReply AdminApi::menuItemUpdate(const json::Value &body)
{
    json::Array items;
    if (const json::Value *raw = body.find("items")) {
        if (!raw->isArray())
            throw BadRequest("\"items\" must be an array");
        items = raw->toArray();
    } else {
        json::Value *item = m_server.state().menuItem(integer(body, "menuItemId"));
        if (!item)
            return adminError(404, "no such menu item");
        // `item` points into the server's state, so the change lasts beyond this message. "set" is
        // required here, while updateTable() can do without it.
        applySet(*item, body);
        items.push_back(*item);
    }
    // The explicit Value makes the whole list a single argument: items a and b go out as [[a, b]],
    // not as two arguments [a, b].
    m_server.hub().sendAll(QStringLiteral("menuItemUpdate"), json::Array{json::Value(items)});
    logLine(QStringLiteral("control    menuItemUpdate of %1 item(s)").arg(items.size()));
    return AdminReply{};
}

// Without "set" the table's present record is sent once more, which lets a test repeat an update
// without changing anything.
AdminReply AdminApi::updateTable(const json::Value &body)
{
    json::Value *table = m_server.state().table(integer(body, "tableId"));
    if (!table)
        return adminError(404, "no such table");
    if (body.find("set"))
        applySet(*table, body);
    m_server.hub().sendAll(QStringLiteral("updateTable"), json::Array{*table});
    logLine(QStringLiteral("control    updateTable %1").arg(integer(body, "tableId")));
    return AdminReply{};
}

AdminReply AdminApi::exclusiveLock(const json::Value &body)
{
    json::Value *table = m_server.state().table(integer(body, "tableId"));
    if (!table)
        return adminError(404, "no such table");
    // "lock" must be given even when it is null: member() refuses a missing one, so a forgotten
    // argument is not taken for a null lock.
    const json::Value &lock = member(body, "lock");
    if (!lock.isNull() && !lock.isInt())
        throw BadRequest("\"lock\" must be an integer or null");
    // The record is changed before either push, so the single table and the full list both carry
    // the new lock.
    setField(*table, "exclusiveLock", lock);
    m_server.hub().sendAll(QStringLiteral("updateTable"), json::Array{*table});
    m_server.methods().pushTables();
    logLine(QStringLiteral("control    exclusiveLock table %1").arg(integer(body, "tableId")));
    return AdminReply{};
}

// The id is looked up first, so an unknown table gets a 404 and settleTableAtCounter() is not
// called for it.
AdminReply AdminApi::closeTable(const json::Value &body)
{
    const std::int64_t tableId = integer(body, "tableId");
    if (!m_server.state().table(tableId))
        return adminError(404, "no such table");
    m_server.methods().settleTableAtCounter(tableId);
    logLine(QStringLiteral("control    table %1 settled at the counter").arg(tableId));
    return AdminReply{};
}

// An empty request announces the last order with 15 minutes; {"on": false} passes false together
// with the same default.
AdminReply AdminApi::lastOrder(const json::Value &body)
{
    const bool on = truth(body, "on", true);
    const std::int64_t minutes = body.find("minutes") ? integer(body, "minutes") : 15;
    m_server.methods().announceLastOrder(on, minutes);
    logLine(QStringLiteral("control    lastOrder %1 %2").arg(on).arg(minutes));
    return AdminReply{};
}

// With no arguments the mode is "normal" and the delay 0, so an empty request puts the replies
// back to normal.
AdminReply AdminApi::sendOrderReply(const json::Value &body)
{
    // Has no value until parseMode() fills it in. When that fails the throw comes before the
    // variable is read.
    OrderReplyMode mode;
    if (!OrderReplies::parseMode(QString::fromStdString(text(body, "mode", "normal")), &mode))
        throw BadRequest("\"mode\" must be normal, delay, withhold or error");
    const std::int64_t delay = body.find("delayMs") ? integer(body, "delayMs") : 0;
    // Ten minutes is the longest delay: 600000 passes and 600001 is refused. The check also keeps
    // the cast to int below from losing anything.
    if (delay < 0 || delay > 600000)
        throw BadRequest("\"delayMs\" must be between 0 and 600000");
    m_server.orderReplies().set(mode, int(delay));
    logLine(QStringLiteral("control    sendOrder replies: %1 %2 ms").arg(OrderReplies::modeName(mode)).arg(delay));
    return AdminReply{};
}

AdminReply AdminApi::releaseOrders(const json::Value &)
{
    // Counted before release() lets the orders go, so the reply tells how many were waiting.
    const int held = m_server.orderReplies().heldCount();
    m_server.orderReplies().release();
    logLine(QStringLiteral("control    released %1 held order(s)").arg(held));
    return okWith({{"released", held}});
}

AdminReply AdminApi::silent(const json::Value &body)
{
    m_server.hub().setSilent(truth(body, "on", true));
    // Logs what the hub reports after the change, not what the request asked for.
    logLine(QStringLiteral("control    silent %1").arg(m_server.hub().isSilent()));
    return AdminReply{};
}

AdminReply AdminApi::drop(const json::Value &)
{
    // Taken before dropAll(), which ends the connections being counted.
    const qsizetype count = m_server.hub().connectionIds().size();
    m_server.hub().dropAll();
    logLine(QStringLiteral("control    dropped %1 connection(s)").arg(count));
    return okWith({{"dropped", std::int64_t(count)}});
}

// The mode defaults to "none", so an empty request ends a fault. An unknown name is refused before
// setFault(), and the fault set earlier stays.
AdminReply AdminApi::fault(const json::Value &body)
{
    const auto fault = signalr::HubServer::faultFromName(QString::fromStdString(text(body, "mode", "none")));
    if (!fault)
        throw BadRequest("\"mode\" must be none, noNegotiateAnswer, noUpgradeAnswer, noHandshakeAnswer "
                         "or closeAfterHandshake");
    m_server.hub().setFault(*fault);
    logLine(QStringLiteral("control    fault %1").arg(signalr::HubServer::faultName(*fault)));
    return AdminReply{};
}

// Sends a message of any name, with each element of "args" as one argument: [1, "a"] makes two.
// The contents are not checked, so a test can also send what a real server would not.
AdminReply AdminApi::push(const json::Value &body)
{
    const QString method = QString::fromStdString(text(body, "method"));
    const json::Value &args = member(body, "args");
    // A missing "method" has become an empty text by now and is refused here, whereas a missing
    // "args" was already refused by member().
    if (method.isEmpty() || !args.isArray())
        throw BadRequest("\"method\" must be a text and \"args\" an array");
    const std::string connection = text(body, "connectionId");
    if (connection.empty())
        m_server.hub().sendAll(method, args.toArray());
    else if (!m_server.hub().sendTo(QString::fromStdString(connection), method, args.toArray()))
        return adminError(404, "no connection " + connection);
    logLine(QStringLiteral("control    push %1").arg(method));
    return AdminReply{};
}

// Clients are sent the tables again only after a successful reload; if it fails they get nothing,
// and the reason goes back with status 500.
AdminReply AdminApi::reset(const json::Value &)
{
    QString error;
    if (!m_server.reload(&error))
        return adminError(500, error.toStdString());
    m_server.methods().pushTables();
    logLine(QStringLiteral("control    reset to the loaded restaurant"));
    return AdminReply{};
}

} // namespace tabivo::posdemo

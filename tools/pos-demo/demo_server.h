// The demo POS server: the SignalR hub at /core/vantro with the POS methods on it, the order
// reply policy, the log of what each client invoked, and the control interface on its own
// loopback port. Tests create one in-process (port 0 picks free ports) or run the executable.
#pragma once

#include "hub_port.h"
#include "invocation_log.h"
#include "order_replies.h"
#include "pos_methods.h"
#include "pos_state.h"
#include "state_file.h"

#include <hub_server.h>

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tabivo::posdemo {

class AdminHttp;

inline constexpr const char *hubPath = "/core/vantro";

class DemoServer : public QObject, private HubPort
{
    Q_OBJECT
public:
    explicit DemoServer(RestaurantData data, QObject *parent = nullptr);
    ~DemoServer() override;

    // Listens for the hub on address:port and for control requests on loopback:adminPort.
    bool start(const QHostAddress &address, quint16 port, quint16 adminPort, QString *error);
    quint16 hubPort() const { return m_hub.port(); }
    quint16 adminPort() const;

    signalr::HubServer &hub() { return m_hub; }
    PosState &state() { return m_state; }
    PosMethods &methods() { return m_methods; }
    InvocationLog &invocations() { return m_invocations; }
    OrderReplies &orderReplies() { return m_replies; }

    // Starts over from `data`: orders, tables and marks as in the data; connections stay.
    void reset(RestaurantData data);
    // Where reload() gets a fresh restaurant (the data file, or the generated sets).
    using DataSource = std::function<std::optional<RestaurantData>(QString *error)>;
    void setDataSource(DataSource source) { m_source = std::move(source); }
    bool reload(QString *error);

    // Keeps the state in `path` from now on: takes the state saved there when the file exists,
    // then writes it after every change. False with `error` set when the file is unreadable or
    // not a saved state (it is then left untouched) or cannot be written.
    bool keepStateIn(const QString &path, QString *error);
    // Writes the state file, when one is kept and the state changed since the last write.
    void saveState();

private:
    void sendTo(const QString &connectionId, const QString &method, const json::Array &args) override;
    void sendAll(const QString &method, const json::Array &args) override;

    void registerMethods();
    json::Value run(const QString &connectionId, const QString &method, const json::Array &args);
    QCoro::Task<json::Value> sendOrder(const QString &connectionId, json::Array args);
    static QCoro::Task<json::Value> ready(json::Value result);
    QCoro::Task<json::Value> heldOrder(QString connectionId, json::Array args, OrderReplyMode mode);
    QCoro::Task<json::Value> lostReply(json::Value result);
    void recordFrame(const QString &connectionId, std::string_view record);

    PosState m_state;
    signalr::HubServer m_hub;
    PosMethods m_methods;
    InvocationLog m_invocations;
    OrderReplies m_replies;
    std::unique_ptr<AdminHttp> m_admin;
    DataSource m_source;
    std::unique_ptr<StateFile> m_stateFile;
};

} // namespace tabivo::posdemo

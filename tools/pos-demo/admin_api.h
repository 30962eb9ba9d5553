// The control interface of the demo server, for tests and demonstrations: push messages, menu
// and table changes and last order to every device, settle a table at the counter, lock a table,
// hold or delay order replies, go silent or drop every connection, play a broken server (no
// answer at some step of the connection, or a close right after the handshake), and read what
// each client invoked. Requests and replies are JSON; the transport is AdminHttp.
#pragma once

#include <json_value.h>

#include <QString>

#include <functional>

namespace tabivo::posdemo {

class DemoServer;

struct AdminReply
{
    int status = 200;
    json::Value body = json::Object{{"ok", true}};
};

class AdminApi
{
public:
    explicit AdminApi(DemoServer &server) : m_server(server) {}

    // `path` below /admin, e.g. "/closeTable"; `body` is the parsed request body (null if none).
    AdminReply handle(const QString &verb, const QString &path, const json::Value &body);

    // The routes with one line each, for GET /admin and --help.
    static QString usage();

private:
    AdminReply handleGet(const QString &path);
    AdminReply handlePost(const QString &path, const json::Value &args);
    AdminReply state() const;
    AdminReply clearInvocations(const json::Value &body);
    AdminReply message(const json::Value &body);
    AdminReply menuItemUpdate(const json::Value &body);
    AdminReply updateTable(const json::Value &body);
    AdminReply exclusiveLock(const json::Value &body);
    AdminReply closeTable(const json::Value &body);
    AdminReply lastOrder(const json::Value &body);
    AdminReply sendOrderReply(const json::Value &body);
    AdminReply releaseOrders(const json::Value &body);
    AdminReply silent(const json::Value &body);
    AdminReply drop(const json::Value &body);
    AdminReply fault(const json::Value &body);
    AdminReply push(const json::Value &body);
    AdminReply reset(const json::Value &body);

    DemoServer &m_server;
};

AdminReply adminError(int status, const std::string &message);

} // namespace tabivo::posdemo

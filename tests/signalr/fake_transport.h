// A scripted transport for HubConnection tests: it records what the client sent and lets the
// test deliver server payloads. Deliveries go through the event loop, as a socket's would.
#pragma once

#include <transport.h>

#include <QByteArrayList>
#include <QCoroTask>
#include <QPointer>
#include <QTimer>

#include <memory>

// What the client did with its transport; outlives the transport, which is deleted after close.
struct FakeWire
{
    QByteArray sent;
    bool stopped = false;

    // Records sent so far, each without its separator.
    QByteArrayList records() const
    {
        QByteArrayList list = sent.split('\x1e');
        list.removeLast();
        return list;
    }
};

class FakeTransport : public tabivo::signalr::Transport
{
    Q_OBJECT
public:
    explicit FakeTransport(std::shared_ptr<FakeWire> wire) : wire(std::move(wire)) {}
    void send(const QByteArray &records) override { wire->sent += records; }
    void stop() override
    {
        wire->stopped = true;
        QTimer::singleShot(0, this, [this] { finish({}); });
    }
    bool inherentKeepAlive() const override { return keepsAlive; }
    tabivo::signalr::TransportType type() const override { return tabivo::signalr::TransportType::WebSockets; }

    // The server's side: one transport unit, delivered from the event loop.
    void deliver(const QByteArray &payload)
    {
        QTimer::singleShot(0, this, [this, payload] { emit received(payload); });
    }
    void end(const QString &error) { finish(error); }

    std::shared_ptr<FakeWire> wire;
    bool keepsAlive = false;
};

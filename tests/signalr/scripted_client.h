// A HubConnection wired to a FakeTransport and a manual clock, for protocol tests.
#pragma once

#include "await_task.h"
#include "fake_transport.h"

#include <hub_connection.h>

#include <QPointer>
#include <QTest>

struct ScriptedClient
{
    ScriptedClient()
    {
        client.setConnector(
            [this](const QUrl &,
                   tabivo::signalr::CancelToken) -> QCoro::Task<std::unique_ptr<tabivo::signalr::Transport>> {
                auto fake = std::make_unique<FakeTransport>(wire);
                fake->keepsAlive = keepsAlive;
                transport = fake.get();
                co_return fake;
            });
    }

    // Starts, answers the handshake with `answer` and returns the start's failure (empty on success).
    QString startWith(const QByteArray &answer = QByteArrayLiteral("{}\x1e"))
    {
        auto starting = client.start();
        if (!transport)
            return QStringLiteral("<no transport>");
        transport->deliver(answer);
        try {
            awaitTask(std::move(starting), 5000);
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    // Delivers one payload and lets the event loop hand it over.
    void deliver(const QByteArray &payload)
    {
        transport->deliver(payload);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }

    QByteArrayList sentRecords() const { return wire->records(); }

    std::shared_ptr<tabivo::signalr::ManualTimerSource> timers = std::make_shared<tabivo::signalr::ManualTimerSource>();
    tabivo::signalr::HubConnection client{QUrl(QStringLiteral("http://fake/hub")), timers};
    QPointer<FakeTransport> transport;
    std::shared_ptr<FakeWire> wire = std::make_shared<FakeWire>();
    bool keepsAlive = false;
};

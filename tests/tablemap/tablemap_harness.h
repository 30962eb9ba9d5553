// A store fed with a small floor (tables and orders as the hub delivers them), the table flows'
// clock in the test's hands, a recorder of the requests they send, and a record of what they
// asked and where they went, with the answers a test scripts.
#pragma once

#include "console_capture.h"
#include "event_loop_drain.h"
#include "table_tap_handler.h"
#include "tablemap_environment.h"
#include "vantro15store.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace tablemaptest {

using namespace std::chrono_literals;
using tabivo::signalr::ManualTimerSource;

// What the flows asked the POS server for, as "method(arguments)".
class RecordingRequests final : public tabivo::tablemap::TableRequests
{
public:
    QStringList calls;
    QCoro::Task<void> currentTableOrders(Vantro15Store &store, qint64 tableId) override
    {
        calls << QStringLiteral("getCurrentTableOrder(%1)").arg(tableId);
        // What the store's request does here before it sends.
        store.clearTable();
        store.setSelectTableId(tableId);
        co_return;
    }
    QCoro::Task<void> currentOrder(Vantro15Store &store, qint64 orderId) override
    {
        calls << QStringLiteral("getCurrentOrder(%1)").arg(orderId);
        store.clearTable();
        co_return;
    }
    void openTable(Vantro15Store &, qint64 tableId) override { calls << QStringLiteral("openTable(%1)").arg(tableId); }
    void moveTable(Vantro15Store &, qint64 from, qint64 to) override
    {
        calls << QStringLiteral("moveTable(%1,%2)").arg(from).arg(to);
    }
    void callStaff(Vantro15Store &, qint64 tableId, bool on, int callType) override
    {
        calls << QStringLiteral("callStaff(%1,%2,%3)").arg(tableId).arg(on ? "true" : "false").arg(callType);
    }
    void getTables(Vantro15Store &, bool flag) override
    {
        calls << QStringLiteral("getTables(%1)").arg(flag ? "true" : "false");
    }
    void banItemGroup(Vantro15Store &, qint64 tableId, bool ban) override
    {
        calls << QStringLiteral("banItemGroup(%1,%2)").arg(tableId).arg(ban ? "true" : "false");
    }
};

struct Question
{
    int ask;
    QString kind;
    QString title;
    QString text;
    qint64 atMs;
};

struct Navigation
{
    QString route;
    qint64 atMs;
};

// A table record as the hub sends it; `extra` adds members ("\"callStaff\":true").
inline std::string table(qint64 id, qint64 group, qint64 position, int status, const std::string &extra = {})
{
    return "{\"tableMasterId\":" + std::to_string(id) + ",\"tableGroupId\":" + std::to_string(group) + ",\"name\":\"T"
        + std::to_string(id) + "\",\"position\":" + std::to_string(position) + ",\"status\":" + std::to_string(status)
        + (extra.empty() ? "" : "," + extra) + "}";
}

class Harness
{
public:
    Harness()
        : store(std::make_unique<Vantro15Store>(m_dir.filePath(QStringLiteral("tabivo.json")))),
          clock(std::make_shared<ManualTimerSource>()),
          requests(std::make_shared<RecordingRequests>())
    {
        tabivo::tablemap::setFlowClock(clock);
        tabivo::tablemap::setFlowRequests(requests);
        flow.setStore(store.get());
        QObject::connect(&flow, &tabivo::tablemap::ScreenAsker::questionAsked, &flow,
                         [this](int ask, const QString &kind, const QString &title, const QString &text) {
                             questions.append({ask, kind, title, text, qint64(clock->now().count())});
                             if (answerWith)
                                 answerWith(ask, kind);
                         });
        QObject::connect(&flow, &tabivo::tablemap::ScreenAsker::navigateRequested, &flow, [this](const QString &route) {
            navigations.append({route, qint64(clock->now().count())});
        });
    }
    ~Harness()
    {
        tabivo::tablemap::setFlowClock(nullptr);
        tabivo::tablemap::setFlowRequests(nullptr);
        // The store goes first, then the waits its start left behind run to their end; so do the
        // flows' sleeps the test never moved the clock past (each wakes, sees no store, and ends).
        store.reset();
        for (int round = 0; round < 1000 && clock->nextDue(); ++round)
            clock->advance(std::max(0ms, *clock->nextDue() - clock->now()));
        testsupport::drainEventLoop();
    }

    // Hands JSON text to a store handler as the hub would.
    void push(void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const std::string &args)
    {
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        if (parser.parse(args).get(root) != simdjson::SUCCESS)
            qFatal("bad JSON in test: %s", args.c_str());
        (store.get()->*handler)(root.get_array().value());
    }
    void tables(const std::vector<std::string> &records)
    {
        std::string list;
        for (const auto &record : records)
            list += (list.empty() ? "" : ",") + record;
        push(&Vantro15Store::listen_getTables, "[[" + list + "]]");
    }
    void orders(const std::string &masters, const std::string &entries = "[]")
    {
        push(&Vantro15Store::listen_getCurrentOrders, "[" + masters + "," + entries + "]");
    }
    // Lets queued resumptions run, then moves the clock on in 50 ms steps.
    void advance(std::chrono::milliseconds by)
    {
        settle();
        for (auto passed = 0ms; passed < by; passed += 50ms) {
            clock->advance(std::min(50ms, by - passed));
            settle();
        }
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    testsupport::ConsoleCapture console;
    QTemporaryDir m_dir;
    std::unique_ptr<Vantro15Store> store;
    std::shared_ptr<ManualTimerSource> clock;
    std::shared_ptr<RecordingRequests> requests;
    tabivo::tablemap::TableTapHandler flow;
    // Called for every question; leave empty to answer later with flow.answer().
    std::function<void(int ask, const QString &kind)> answerWith;
    QList<Question> questions;
    QList<Navigation> navigations;
};

} // namespace tablemaptest

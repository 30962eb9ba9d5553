// The table flows over a store fed with a small floor (tables and orders as the hub delivers
// them): the flows' clock in the test's hands, a recorder of the requests they send, and a record
// of what they asked and where they went, with the answers a test scripts.
#pragma once

#include "store_harness.h"
#include "table_tap_handler.h"
#include "tablemap_environment.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace tablemaptest {

using namespace std::chrono_literals;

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

// The common store harness with the table flows wired to it: their sleeps on `clock`, their
// requests to `requests`, and their questions and navigations recorded with the time they came.
class Harness : public testsupport::StoreHarness
{
public:
    Harness()
        : StoreHarness(testsupport::StoreOptions{QByteArray(), testsupport::HubClock::Real, false, false, false}),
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
        // The store goes first; then the flows' sleeps the test never moved the clock past run
        // out (each wakes, sees no store, and ends) before the common harness drains the loop.
        store.reset();
        for (int round = 0; round < 1000 && clock->nextDue(); ++round)
            clock->advance(std::max(0ms, *clock->nextDue() - clock->now()));
    }
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    void tables(const std::vector<std::string> &records)
    {
        std::string list;
        for (const auto &record : records)
            list += (list.empty() ? "" : ",") + record;
        push("getTables", "[[" + list + "]]");
    }
    void orders(const std::string &masters, const std::string &entries = "[]")
    {
        push("orderList", "[" + masters + "," + entries + "]");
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

    std::shared_ptr<RecordingRequests> requests;
    tabivo::tablemap::TableTapHandler flow;
    // Called for every question; leave empty to answer later with flow.answer().
    std::function<void(int ask, const QString &kind)> answerWith;
    QList<Question> questions;
    QList<Navigation> navigations;
};

} // namespace tablemaptest

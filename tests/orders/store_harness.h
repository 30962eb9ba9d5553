// A store for order tests: its own preferences file, its console captured, and the hub link's
// clock held still, so a request made without a server never starts a real restart wait.
#pragma once

#include "console.h"
#include "order_fixtures.h"
#include "vantro15store.h"

#include <timer_source.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace fixtures {

struct ConsoleCapture
{
    QStringList lines;
    ConsoleCapture() { tabivo::setConsoleSink([this](const QString &line) { lines << line; }); }
    ~ConsoleCapture() { tabivo::setConsoleSink(nullptr); }
    int count(const QString &prefix) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); }));
    }
};

class StoreHarness
{
public:
    // `members`: JSON members of the preferences file, e.g. "\"appType\":0,\"kioskTable\":5".
    explicit StoreHarness(const QByteArray &members = QByteArray())
    {
        const QString path = m_dir.filePath(QStringLiteral("tabivo.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("{" + members + "}");
        file.close();
        store = std::make_unique<Vantro15Store>(path);
        store->setHubTimerSource(clock);
        store->getOptions();
        store->getAppType();
    }

    // Delivers a push to a handler exactly as the hub does: JSON arguments, one store action.
    template<typename Handler>
    void push(Handler handler, const std::string &arguments)
    {
        Json json(arguments);
        (store.get()->*handler)(json.array());
    }

    ConsoleCapture console;
    QTemporaryDir m_dir;
    std::shared_ptr<tabivo::signalr::ManualTimerSource> clock = std::make_shared<tabivo::signalr::ManualTimerSource>();
    std::unique_ptr<Vantro15Store> store;
};

} // namespace fixtures

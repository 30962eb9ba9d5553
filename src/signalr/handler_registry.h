// The client's handlers by method name, matched without regard to case.
#pragma once

#include <json_dom.h>
#include <json_value.h>

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tabivo::signalr {

class HandlerRegistry
{
public:
    using Handler = std::function<void(const json::DomArray &args)>;
    using ResultHandler = std::function<std::optional<json::Value>(const json::DomArray &args)>;

    // Exactly one of the two is set.
    struct Entry
    {
        Handler handler;
        ResultHandler resultHandler;
    };

    void add(const QString &method, Entry entry) { m_entries[method.toLower()].push_back(std::move(entry)); }
    void remove(const QString &method) { m_entries.remove(method.toLower()); }
    void clear() { m_entries.clear(); }
    // A copy, so handlers may change the registry while they run.
    std::vector<Entry> find(const QString &method) const { return m_entries.value(method.toLower()); }

private:
    QHash<QString, std::vector<Entry>> m_entries;
};

} // namespace tabivo::signalr

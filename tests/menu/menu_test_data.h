// A store fed with the screens' fixture menu, as the hub would send it.
#pragma once

#include "vantro15store.h"

#include <QTemporaryDir>

#include <memory>

namespace menutest {

struct MenuStore
{
    QTemporaryDir dir;
    std::unique_ptr<Vantro15Store> store;
    MenuStore();
    // Sends a JSON text of hub arguments to one handler.
    void push(void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QByteArray &json);
    void pushFile(void (Vantro15Store::*handler)(const tabivo::json::DomArray &), const QString &file);
    // The item records of the fixture, to change and push again.
    QByteArray itemsJson() const;
};

} // namespace menutest

// A store fed with the screens' fixture menu, as the hub would send it.
#pragma once

#include "store_harness.h"

namespace menutest {

struct MenuStore : testsupport::StoreHarness
{
    MenuStore();
    // Sends a fixture file of the message's arguments, named by its wire name.
    void pushFile(std::string_view method, const QString &file);
    // The item records of the fixture, to change and push again.
    QByteArray itemsJson() const;
};

} // namespace menutest

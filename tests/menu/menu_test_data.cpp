#include "menu_test_data.h"

#include "fixture_file.h"
#include "hub_push.h"

namespace menutest {

namespace {

QByteArray menuFile(const QString &file)
{
    return testsupport::readFixture(QStringLiteral("menu/") + file);
}

} // namespace

// The menu screens start no link and read no options here: the store keeps real time.
MenuStore::MenuStore()
    : StoreHarness(testsupport::StoreOptions{QByteArray(), testsupport::HubClock::Real, false, false, false})
{
    pushFile("groupItemList", QStringLiteral("menu_groups.json"));
    pushFile("menuItemList", QStringLiteral("menu_items.json"));
    pushFile("menuModifierList", QStringLiteral("modifiers.json"));
    pushFile("requiredModifierList", QStringLiteral("required_modifiers.json"));
}

void MenuStore::pushFile(std::string_view method, const QString &file)
{
    testsupport::pushOrStop(*store, method, menuFile(file));
}

QByteArray MenuStore::itemsJson() const
{
    return menuFile(QStringLiteral("menu_items.json"));
}

} // namespace menutest

#include "menu_test_data.h"

#include <QFile>

namespace menutest {

namespace {

QByteArray menuFile(const QString &file)
{
    QFile f(QStringLiteral(MENU_FIXTURE_DIR "/") + file);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(file));
    return f.readAll();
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

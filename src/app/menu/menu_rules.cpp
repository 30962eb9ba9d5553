/*
 * Answers QML's layout and price questions by passing them to free functions of the same names,
 * adding what the store knows: the app type that decides POS mode and the selected group for the
 * picture tag. Nothing is cached, so each call reads the store afresh. The registration at the end
 * shares one rules object and one cart, while pictures are built per engine.
 */
#include "menu_rules.h"

#include "menu_cart.h"
#include "menu_display.h"
#include "menu_item_view.h"
#include "menu_items_model.h"
#include "menu_pictures.h"
#include "modifier_flow.h"
#include "screen_rules.h"
#include "vantro15store.h"

#include <QQmlEngine>

#include <algorithm>

namespace tabivo::menu {

MenuRules::MenuRules(Vantro15Store &store, QObject *parent) : QObject(parent), m_store(store) {}

bool MenuRules::posMode(double width, double height) const
{
    return isPOSmode(m_store.appType(), width, height);
}

int MenuRules::pictureColumns(double width, double height) const
{
    // The qualifier is needed: a bare call would find this member first and recurse.
    return menu::pictureColumns(width, height);
}

double MenuRules::pictureTileRatio(double width, double height) const
{
    // The shorter side counts, so 1280x800 and 800x1280 both pass 800.
    return menu::pictureTileRatio(std::min(width, height), posMode(width, height));
}

double MenuRules::staffTileRatio(double width, double height) const
{
    return menu::staffTileRatio(std::min(width, height), posMode(width, height));
}

QString MenuRules::priceText(double price) const
{
    return menu::priceText(price);
}

qint64 MenuRules::pictureTag(qint64 itemId) const
{
    const auto &group = m_store.isBestSellerMenu() ? m_store.selectBestGroupId() : m_store.selectMenuGroupId();
    // With no group selected the tag is built with group 0.
    return menu::pictureTag(itemId, group.value_or(0));
}

void registerMenuTypes(const char *uri, Vantro15Store *store, QObject *owner)
{
    qmlRegisterType<MenuItemsModel>(uri, 1, 0, "MenuItemsModel");
    qmlRegisterType<MenuItemView>(uri, 1, 0, "MenuItemView");
    qmlRegisterType<ModifierFlow>(uri, 1, 0, "ModifierFlow");
    qmlRegisterSingletonInstance(uri, 1, 0, "MenuRules", new MenuRules(*store, owner));
    qmlRegisterSingletonInstance(uri, 1, 0, "MenuCart", new MenuCart(*store, owner));
    // One picture feed per engine, which owns its provider.
    qmlRegisterSingletonType<MenuPictures>(uri, 1, 0, "MenuPictures", [store](QQmlEngine *engine, QJSEngine *) {
        // Runs when an engine first asks for the singleton, so the store must still be alive then.
        auto *pictures = new MenuPictures(*store);
        engine->addImageProvider(QStringLiteral("menu"), pictures->createProvider());
        return pictures;
    });
}

} // namespace tabivo::menu

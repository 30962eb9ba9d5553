// Small builders for order tests: records from JSON text (as the hub delivers them) and lines.
#pragma once

#include "json_dom.h"
#include "menu_item.h"
#include "menu_modifier.h"
#include "order_entry.h"
#include "order_master.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace fixtures {

// Parses JSON text into a DOM element that lives as long as the returned holder.
struct Json
{
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    explicit Json(const std::string &text)
    {
        if (parser.parse(text).get(root) != simdjson::SUCCESS)
            throw std::runtime_error("bad fixture JSON: " + text);
    }
    tabivo::json::DomArray array() const { return root.get_array().value(); }
};

inline tabivo::MenuItem item(qint64 id, double price, const char *name = "Item")
{
    tabivo::MenuItem item;
    item.mMenuItemID = id;
    item.mName = QString::fromUtf8(name);
    item.mPrice = price;
    return item;
}

inline tabivo::MenuModifier modifier(qint64 id, const char *name, double price = 0.0, const char *name1 = nullptr)
{
    tabivo::MenuModifier m;
    m.mMenuModifierID = id;
    m.mName = QString::fromUtf8(name);
    m.mPrice = price;
    if (name1)
        m.mName1 = QString::fromUtf8(name1);
    return m;
}

// A cart line of `itemId` with the given slots (id, name, cost) from slot 1 on.
struct Slot
{
    qint64 id;
    const char *name;
    double cost;
    const char *name1 = nullptr;
};
tabivo::OrderEntry line(qint64 itemId, double quantity, std::initializer_list<Slot> modifiers = {});

// The cart as short text, one line each: "item xquantity [id:name,...]", with ":cost" after each
// modifier's name when `withCosts`.
QStringList describeCart(const QList<tabivo::OrderEntry> &cart, bool withCosts = false);

} // namespace fixtures

// The rows of the cart view: the lines the POS server holds, then the cart, each with what its
// delegate shows. Plain values, built from the store, so the rules are tested without a screen.
#pragma once

#include "order_entry.h"

#include <QList>
#include <QString>
#include <QVariantList>

class Vantro15Store;

namespace tabivo::cart {

struct CartRow
{
    QString title;
    QString subtitle;
    bool sent = false; // the POS server holds a line with this line's id
    bool isVoid = false;
    QString leadingIcon; // "arrow_drop_down_circle" with modifiers, else "drag_handle"
    int cartPosition = -1; // position in the cart; -1 for a sent line
    qint64 menuItemId = 0;
    QString description; // for a screen reader
    // One map per modifier row in slot order: name, priceText ("" for no cost), isNote.
    QVariantList modifiers;

    bool operator==(const CartRow &other) const = default;
};

// What one row is drawn from (with the store's language and menu modifiers): a row whose source
// has not changed need not be worked out again.
struct CartRowSource
{
    OrderEntry line;
    bool sent = false;
    int cartPosition = -1;

    bool operator==(const CartRowSource &other) const = default;
};

QList<CartRowSource> cartRowSources(const Vantro15Store &store);
CartRow buildCartRow(const Vantro15Store &store, const CartRowSource &source);
QList<CartRow> buildCartRows(const Vantro15Store &store);

} // namespace tabivo::cart

/*
 * Turns the store's lines into rows in two stages. `cartRowSources` settles the order, the sent
 * state and the cart position, and `buildCartRow` then works out the texts and modifiers of one
 * row. A caller can compare sources and skip the costlier second stage for rows that did not
 * change.
 */
#include "cart_rows.h"

#include "bind_modifiers.h"
#include "cart_text.h"
#include "is_modifier_item.h"
#include "vantro15store.h"

#include <QSet>

namespace tabivo::cart {

namespace {

// Fills `spoken` in the same pass and order as the returned rows. When no modifiers can be bound,
// both stay empty.
QVariantList modifierRows(const Vantro15Store &store, const OrderEntry &line, QStringList &spoken)
{
    QVariantList rows;
    const auto modifiers = util::bindModifiers(store, line);
    if (!modifiers)
        return rows;
    for (const MenuModifier &modifier : *modifiers) {
        // Id -1 marks a note. A modifier "Extra cheese" priced 2 shows "$2.0" and is spoken as
        // "with Extra cheese $2.0"; a note "no salt" without a price is spoken as "note no salt".
        const bool isNote = modifier.mMenuModifierID == -1;
        const QString price = modifier.mPrice ? QStringLiteral("$") + priceText(*modifier.mPrice) : QString();
        rows << QVariantMap{{QStringLiteral("name"), modifier.mName},
                            {QStringLiteral("priceText"), price},
                            {QStringLiteral("isNote"), isNote}};
        spoken << (isNote ? QStringLiteral("note ") : QStringLiteral("with ")) + modifier.mName
                + (price.isEmpty() ? QString() : QLatin1Char(' ') + price);
    }
    return rows;
}

CartRow rowOf(const Vantro15Store &store, const OrderEntry &line, bool sent, int cartPosition)
{
    CartRow row;
    row.title = lineTitle(line, store.languageType());
    row.subtitle = lineSubtitle(line);
    row.sent = sent;
    row.isVoid = line.mIsVoid.value_or(false);
    row.leadingIcon = util::isModifierItem(line).name;
    row.cartPosition = sent ? -1 : cartPosition;
    row.menuItemId = line.mMenuItemID.value_or(0);
    QStringList spoken;
    // Must run before the description is built, since it fills the `spoken` list that the
    // description reads.
    row.modifiers = modifierRows(store, line, spoken);
    row.description = lineDescription(row.title, line, sent, spoken);
    return row;
}

} // namespace

QList<CartRowSource> cartRowSources(const Vantro15Store &store)
{
    // Lines without an id are left out, and `isSent` also requires one, so a cart line without an
    // id is not taken for a sent line.
    QSet<qint64> sentIds;
    for (const OrderEntry &line : store.currentOrderEntries())
        if (line.mOrderEntryID)
            sentIds.insert(*line.mOrderEntryID);
    const auto isSent = [&](const OrderEntry &line) {
        return line.mOrderEntryID && sentIds.contains(*line.mOrderEntryID);
    };
    QList<CartRowSource> sources;
    sources.reserve(store.currentOrderEntries().size() + store.newOrderEntries().size());
    // A line the POS server holds is always a sent line, whatever its id.
    for (const OrderEntry &line : store.currentOrderEntries())
        sources << CartRowSource{line, true, -1};
    const QList<OrderEntry> &cart = store.newOrderEntries();
    // The index counts sent lines too, so that the other rows keep their true place in the store's
    // cart. If the second of three cart lines is already held by the server, the positions are 0,
    // -1 and 2.
    for (int i = 0; i < cart.size(); ++i) {
        const bool sent = isSent(cart[i]);
        sources << CartRowSource{cart[i], sent, sent ? -1 : i};
    }
    return sources;
}

CartRow buildCartRow(const Vantro15Store &store, const CartRowSource &source)
{
    return rowOf(store, source.line, source.sent, source.cartPosition);
}

QList<CartRow> buildCartRows(const Vantro15Store &store)
{
    QList<CartRow> rows;
    for (const CartRowSource &source : cartRowSources(store))
        rows << buildCartRow(store, source);
    return rows;
}

} // namespace tabivo::cart

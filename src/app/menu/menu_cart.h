// The add-to-cart step that every menu view starts (`buttonAddToCartEvent`): an item with
// required modifiers goes through the modifier dialog; any other goes straight into the cart with
// an empty working set of modifiers. Exposed to QML as `MenuCart`.
#pragma once

#include <QObject>

class Vantro15Store;

namespace tabivo::menu {

class MenuCart : public QObject
{
    Q_OBJECT
public:
    explicit MenuCart(Vantro15Store &store, QObject *parent = nullptr);

    // True when the item has records in `menuRequiredModifiers`: the modifier dialog must open.
    Q_INVOKABLE bool needsModifiers(qint64 itemId) const;
    // Out-of-stock items open no item details; an unknown item counts as out of stock.
    Q_INVOKABLE bool isOutOfStock(qint64 itemId) const;
    // `qty` of the item with no modifiers; the working set is emptied before and after.
    Q_INVOKABLE bool addDirect(qint64 itemId, double qty);

private:
    Vantro15Store &m_store;
};

} // namespace tabivo::menu

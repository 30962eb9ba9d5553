/*
 * Gives the store to the cart's QML types and registers them in one module. The default store has
 * to be set before QML creates an instance, because the constructors that take only a parent read
 * it at that moment and do not look again.
 */
#include "cart_registration.h"

#include "cart_actions.h"
#include "cart_rows_model.h"
#include "cart_text.h"
#include "modifier_filter_model.h"
#include "order_items.h"
#include "served_table.h"

#include <QCoroQml>
#include <QQmlEngine>

namespace tabivo::cart {

QString CartFormat::priceText(double value) const
{
    return tabivo::cart::priceText(value);
}

void registerCartTypes(Vantro15Store *store, QObject *owner)
{
    static const char uri[] = "Tabivo.Core";
    // The screens wait on the store's tasks with `.then()`.
    QCoro::Qml::registerTypes();
    CartRowsModel::setDefaultStore(store);
    ModifierFilterModel::setDefaultStore(store);
    OrderItems::setDefaultStore(store);
    ServedTable::setDefaultStore(store);
    qmlRegisterType<ServedTable>(uri, 1, 0, "ServedTable");
    qmlRegisterType<OrderItems>(uri, 1, 0, "OrderItems");
    qmlRegisterType<CartRowsModel>(uri, 1, 0, "CartRowsModel");
    qmlRegisterType<ModifierFilterModel>(uri, 1, 0, "ModifierFilterModel");
    // The store is dereferenced here, so it must not be null. `owner` becomes the parent of both
    // singletons and must outlive their use by the QML engine.
    qmlRegisterSingletonInstance(uri, 1, 0, "CartActions", new CartActions(*store, owner));
    qmlRegisterSingletonInstance(uri, 1, 0, "CartFormat", new CartFormat(owner));
}

} // namespace tabivo::cart

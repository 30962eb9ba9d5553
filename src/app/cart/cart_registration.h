// The cart screen's C++ side as QML sees it (module Tabivo.Core): `CartRowsModel` and
// `ModifierFilterModel` (made by QML, over the store of the process), the `CartActions` and
// `CartFormat` singletons.
#pragma once

#include <QObject>
#include <QString>

class Vantro15Store;

namespace tabivo::cart {

// Texts the cart's QML builds from numbers.
class CartFormat : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QString priceText(double value) const;
};

void registerCartTypes(Vantro15Store *store, QObject *owner);

} // namespace tabivo::cart

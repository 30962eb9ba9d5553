// The first half of every view object's `setStore`: QML hands the store over as a QObject, and
// a view that changes store must stop hearing the old one.
#pragma once

#include "vantro15store.h"

#include <QObject>
#include <QPointer>

namespace tabivo {

// Points `held` at `store` (null unless it is the store) and drops every connection from the old
// store to `receiver`. False when it already held that store: nothing to do then.
inline bool rebindStore(QObject *receiver, QPointer<Vantro15Store> &held, QObject *store)
{
    auto *typed = qobject_cast<Vantro15Store *>(store);
    if (typed == held)
        return false;
    if (held)
        QObject::disconnect(held, nullptr, receiver, nullptr);
    held = typed;
    return true;
}

} // namespace tabivo

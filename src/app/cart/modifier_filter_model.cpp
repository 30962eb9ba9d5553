/*
 * Filters the store's modifier model by a text in the name and tells QML when the number of rows
 * may have changed. An instance made before a default store is set has no source model and stays
 * empty.
 */
#include "modifier_filter_model.h"

#include "vantro15store.h"

namespace tabivo::cart {

namespace {
Vantro15Store *defaultStore = nullptr;
}

void ModifierFilterModel::setDefaultStore(Vantro15Store *store)
{
    defaultStore = store;
}

ModifierFilterModel::ModifierFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    if (defaultStore)
        follow(*defaultStore);
}

ModifierFilterModel::ModifierFilterModel(Vantro15Store &store, QObject *parent) : QSortFilterProxyModel(parent)
{
    follow(store);
}

void ModifierFilterModel::follow(Vantro15Store &store)
{
    QAbstractItemModel *source = store.menuModifiersModel();
    // Found before the source is attached, because the filter reads this role as soon as rows are
    // mapped.
    m_nameRole = source->roleNames().key("mName", -1);
    setSourceModel(source);
    // These are the proxy's own signals, so the count follows the rows that pass the filter, not
    // those of the source.
    connect(this, &QAbstractItemModel::rowsInserted, this, &ModifierFilterModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ModifierFilterModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ModifierFilterModel::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ModifierFilterModel::countChanged);
}

void ModifierFilterModel::setPrefix(const QString &prefix)
{
    if (prefix == m_prefix)
        return;
    // Stored before the filter is invalidated, since that runs `filterAcceptsRow` again with this
    // value.
    m_prefix = prefix;
    invalidateFilter();
    emit prefixChanged();
    emit countChanged();
}

bool ModifierFilterModel::shows(const QString &name, const QString &prefix)
{
    // The text may stand anywhere in the name: "cheese" shows "Extra cheese" but not "Cheese dip".
    return prefix.isEmpty() || prefix == QLatin1String("All") || name.contains(prefix, Qt::CaseSensitive);
}

bool ModifierFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    return shows(row.data(m_nameRole).toString(), m_prefix);
}

} // namespace tabivo::cart

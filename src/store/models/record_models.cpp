// The store's records as QML sees them: field maps for single records, list models for lists.
#include "record_list_model.h"
#include "record_variant.h"
#include "vantro15store.h"

using tabivo::models::RecordListModel;

// Made on first use, owned by the store, refreshed after every action that changed the list.
template<typename Record>
QAbstractItemModel *Vantro15Store::recordModel(QObject *&model, const QList<Record> &list,
                                               void (Vantro15Store::*changed)())
{
    // The model pointer is the store's own field, passed by reference, so the model made here is
    // found again on the next call.
    if (!model) {
        // The source refers to the list and does not copy it, so the list passed in must be a
        // field that lives as long as the model, not a temporary.
        auto *listModel = new RecordListModel<Record>([&list]() -> const QList<Record> & { return list; }, this);
        // The rows are a copy inside the model. A change to the list shows up only once its signal
        // is emitted.
        connect(this, changed, listModel, &RecordListModel<Record>::refresh);
        model = listModel;
    }
    // The field is typed QObject, but only this function's models are put in it, which is what
    // makes the cast valid.
    return static_cast<QAbstractItemModel *>(model);
}

QVariantMap Vantro15Store::qml_staff() const
{
    // The map is a snapshot: later changes to m_staff do not reach one already handed out.
    return tabivo::models::recordToVariantMap(m_staff);
}

QVariantMap Vantro15Store::qml_selectedEntry() const
{
    return tabivo::models::recordToVariantMap(m_selectedEntry);
}

QVariant Vantro15Store::qml_currentOrderMaster() const
{
    // With no current order this gives an invalid variant, which QML sees as undefined, not an
    // empty map.
    return tabivo::models::recordToVariant(m_currentOrderMaster);
}

// The name is pasted into four others: orderMasters gives orderMastersModel(),
// m_orderMastersModel, m_orderMasters and orderMastersChanged. All of them must exist in the store
// for a field to be listed below.
#define TABIVO_RECORD_MODEL(field)                                                       \
    QAbstractItemModel *Vantro15Store::field##Model()                                    \
    {                                                                                    \
        return recordModel(m_##field##Model, m_##field, &Vantro15Store::field##Changed); \
    }

TABIVO_RECORD_MODEL(orderMasters)
TABIVO_RECORD_MODEL(orderEntries)
TABIVO_RECORD_MODEL(kitchenOrders)
TABIVO_RECORD_MODEL(kitchenOrderDetails)
TABIVO_RECORD_MODEL(currentOrderEntries)
TABIVO_RECORD_MODEL(newOrderEntries)
TABIVO_RECORD_MODEL(menuModifiers)
TABIVO_RECORD_MODEL(menuRequiredModifiers)
TABIVO_RECORD_MODEL(selected_Modifiers)
TABIVO_RECORD_MODEL(menuGroups)
TABIVO_RECORD_MODEL(menuItems)
TABIVO_RECORD_MODEL(menuItemsGroupby)
TABIVO_RECORD_MODEL(tableGroups)
TABIVO_RECORD_MODEL(tableMasters)
TABIVO_RECORD_MODEL(bestSellerGroup)
TABIVO_RECORD_MODEL(bestSeller)
TABIVO_RECORD_MODEL(employeeList)

/*
 * Edits the delivery service marks in the current order's tag. A tap computes the new text from
 * the store's tag and the dialog's field, writes it to the store and hands the same text back for
 * the field.
 */
#include "table_tag_editor.h"

#include "store_binding.h"
#include "vantro15store.h"

namespace tabivo::tablemap {

QString tagAfterService(const QString &tag, const QString &field, const QString &service)
{
    QString mark = QLatin1Char('#') + service + QLatin1Char(' ');
    if (tag.isEmpty())
        return mark;
    QString kept = tag;
    for (const QString &named : kDeliveryServices) {
        if (!field.contains(named))
            continue;
        // The mark goes before the bare name, or a lone "#" would stay behind. With "#EASI " as
        // tag and field, a tap on Menulog leaves " " and yields " #Menulog ".
        kept.remove(QLatin1Char('#') + named);
        kept.remove(named);
    }
    return kept + mark;
}

QObject *TableTagEditor::store() const
{
    return m_store.data();
}

void TableTagEditor::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store)
        connect(m_store, &Vantro15Store::currentOrderMasterChanged, this, &TableTagEditor::tagChanged);
    emit storeChanged();
    emit tagChanged();
}

QString TableTagEditor::tag() const
{
    return m_store && m_store->currentOrderMaster() ? m_store->currentOrderMaster()->mTableTag : QString();
}

QString TableTagEditor::pressService(const QString &field, const QString &service)
{
    QString next = tagAfterService(tag(), field, service);
    setTag(next);
    return next;
}

void TableTagEditor::setTag(const QString &text)
{
    if (m_store)
        m_store->setCurrentTableTag(text);
}

} // namespace tabivo::tablemap

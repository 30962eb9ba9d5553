// Modifiers and notes of cart lines: the line edit dialog adds and removes them, and reads the
// edited line's modifiers back as its working set.
#include "cart_rules.h"
#include "store_action.h"

using tabivo::OrderEntry;

void Vantro15Store::setSelectedEntry(const OrderEntry &entry)
{
    StoreAction action(*this);
    assign(m_selectedEntry, entry, &Vantro15Store::selectedEntryChanged);
}

void Vantro15Store::addModifierToEntry(const OrderEntry &entry, const QString &name, std::optional<double> cost,
                                       qint64 noteId)
{
    StoreAction action(*this);
    const qsizetype position = m_newOrderEntries.indexOf(entry);
    if (position < 0)
        return;
    OrderEntry edited = m_newOrderEntries.takeAt(position);
    tabivo::cart::addModifierSlot(edited, name, cost, noteId);
    updateEntryByModifier(edited, int(position));
}

void Vantro15Store::removeModifierFromEntry(const OrderEntry &entry, int index)
{
    StoreAction action(*this);
    const qsizetype position = m_newOrderEntries.indexOf(entry);
    if (position < 0)
        return;
    OrderEntry edited = m_newOrderEntries.takeAt(position);
    tabivo::cart::removeModifierSlot(edited, index);
    updateEntryByModifier(edited, int(position));
}

void Vantro15Store::updateEntryByModifier(const OrderEntry &edited, int position)
{
    StoreAction action(*this);
    OrderEntry line = tabivo::cart::rebuilt(edited);
    // A line whose item left the menu keeps the amounts it had.
    if (const tabivo::MenuItem *item = menuItemOf(line.mMenuItemID))
        getTotalAmountTax(*item, line);
    m_newOrderEntries.insert(std::clamp<qsizetype>(position, 0, m_newOrderEntries.size()), line);
    cartChanged();
    getModifierList(line);
    setSelectedEntry(line);
}

void Vantro15Store::getModifierList(const OrderEntry &entry)
{
    StoreAction action(*this);
    m_selected_Modifiers = tabivo::cart::modifierListOf(entry);
    notify(&Vantro15Store::selected_ModifiersChanged);
}

void Vantro15Store::setSelectedModfierPrefix(const QString &prefix)
{
    StoreAction action(*this);
    assign(m_selected_modifierPrefix, prefix, &Vantro15Store::selected_modifierPrefixChanged);
    // The modifier lists redraw with the new filter.
    notify(&Vantro15Store::menuModifiersChanged);
}

void Vantro15Store::setSelected_Modifiers(const QList<tabivo::MenuModifier> &modifiers)
{
    StoreAction action(*this);
    m_selected_Modifiers = modifiers;
    notify(&Vantro15Store::selected_ModifiersChanged);
}

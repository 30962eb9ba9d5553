/*
 * Presents the store's printer settings as a fixed list of rows. It holds no state: rows are read
 * from the store, `setOn` writes there, and the store's change signals refresh the rows.
 */
#include "printer_switches.h"

#include "util.h"
#include "vantro15store.h"

namespace tabivo {

PrinterSwitches::PrinterSwitches(Vantro15Store &store, QObject *parent) : QAbstractListModel(parent), m_store(store)
{
    connect(&m_store, &Vantro15Store::printNamesChanged, this, [this] { refresh(TitleRole); });
    connect(&m_store, &Vantro15Store::printListChanged, this, [this] { refresh(OnRole); });
}

int PrinterSwitches::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kPrinters;
}

QVariant PrinterSwitches::data(const QModelIndex &index, int role) const
{
    const int i = index.row();
    if (!index.isValid() || i >= kPrinters)
        return {};
    // `value` gives an empty title when there are fewer names than switches.
    if (role == TitleRole)
        return m_store.printNames().value(i);
    // The size check comes first because `at` must not be called past the end.
    if (role == OnRole)
        return i < m_store.printList().size() && util::toBoolean(m_store.printList().at(i));
    return {};
}

QHash<int, QByteArray> PrinterSwitches::roleNames() const
{
    return {{TitleRole, "title"}, {OnRole, "on"}};
}

void PrinterSwitches::setOn(int printer, bool on)
{
    // Emits nothing itself; the row follows when the store signals `printListChanged`.
    if (printer >= 0 && printer < kPrinters)
        m_store.setPrintSetting(printer, on);
}

void PrinterSwitches::refresh(int role)
{
    emit dataChanged(index(0), index(kPrinters - 1), {role});
}

} // namespace tabivo

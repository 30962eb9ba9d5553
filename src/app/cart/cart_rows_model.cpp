#include "cart_rows_model.h"

#include "vantro15store.h"

namespace tabivo::cart {

namespace {
Vantro15Store *defaultStore = nullptr;
}

void CartRowsModel::setDefaultStore(Vantro15Store *store)
{
    defaultStore = store;
}

CartRowsModel::CartRowsModel(QObject *parent) : QAbstractListModel(parent)
{
    if (defaultStore)
        follow(*defaultStore);
}

CartRowsModel::CartRowsModel(Vantro15Store &store, QObject *parent) : QAbstractListModel(parent)
{
    follow(store);
}

void CartRowsModel::follow(Vantro15Store &store)
{
    m_store = &store;
    // What a line shows: its own fields and whether the server holds it (the rows of changed
    // lines), the language and the menu's modifier names (every row).
    for (auto changed : {&Vantro15Store::newOrderEntriesChanged, &Vantro15Store::currentOrderEntriesChanged})
        connect(m_store, changed, this, &CartRowsModel::refresh);
    for (auto changed : {&Vantro15Store::languageTypeChanged, &Vantro15Store::menuModifiersChanged})
        connect(m_store, changed, this, &CartRowsModel::rebuild);
    m_sources = cartRowSources(store);
    m_rows = rowsFor(m_sources);
}

int CartRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CartRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CartRow &row = m_rows[index.row()];
    switch (role) {
    case TitleRole: return row.title;
    case SubtitleRole: return row.subtitle;
    case SentRole: return row.sent;
    case VoidRole: return row.isVoid;
    case LeadingIconRole: return row.leadingIcon;
    case CartPositionRole: return row.cartPosition;
    case MenuItemIdRole: return row.menuItemId;
    case DescriptionRole: return row.description;
    case ModifiersRole: return row.modifiers;
    }
    return {};
}

QHash<int, QByteArray> CartRowsModel::roleNames() const
{
    return {{TitleRole, "title"},           {SubtitleRole, "subtitle"},       {SentRole, "sent"},
            {VoidRole, "isVoid"},           {LeadingIconRole, "leadingIcon"}, {CartPositionRole, "cartPosition"},
            {MenuItemIdRole, "menuItemId"}, {DescriptionRole, "description"}, {ModifiersRole, "modifiers"}};
}

void CartRowsModel::refresh()
{
    if (!m_store)
        return;
    QList<CartRowSource> sources = cartRowSources(*m_store);
    const QList<CartRow> rows = rowsFor(sources);
    m_sources = std::move(sources);
    patch(rows);
}

void CartRowsModel::rebuild()
{
    m_sources.clear();
    refresh();
}

QList<CartRow> CartRowsModel::rowsFor(const QList<CartRowSource> &sources) const
{
    QList<CartRow> rows;
    rows.reserve(sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        const bool unchanged = i < m_sources.size() && i < m_rows.size() && m_sources[i] == sources[i];
        rows << (unchanged ? m_rows[i] : buildCartRow(*m_store, sources[i]));
    }
    return rows;
}

void CartRowsModel::patch(const QList<CartRow> &rows)
{
    const qsizetype before = m_rows.size();
    // The unchanged start and end; what lies between changed, and grew or shrank.
    qsizetype head = 0;
    while (head < before && head < rows.size() && m_rows[head] == rows[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before - head && tail < rows.size() - head
           && m_rows[before - 1 - tail] == rows[rows.size() - 1 - tail])
        ++tail;
    const qsizetype oldMiddle = before - head - tail;
    const qsizetype newMiddle = rows.size() - head - tail;
    const qsizetype common = std::min(oldMiddle, newMiddle);
    for (qsizetype i = head; i < head + common; ++i)
        m_rows[i] = rows[i];
    if (common > 0)
        emit dataChanged(index(int(head)), index(int(head + common - 1)));
    if (newMiddle > oldMiddle) {
        beginInsertRows({}, int(head + common), int(head + newMiddle - 1));
        m_rows.insert(head + common, newMiddle - common, CartRow{});
        for (qsizetype i = head + common; i < head + newMiddle; ++i)
            m_rows[i] = rows[i];
        endInsertRows();
    } else if (oldMiddle > newMiddle) {
        beginRemoveRows({}, int(head + common), int(head + oldMiddle - 1));
        m_rows.remove(head + common, oldMiddle - common);
        endRemoveRows();
    }
    if (m_rows.size() != before)
        emit countChanged();
}

} // namespace tabivo::cart

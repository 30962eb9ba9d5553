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

CartRowsModel::CartRowsModel(QObject *parent) : PatchedListModel(parent)
{
    if (defaultStore)
        follow(*defaultStore);
}

CartRowsModel::CartRowsModel(Vantro15Store &store, QObject *parent) : PatchedListModel(parent)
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
    // Cart lines have no id before they are sent, and a row shows its line's cart position: a
    // line keeps its row by position. Sent lines come first, matched in their order.
    patchRows(m_rows, rows, [](const CartRow &row) { return qint64(row.cartPosition); });
}

} // namespace tabivo::cart

// The cart view's list: `buildCartRows` as a list model that follows the store. A change works
// out again only the rows whose line changed, and patches the rows it touched, so a quantity
// change costs one row and redraws one delegate, not the list.
#pragma once

#include "cart_rows.h"
#include "patched_list_model.h"

class Vantro15Store;

namespace tabivo::cart {

class CartRowsModel : public PatchedListModel
{
    Q_OBJECT
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SubtitleRole,
        SentRole,
        VoidRole,
        LeadingIconRole,
        CartPositionRole,
        MenuItemIdRole,
        DescriptionRole,
        ModifiersRole,
    };

    // The store of the process, for models made by QML.
    static void setDefaultStore(Vantro15Store *store);

    explicit CartRowsModel(QObject *parent = nullptr);
    CartRowsModel(Vantro15Store &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Takes the store's lines anew and patches the rows.
    void refresh();
    // Works out every row again (the language or the menu's modifiers changed).
    void rebuild();

private:
    void follow(Vantro15Store &store);
    QList<CartRow> rowsFor(const QList<CartRowSource> &sources) const;
    void patch(const QList<CartRow> &rows);

    Vantro15Store *m_store = nullptr;
    QList<CartRowSource> m_sources; // what each of m_rows was drawn from
    QList<CartRow> m_rows;
};

} // namespace tabivo::cart

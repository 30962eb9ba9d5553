// The required-modifier dialog's walk through an item's modifier levels. The options of the
// current level form the rows; picks go into the store's working set (`selected_Modifiers`),
// which the cart reads when the item goes in. The dialog only draws the rows and closes when a
// tap says the item was added.
#pragma once

#include "menu_item_required_modifier.h"
#include "menu_modifier.h"

#include <QAbstractListModel>
#include <QPointer>

class Vantro15Store;

namespace tabivo::menu {

// The item's required list: its records of `menuRequiredModifiers`, in that list's order.
QList<MenuItemRequiredModifier> requiredListOf(const Vantro15Store &store, qint64 itemId);

class ModifierFlow : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(int level READ level NOTIFY levelChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY levelChanged)
public:
    enum Role { ModifierIdRole = Qt::UserRole + 1, NameRole, LabelRole, SelectedRole };
    // What a tap did: the dialog closes on `added`.
    enum class Outcome { picked, unpicked, added };
    Q_ENUM(Outcome)
    // Levels from this one on always stay put, so a long list of levels cannot run away.
    static constexpr int lastAdvancingLevel = 5;

    using QAbstractListModel::QAbstractListModel;

    QObject *store() const;
    void setStore(QObject *store);
    int level() const { return m_level; }

    // Opens the walk for `qty` of the item, at level 1 with nothing picked.
    Q_INVOKABLE void start(qint64 itemId, double qty);
    // A tap on the option with this modifier id at the current level.
    Outcome tap(qint64 modifierId);
    // The same for the dialog: true when the item went in and the dialog closes.
    Q_INVOKABLE bool pick(qint64 modifierId) { return tap(modifierId) == Outcome::added; }
    // "Confirm": the item goes in with whatever is picked.
    Q_INVOKABLE void confirm();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();
    void levelChanged();

private:
    struct Option
    {
        MenuModifier modifier;
        bool loop = false;
    };
    void setLevel(int level);
    QList<Option> optionsAt(int level) const;
    bool hasLevel(int level) const;
    int selectedIndex(qint64 modifierId) const;
    void selectionChanged();

    QPointer<Vantro15Store> m_store;
    qint64 m_itemId = -1;
    double m_qty = 1.0;
    int m_level = 1;
    QList<MenuItemRequiredModifier> m_required;
    QList<Option> m_options;
};

} // namespace tabivo::menu

/*
 * Feeds list views with the dishes of a group or of the order screen. Store signals and changed
 * properties lead to refresh(), where selectRows() builds the wanted list and patchRows() brings
 * m_rows in line with it. data() answers from those copies but reads the language from the store
 * each time, so a language change needs only refreshTexts() and no new selection.
 */
#include "menu_items_model.h"

#include "menu_display.h"
#include "order_items.h"
#include "store_binding.h"
#include "vantro15store.h"

#include <QColor>

namespace tabivo::menu {

namespace {

QVariant colourOf(const std::optional<qint64> &argb)
{
    // The low 32 bits are read as alpha, red, green and blue: 4294901760 is 0xFFFF0000, opaque
    // red. fromRgba() keeps the alpha, which the QColor constructor taking a QRgb ignores. An
    // unset colour gives an invalid variant, which QML sees as undefined.
    return argb ? QVariant(QColor::fromRgba(QRgb(quint32(*argb)))) : QVariant();
}

} // namespace

QObject *MenuItemsModel::store() const
{
    return m_store.data();
}

void MenuItemsModel::setStore(QObject *store)
{
    if (!rebindStore(this, m_store, store))
        return;
    if (m_store) {
        connect(m_store, &Vantro15Store::menuItemsChanged, this, &MenuItemsModel::refresh);
        connect(m_store, &Vantro15Store::appTypeChanged, this, &MenuItemsModel::refresh);
        // These four matter only to the order screen's selection. The flag is tested when a signal
        // arrives, so switching followOrderScreen needs no reconnecting.
        for (auto choice : {&Vantro15Store::selectMenuGroupIdChanged, &Vantro15Store::selectBestGroupIdChanged,
                            &Vantro15Store::isBestSellerMenuChanged, &Vantro15Store::bestSellerChanged}) {
            connect(m_store, choice, this, [this] {
                if (m_followOrderScreen)
                    refresh();
            });
        }
        connect(m_store, &Vantro15Store::languageTypeChanged, this, &MenuItemsModel::refreshTexts);
    }
    emit storeChanged();
    refresh();
}

void MenuItemsModel::setGroupId(const QVariant &groupId)
{
    if (groupId == m_groupId)
        return;
    m_groupId = groupId;
    emit groupIdChanged();
    refresh();
}

void MenuItemsModel::setKioskFilter(bool on)
{
    if (on == m_kioskFilter)
        return;
    m_kioskFilter = on;
    emit kioskFilterChanged();
    refresh();
}

void MenuItemsModel::setFollowOrderScreen(bool on)
{
    if (on == m_followOrderScreen)
        return;
    m_followOrderScreen = on;
    emit followOrderScreenChanged();
    refresh();
}

QList<MenuItem> MenuItemsModel::selectRows() const
{
    // In this mode groupId and kioskFilter are not looked at; the selection comes whole from the
    // cart code.
    if (m_followOrderScreen)
        return m_store ? cart::orderScreenItems(*m_store) : QList<MenuItem>{};
    QList<MenuItem> rows;
    bool isNumber = false;
    // A failed conversion returns 0, so without isNumber a text such as "abc" would select group
    // 0.
    const qint64 group = m_groupId.toLongLong(&isNumber);
    if (!m_store || !m_groupId.isValid() || !isNumber)
        return rows;
    // Hiding needs both the filter and the kiosk application type; an item without a hide mark
    // stays visible.
    const bool hideKioskItems = m_kioskFilter && m_store->appType() == App_type::kiosk;
    for (const MenuItem &item : m_store->menuItems()) {
        if (item.mMenuGroupID == group && !(hideKioskItems && item.mHideInKiosk.value_or(false)))
            rows.append(item);
    }
    return rows;
}

// The menu item id identifies a row between the old and the new list; an item without one is keyed
// as 0.
void MenuItemsModel::refresh()
{
    // A dish keeps its row while it stays in the list, so a push that changes some dishes redraws
    // only theirs and a group change keeps the dishes both groups show.
    patchRows(m_rows, selectRows(), [](const MenuItem &item) { return item.mMenuItemID.value_or(0); });
}

void MenuItemsModel::refreshTexts()
{
    // An empty list has no valid index to report. Naming no roles tells the views that every role
    // may have changed, which covers the accessible name as well as the visible texts.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size() - 1)));
}

int MenuItemsModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MenuItemsModel::data(const QModelIndex &index, int role) const
{
    // checkIndex() also refuses rows past the end, which keeps the access to m_rows in range.
    // Without a store there is no language to pick by, so every role is empty.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || !m_store)
        return {};
    const MenuItem &item = m_rows[index.row()];
    const LanguageType language = m_store->languageType();
    switch (role) {
    case MenuItemIdRole: return item.mMenuItemID ? QVariant(*item.mMenuItemID) : QVariant();
    case NameRole: return itemName(item, language);
    // Stays mName whatever the language.
    case DefaultNameRole: return item.mName;
    case DescriptionRole: return itemDescription(item, language);
    case SubNameRole: return item.mMenuSubItemOtherName;
    case PriceTextRole: return priceText(item.mPrice);
    case OutOfStockRole: return item.mOutOfStock.value_or(false);
    case HasPictureRole: return !item.mLargeMenuImage.isEmpty();
    case FontColorRole: return colourOf(item.mFontColor);
    case ButtonColorRole: return colourOf(item.mButtonColor);
    case AccessibleNameRole: return accessibleItemName(itemName(item, language), priceText(item.mPrice));
    // A missing stock mark reads as in stock, so only a marked dish gets these words.
    case AccessibleDescriptionRole:
        return item.mOutOfStock.value_or(false) ? QStringLiteral("out of stock") : QString();
    default: return {};
    }
}

QHash<int, QByteArray> MenuItemsModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them although the C++ still
    // compiles.
    return {{MenuItemIdRole, "menuItemId"},
            {NameRole, "name"},
            {DefaultNameRole, "defaultName"},
            {DescriptionRole, "description"},
            {SubNameRole, "subName"},
            {PriceTextRole, "priceText"},
            {OutOfStockRole, "outOfStock"},
            {HasPictureRole, "hasPicture"},
            {FontColorRole, "fontColor"},
            {ButtonColorRole, "buttonColor"},
            {AccessibleNameRole, "accessibleName"},
            {AccessibleDescriptionRole, "accessibleDescription"}};
}

} // namespace tabivo::menu

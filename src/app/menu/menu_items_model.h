// The dishes of one menu group for the menu views, in menu order, with everything a tile or row
// shows already worked out: name and description in the chosen language, price text, picture and
// out-of-stock marks, colours and the words a screen reader says. Follows the store's menu,
// language and application type; a change to some items patches only their rows.
#pragma once

#include "menu_item.h"
#include "patched_list_model.h"

#include <QPointer>
#include <QVariant>

class Vantro15Store;

namespace tabivo::menu {

class MenuItemsModel : public PatchedListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    // The group shown; no value shows nothing.
    Q_PROPERTY(QVariant groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    // Leave out the items hidden from kiosks while the device is a kiosk.
    Q_PROPERTY(bool kioskFilter READ kioskFilter WRITE setKioskFilter NOTIFY kioskFilterChanged)
    // Show what the order screen's item panel shows (the chosen group or best-seller group, by
    // device type) instead of `groupId`'s items.
    Q_PROPERTY(bool followOrderScreen READ followOrderScreen WRITE setFollowOrderScreen NOTIFY followOrderScreenChanged)
public:
    enum Role {
        MenuItemIdRole = Qt::UserRole + 1,
        NameRole,
        DefaultNameRole,
        DescriptionRole,
        SubNameRole,
        PriceTextRole,
        OutOfStockRole,
        HasPictureRole,
        FontColorRole,
        ButtonColorRole,
        AccessibleNameRole,
        AccessibleDescriptionRole,
    };
    using PatchedListModel::PatchedListModel;

    QObject *store() const;
    void setStore(QObject *store);
    QVariant groupId() const { return m_groupId; }
    void setGroupId(const QVariant &groupId);
    bool kioskFilter() const { return m_kioskFilter; }
    void setKioskFilter(bool on);
    bool followOrderScreen() const { return m_followOrderScreen; }
    void setFollowOrderScreen(bool on);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();
    void groupIdChanged();
    void kioskFilterChanged();
    void followOrderScreenChanged();

private:
    QList<MenuItem> selectRows() const;
    void refresh();
    void refreshTexts();

    QPointer<Vantro15Store> m_store;
    QVariant m_groupId;
    bool m_kioskFilter = false;
    bool m_followOrderScreen = false;
    QList<MenuItem> m_rows;
};

} // namespace tabivo::menu

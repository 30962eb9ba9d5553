// One dish as the item details dialog shows it, found by id in the store's menu and kept current
// when the menu or the language changes.
#pragma once

#include "menu_item.h"

#include <QObject>
#include <QPointer>

class Vantro15Store;

namespace tabivo::menu {

class MenuItemView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(qint64 itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText NOTIFY changed)
    Q_PROPERTY(bool outOfStock READ outOfStock NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
public:
    using QObject::QObject;

    QObject *store() const;
    void setStore(QObject *store);
    qint64 itemId() const { return m_itemId; }
    void setItemId(qint64 itemId);

    bool found() const { return m_item.has_value(); }
    QString name() const;
    QString description() const;
    QString priceText() const;
    bool outOfStock() const;
    bool hasPicture() const;

signals:
    void storeChanged();
    void itemIdChanged();
    void changed();

private:
    void lookUp();

    QPointer<Vantro15Store> m_store;
    qint64 m_itemId = -1;
    std::optional<MenuItem> m_item;
};

} // namespace tabivo::menu

// The menu's display rules for QML (`MenuRules`): tile shapes of the grids, price texts and the
// picture tag of an item in the group the menu shows.
#pragma once

#include <QObject>

class Vantro15Store;

namespace tabivo::menu {

class MenuRules : public QObject
{
    Q_OBJECT
public:
    explicit MenuRules(Vantro15Store &store, QObject *parent = nullptr);

    Q_INVOKABLE int pictureColumns(double width, double height) const;
    Q_INVOKABLE double pictureTileRatio(double width, double height) const;
    Q_INVOKABLE double staffTileRatio(double width, double height) const;
    Q_INVOKABLE QString priceText(double price) const;
    // Item id plus the selected best-seller group while the best sellers show, else the menu group.
    Q_INVOKABLE qint64 pictureTag(qint64 itemId) const;

private:
    bool posMode(double width, double height) const;
    Vantro15Store &m_store;
};

// Registers the menu's QML types and singletons under `uri`.
void registerMenuTypes(const char *uri, Vantro15Store *store, QObject *owner);

} // namespace tabivo::menu

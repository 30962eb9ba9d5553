// Rules of the order tile that are not layout, for QML as the singleton `KitchenView`.
#pragma once

#include <QObject>

namespace tabivo::kitchen {

class KitchenView : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The table map drawer's tile is drawn with total `total`; `rememberedTotal` is the total it
    // had at its last tap (-1: never tapped). Nothing new to ring for when the total is the one
    // already seen, or when nothing is ordered: then the console says "disable bell" and the
    // answer is true.
    Q_INVOKABLE bool drawerBellDisabled(int total, int rememberedTotal) const;
    // How a tile tells its state to a screen reader: "opened" once checked, else "changed" when
    // it had been opened before, else "new".
    Q_INVOKABLE QString tileState(bool checked, bool seenAny) const;
};

} // namespace tabivo::kitchen

// The cells of a table grid for QML: the table map, the kiosk table picker of the settings and
// the assigned tables view. One row per cell; an empty cell has `hasTable` false. Follows the
// store's tables, orders, clock and the chosen group. A push that leaves the grid's shape as it
// was patches the rows that changed; the clock's tick patches only the open tables' times.
//
// Given the shared second clock (the table map does), it also marks the tables that need
// attention (a quiet order, a staff call left waiting), worked out on each of its ticks and told
// only for the cells whose mark or reason changed.
#pragma once

#include "second_clock.h"
#include "table_attention.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QVariant>

class Vantro15Store;

namespace tabivo {

class TableGridModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject *store READ store WRITE setStore NOTIFY storeChanged)
    // The table group shown; no value: the grid waits (a progress indicator).
    Q_PROPERTY(QVariant groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    // One cell per table instead of 64 cells by position.
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY compactChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Attention marks only with a clock.
    Q_PROPERTY(tabivo::SecondClock *clock READ clock WRITE setClock NOTIFY clockChanged)
public:
    enum Role {
        TableIdRole = Qt::UserRole + 1,
        NameRole,
        HasTableRole,
        BorderRole,
        AssignedRole,
        OpenedRole,
        ElapsedRole,
        DescriptionRole,
        MoveSourceRole,
        // "staffCall", "quiet" or "" (nothing due).
        AttentionRole,
        AttentionTextRole
    };
    using QAbstractListModel::QAbstractListModel;
    ~TableGridModel() override;

    QObject *store() const;
    void setStore(QObject *store);
    QVariant groupId() const { return m_groupId; }
    void setGroupId(const QVariant &groupId);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);
    SecondClock *clock() const { return m_clock; }
    void setClock(SecondClock *clock);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();
    void groupIdChanged();
    void compactChanged();
    void countChanged();
    void clockChanged();

private:
    struct Cell
    {
        bool hasTable = false;
        qint64 tableId = 0;
        QString name;
        QString border;
        bool opened = false;
        QDateTime openTime;
        QString elapsed;
        QString description;
        QDateTime quietSince;
        QDateTime callSeen;
        tablemap::Attention attention;
        bool operator==(const Cell &) const = default;
    };
    QList<Cell> buildCells() const;
    void relayout();
    void refreshTimes();
    void refreshRoles(const QList<int> &roles);
    void refreshAttention();
    tablemap::AttentionLimits attentionLimits() const;
    void hold(bool wanted);

    QPointer<Vantro15Store> m_store;
    QVariant m_groupId;
    bool m_compact = false;
    QList<Cell> m_cells;
    QPointer<SecondClock> m_clock;
    bool m_holding = false;
};

} // namespace tabivo

// The cells of a table grid for QML: the table map, the kiosk table picker of the settings and
// the assigned tables view. One row per cell; an empty cell has `hasTable` false. Follows the
// store's tables, orders, clock and the chosen group. A push that leaves the grid's shape as it
// was patches the rows that changed; the clock's tick patches only the open tables' times.
#pragma once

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
        MoveSourceRole
    };
    using QAbstractListModel::QAbstractListModel;

    QObject *store() const;
    void setStore(QObject *store);
    QVariant groupId() const { return m_groupId; }
    void setGroupId(const QVariant &groupId);
    bool compact() const { return m_compact; }
    void setCompact(bool compact);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void storeChanged();
    void groupIdChanged();
    void compactChanged();
    void countChanged();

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
        bool operator==(const Cell &) const = default;
    };
    QList<Cell> buildCells() const;
    void relayout();
    void refreshTimes();
    void refreshRoles(const QList<int> &roles);

    QPointer<Vantro15Store> m_store;
    QVariant m_groupId;
    bool m_compact = false;
    QList<Cell> m_cells;
};

} // namespace tabivo

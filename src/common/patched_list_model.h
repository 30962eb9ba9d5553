// A list model whose rows are values with a key, brought up to date by patching: rows whose key
// left are removed, rows that moved are moved, new keys are inserted and rows whose value changed
// get dataChanged. Views keep every other delegate as it is, so a push that changes one order
// redraws one tile, not the page.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

namespace tabivo {

class PatchedListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;
    int count() const { return rowCount(); }

signals:
    void countChanged();

protected:
    // `rows` becomes `next`, reported row by row. Keys must be unique within each list; when
    // they are not, the change is reported as a reset. A changed row is reported for every role.
    template<typename Row, typename KeyOf>
    void patchRows(QList<Row> &rows, QList<Row> next, KeyOf keyOf)
    {
        patchRows(rows, std::move(next), keyOf, [](const Row &, const Row &) { return QList<int>(); });
    }

    // The same, with a changed row reported for the roles `changedRoles(before, after)` names
    // only, so its delegate rebinds just what changed (empty: every role).
    template<typename Row, typename KeyOf, typename RolesOf>
    void patchRows(QList<Row> &rows, QList<Row> next, KeyOf keyOf, RolesOf changedRoles)
    {
        const qsizetype before = rows.size();
        if (!uniqueKeys(next, keyOf) || !uniqueKeys(rows, keyOf)) {
            beginResetModel();
            rows = std::move(next);
            endResetModel();
        } else {
            removeLeft(rows, next, keyOf);
            moveAndInsert(rows, next, keyOf);
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (!(rows[i] == next[i])) {
                    const QList<int> roles = changedRoles(rows[i], next[i]);
                    rows[i] = next[i];
                    emit dataChanged(index(int(i)), index(int(i)), roles);
                }
            }
        }
        if (rows.size() != before)
            emit countChanged();
    }

private:
    template<typename Row, typename KeyOf>
    static bool uniqueKeys(const QList<Row> &rows, KeyOf keyOf)
    {
        QSet<qint64> seen;
        seen.reserve(rows.size());
        for (const Row &row : rows) {
            if (seen.contains(keyOf(row)))
                return false;
            seen.insert(keyOf(row));
        }
        return true;
    }

    template<typename Row, typename KeyOf>
    void removeLeft(QList<Row> &rows, const QList<Row> &next, KeyOf keyOf)
    {
        QSet<qint64> kept;
        kept.reserve(next.size());
        for (const Row &row : next)
            kept.insert(keyOf(row));
        for (qsizetype i = rows.size() - 1; i >= 0; --i) {
            if (kept.contains(keyOf(rows[i])))
                continue;
            beginRemoveRows(QModelIndex(), int(i), int(i));
            rows.removeAt(i);
            endRemoveRows();
        }
    }

    // After removeLeft every key of `rows` is in `next`: walk `next` and bring each position's
    // row there, moving it from further down or inserting it when it is new. `position` only
    // tells which keys are old.
    template<typename Row, typename KeyOf>
    void moveAndInsert(QList<Row> &rows, const QList<Row> &next, KeyOf keyOf)
    {
        QHash<qint64, qsizetype> position;
        for (qsizetype i = 0; i < rows.size(); ++i)
            position.insert(keyOf(rows[i]), i);
        for (qsizetype i = 0; i < next.size(); ++i) {
            const qint64 key = keyOf(next[i]);
            if (i < rows.size() && keyOf(rows[i]) == key)
                continue;
            const auto found = position.constFind(key);
            if (found != position.cend() && i + 1 < rows.size() && keyOf(rows[i + 1]) == key) {
                // The row here is the one that moved (an order pushed again goes to the end):
                // one move to the end, and the rows after it are in place again.
                beginMoveRows(QModelIndex(), int(i), int(i), QModelIndex(), int(rows.size()));
                rows.move(i, rows.size() - 1);
                endMoveRows();
            } else if (found == position.cend()) {
                beginInsertRows(QModelIndex(), int(i), int(i));
                rows.insert(i, next[i]);
                endInsertRows();
            } else {
                qsizetype from = i + 1;
                while (keyOf(rows[from]) != key)
                    ++from;
                beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), int(i));
                rows.move(from, i);
                endMoveRows();
            }
        }
    }
};

} // namespace tabivo

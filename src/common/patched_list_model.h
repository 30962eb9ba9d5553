// A list model whose rows are values with a key, brought up to date by patching: rows whose key
// left are removed, rows that moved are moved, new keys are inserted and rows whose value changed
// get dataChanged. Views keep every other delegate as it is, so a push that changes one order
// redraws one tile, not the page. Every list model over changing rows patches this way.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

#include <utility>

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
    // `rows` becomes `next`, reported row by row. Rows sharing a key (or all rows without one, given
    // one common key) are told apart by their order: the first such row of `rows` is the first of
    // `next`, and so on. A changed row is reported for every role.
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
        // Rows equal at the start and at the end stay as they are; only the part between them is
        // matched by key, so the usual change (one line added, removed or edited) costs no hashing.
        qsizetype head = 0;
        while (head < rows.size() && head < next.size() && rows[head] == next[head])
            ++head;
        qsizetype tail = 0;
        while (tail < rows.size() - head && tail < next.size() - head
               && rows[rows.size() - 1 - tail] == next[next.size() - 1 - tail])
            ++tail;
        const Span span{head, tail};
        QList<Identity> current = identities(rows, span, keyOf);
        const QList<Identity> wanted = identities(next, span, keyOf);
        removeLeft(rows, current, wanted, head);
        moveAndInsert(rows, current, next, wanted, head);
        // Neighbouring changed rows with the same changed roles are told in one signal.
        for (qsizetype i = head; i < head + wanted.size(); ++i) {
            if (rows[i] == next[i])
                continue;
            const QList<int> roles = changedRoles(rows[i], next[i]);
            rows[i] = next[i];
            qsizetype last = i;
            while (last + 1 < head + wanted.size() && !(rows[last + 1] == next[last + 1])
                   && changedRoles(rows[last + 1], next[last + 1]) == roles) {
                ++last;
                rows[last] = next[last];
            }
            emit dataChanged(index(int(i)), index(int(last)), roles);
            i = last;
        }
        if (rows.size() != before)
            emit countChanged();
    }

private:
    // A row's key and how many rows with that key come before it in the part being matched.
    using Identity = std::pair<qint64, qsizetype>;
    struct Span
    {
        qsizetype head = 0; // rows left alone at the start
        qsizetype tail = 0; // and at the end
    };

    template<typename Row, typename KeyOf>
    static QList<Identity> identities(const QList<Row> &rows, Span span, KeyOf keyOf)
    {
        QList<Identity> list;
        list.reserve(rows.size() - span.head - span.tail);
        QHash<qint64, qsizetype> seen;
        for (qsizetype i = span.head; i < rows.size() - span.tail; ++i) {
            const qint64 key = keyOf(rows[i]);
            list.append({key, seen[key]++});
        }
        return list;
    }

    // Removes, in runs from the end, the rows of `current` that `wanted` lacks.
    template<typename Row>
    void removeLeft(QList<Row> &rows, QList<Identity> &current, const QList<Identity> &wanted, qsizetype head)
    {
        const QSet<Identity> kept(wanted.cbegin(), wanted.cend());
        for (qsizetype last = current.size() - 1; last >= 0; --last) {
            if (kept.contains(current[last]))
                continue;
            qsizetype first = last;
            while (first > 0 && !kept.contains(current[first - 1]))
                --first;
            beginRemoveRows(QModelIndex(), int(head + first), int(head + last));
            rows.remove(head + first, last - first + 1);
            current.remove(first, last - first + 1);
            endRemoveRows();
            last = first;
        }
    }

    // After removeLeft every row of `current` is wanted: walk `wanted` and bring each position's
    // row there, moving it from further down or inserting a run of new rows.
    template<typename Row>
    void moveAndInsert(QList<Row> &rows, QList<Identity> &current, const QList<Row> &next,
                       const QList<Identity> &wanted, qsizetype head)
    {
        const QSet<Identity> old(current.cbegin(), current.cend());
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            if (i < current.size() && current[i] == wanted[i])
                continue;
            if (!old.contains(wanted[i])) {
                qsizetype end = i + 1;
                while (end < wanted.size() && !old.contains(wanted[end]))
                    ++end;
                beginInsertRows(QModelIndex(), int(head + i), int(head + end - 1));
                for (qsizetype k = i; k < end; ++k) {
                    rows.insert(head + k, next[head + k]);
                    current.insert(k, wanted[k]);
                }
                endInsertRows();
                i = end - 1;
            } else if (i + 1 < current.size() && current[i + 1] == wanted[i]) {
                // The row here is the one that moved (an order pushed again goes to the end): one
                // move to the end of the matched part, and the rows after it are in place again.
                const qsizetype last = current.size() - 1;
                beginMoveRows(QModelIndex(), int(head + i), int(head + i), QModelIndex(), int(head + last + 1));
                rows.move(head + i, head + last);
                current.move(i, last);
                endMoveRows();
            } else {
                const qsizetype from = current.indexOf(wanted[i], i + 1);
                beginMoveRows(QModelIndex(), int(head + from), int(head + from), QModelIndex(), int(head + i));
                rows.move(head + from, head + i);
                current.move(from, i);
                endMoveRows();
            }
        }
    }
};

} // namespace tabivo

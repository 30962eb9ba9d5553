// A list model over one of the store's record lists, for QML views. Each row is a record; its
// roles are the record's kept fields by member name ("mName", "mPrice", ...), so a delegate reads
// `model.mName`. `refresh()` takes the store's list anew and patches the rows the change touched:
// changed rows, rows added at the end and one removed row are reported as such, anything else
// as a reset.
#pragma once

#include "record_variant.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

namespace tabivo::models {

class RecordListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // Every field of the row as a map (empty map for a row that does not exist).
    Q_INVOKABLE virtual QVariantMap get(int row) const = 0;

signals:
    void countChanged();
};

template<typename Record>
class RecordListModel final : public RecordListModelBase
{
public:
    using Source = std::function<const QList<Record> &()>;

    explicit RecordListModel(Source source, QObject *parent = nullptr)
        : RecordListModelBase(parent), m_source(std::move(source)), m_rows(m_source())
    {
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        return m_rows[index.row()].fieldValue(role - Qt::UserRole);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> roles;
        const auto &names = Record::fieldNames();
        for (int i = 0; i < names.size(); ++i)
            roles.insert(Qt::UserRole + i, names[i]);
        return roles;
    }

    QVariantMap get(int row) const override
    {
        return row >= 0 && row < m_rows.size() ? recordToVariantMap(m_rows[row]) : QVariantMap();
    }

    void refresh()
    {
        const QList<Record> rows = m_source();
        const qsizetype before = m_rows.size();
        if (rows.size() == before)
            patchRows(rows);
        else if (rows.size() > before && std::equal(m_rows.cbegin(), m_rows.cend(), rows.cbegin()))
            appendRows(rows);
        else if (const qsizetype removed = singleRemoval(rows); removed >= 0)
            removeRow(rows, removed);
        else
            resetRows(rows);
        if (m_rows.size() != before)
            emit countChanged();
    }

private:
    void patchRows(const QList<Record> &rows)
    {
        const QList<Record> old = std::exchange(m_rows, rows);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (!(old[i] == rows[i]))
                emit dataChanged(index(int(i)), index(int(i)));
        }
    }

    void appendRows(const QList<Record> &rows)
    {
        beginInsertRows(QModelIndex(), int(m_rows.size()), int(rows.size() - 1));
        m_rows = rows;
        endInsertRows();
    }

    // The position of the one row that `rows` lacks, or -1 when the change is not one removal.
    qsizetype singleRemoval(const QList<Record> &rows) const
    {
        if (rows.size() + 1 != m_rows.size())
            return -1;
        qsizetype i = 0;
        while (i < rows.size() && m_rows[i] == rows[i])
            ++i;
        return std::equal(rows.cbegin() + i, rows.cend(), m_rows.cbegin() + i + 1) ? i : -1;
    }

    void removeRow(const QList<Record> &rows, qsizetype position)
    {
        beginRemoveRows(QModelIndex(), int(position), int(position));
        m_rows = rows;
        endRemoveRows();
    }

    void resetRows(const QList<Record> &rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    Source m_source;
    QList<Record> m_rows;
};

} // namespace tabivo::models

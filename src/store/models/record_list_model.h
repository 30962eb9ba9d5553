// A list model over one of the store's record lists, for QML views. Each row is a record; its
// roles are the record's kept fields by member name ("mName", "mPrice", ...), so a delegate reads
// `model.mName`. `refresh()` takes the store's list anew and patches the rows by record id, so a
// view redraws only the rows the change touched.
#pragma once

#include "patched_list_model.h"
#include "record_keys.h"
#include "record_variant.h"

#include <QList>

#include <functional>

namespace tabivo::models {

class RecordListModelBase : public PatchedListModel
{
    Q_OBJECT

public:
    using PatchedListModel::PatchedListModel;

    // Every field of the row as a map (empty map for a row that does not exist).
    Q_INVOKABLE virtual QVariantMap get(int row) const = 0;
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
        patchRows(m_rows, m_source(), [](const Record &record) { return recordKey(record); });
    }

private:
    Source m_source;
    QList<Record> m_rows;
};

} // namespace tabivo::models

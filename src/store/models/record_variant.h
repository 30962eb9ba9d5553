// A record as a QML object: its kept fields by member name ("mName", "mPrice", ...), empty fields
// as undefined.
#pragma once

#include <QVariantMap>

#include <optional>

namespace tabivo::models {

template<typename Record>
QVariantMap recordToVariantMap(const Record &record)
{
    QVariantMap map;
    const auto &names = Record::fieldNames();
    for (int i = 0; i < names.size(); ++i)
        map.insert(QString::fromLatin1(names[i]), record.fieldValue(i));
    return map;
}

template<typename Record>
QVariant recordToVariant(const std::optional<Record> &record)
{
    return record ? QVariant(recordToVariantMap(*record)) : QVariant();
}

} // namespace tabivo::models

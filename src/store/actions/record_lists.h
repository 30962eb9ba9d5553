// Reading a pushed record list (the first argument of a server call) under the three rules the
// list handlers use: every record must read, a record that fails is skipped, or reading stops at
// the first failure. Null elements are always skipped.
#pragma once

#include "console.h"
#include "record_error.h"

#include <json_dom.h>

#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace tabivo::records {

// The first argument as an array; throws RecordError when it is missing or not an array.
json::DomArray listArgument(const json::DomArray &args);
// The first argument as an object; throws RecordError when it is missing or not an object.
json::Element objectArgument(const json::DomArray &args);

// "****** " + handler + " ERROR " + the failure's text.
void printFailure(const QString &handler, const std::exception &error);

// Every non-null element; the first record that fails to read ends it with RecordError.
template<typename Record>
QList<Record> readAll(const json::DomArray &args)
{
    const json::DomArray list = listArgument(args);
    QList<Record> records;
    records.reserve(qsizetype(list.size()));
    for (const json::Element element : list) {
        if (!element.is_null())
            records.append(Record::fromJson(element));
    }
    return records;
}

// What a reader does with a record that fails to read (it is always reported first).
enum class OnBadRecord { Skip, Stop };

// Every element that reads, up to the first failure when told to stop there. Nothing when the
// argument is not a list at all (reported too).
template<typename Record>
std::optional<QList<Record>> readReporting(const json::DomArray &args, const QString &handler, OnBadRecord onBad)
{
    json::DomArray list;
    try {
        list = listArgument(args);
    } catch (const RecordError &error) {
        printFailure(handler, error);
        return std::nullopt;
    }
    QList<Record> records;
    records.reserve(qsizetype(list.size()));
    for (const json::Element element : list) {
        try {
            if (!element.is_null())
                records.append(Record::fromJson(element));
        } catch (const RecordError &error) {
            printFailure(handler, error);
            if (onBad == OnBadRecord::Stop)
                break;
        }
    }
    return records;
}

// Every element that reads; each one that fails is reported and left out.
template<typename Record>
std::optional<QList<Record>> readSkipping(const json::DomArray &args, const QString &handler)
{
    return readReporting<Record>(args, handler, OnBadRecord::Skip);
}

// The elements before the first one that fails to read, which is reported.
template<typename Record>
std::optional<QList<Record>> readUntilFailure(const json::DomArray &args, const QString &handler)
{
    return readReporting<Record>(args, handler, OnBadRecord::Stop);
}

// Stable ascending sort by `mPosition` (records without one come first).
template<typename Record>
void sortByPosition(QList<Record> &records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const Record &a, const Record &b) { return a.mPosition < b.mPosition; });
}

} // namespace tabivo::records

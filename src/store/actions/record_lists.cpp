/*
 * Checks the first argument of a server call before a handler reads it, and turns a missing or
 * wrongly typed one into a RecordError whose text can be printed.
 */
#include "record_lists.h"

namespace tabivo::records {

json::DomArray listArgument(const json::DomArray &args)
{
    if (args.size() == 0)
        throw RecordError("the call has no argument; a record list was expected");
    // value_unsafe skips the error check, so the size test above is what makes reading element 0
    // valid.
    const json::Element first = args.at(0).value_unsafe();
    if (!first.is_array())
        throw RecordError(std::string("argument 1 is ") + json::kindName(first) + ", not a record list");
    return first.get_array().value_unsafe();
}

json::Element objectArgument(const json::DomArray &args)
{
    if (args.size() == 0)
        throw RecordError("the call has no argument; a record was expected");
    const json::Element first = args.at(0).value_unsafe();
    if (!first.is_object())
        throw RecordError(std::string("argument 1 is ") + json::kindName(first) + ", not a record");
    return first;
}

void printFailure(const QString &handler, const std::exception &error)
{
    printLine(QStringLiteral("****** ") + handler + QStringLiteral(" ERROR ") + QString::fromUtf8(error.what()));
}

} // namespace tabivo::records

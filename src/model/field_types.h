// The C++ types of record fields, named after the JSON kinds they are read from. Empty is kept
// apart from every value: std::nullopt, a null QString, a null DateTime, empty bytes.
#pragma once

#include "date_time.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tabivo::fields {

using Int = std::optional<qint64>;
using Real = std::optional<double>;
using Text = QString;
using Bool = std::optional<bool>;
using Flag = bool; // a truth value whose missing or null value reads as false
using Date = DateTime;
using Picture = QByteArray; // Base64 text in JSON, bytes in the record

} // namespace tabivo::fields

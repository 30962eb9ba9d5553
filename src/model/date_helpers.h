// The date helpers of the POS records: reading ISO 8601 texts, writing them back, and the elapsed
// time shown on table and kitchen tiles.
#pragma once

#include "date_time.h"

#include <QString>

#include <string_view>

namespace tabivo {

// Reads yyyy-MM-dd, yyyy-MM-ddTHH:mm, yyyy-MM-ddTHH:mm:ss and yyyy-MM-ddTHH:mm:ss.f (one to six
// fraction digits), with a space allowed for the "T", each optionally ending in "Z" or +HH:mm /
// -HH:mm. A text with a zone becomes universal time, one without is local time. Anything else
// gives `defaultDateTime()`.
DateTime convertDateTime(std::string_view text);
DateTime convertDateTime(const QString &text);

// yyyy-MM-ddTHH:mm:ss.mmm, three more digits when the microseconds are not zero, and "Z" for a
// universal time. A null date-time gives "1990-01-01T00:00:00.000".
QString checkDateTime(const DateTime &date);

// Time from `date` to `now` as "HH:mm:ss": total hours, minutes and seconds, each truncated toward
// zero, each reduced by 60 keeping its sign, padded to two characters. 75 hours give "15:00:00";
// 30 seconds in the future give "00:00:-30".
QString getDifftime(const DateTime &date, const QDateTime &now);
QString getDifftime(const DateTime &date);
// The same text for a time span given in microseconds (the part that needs no time zone).
QString difftimeText(qint64 micros);

} // namespace tabivo

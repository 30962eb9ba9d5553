// The findings the screen audit accepts, each with its reason. One entry a line:
//   kind | size | theme | page | item | reason
// where size, theme, page and item may use * and ? wildcards; '#' starts a comment line. A line
// without a reason, or with another number of fields, is an error: the list must say why.
#pragma once

#include "audit_finding.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace audit {

class AllowList
{
public:
    // Reads the file; errors() lists the lines that could not be read.
    static AllowList read(const QString &path);
    static AllowList parse(const QString &text);

    bool allows(const Finding &finding) const;
    QStringList errors() const { return m_errors; }

private:
    struct Entry
    {
        QString kind;
        QRegularExpression size, theme, page, item;
    };
    QList<Entry> m_entries;
    QStringList m_errors;
};

} // namespace audit

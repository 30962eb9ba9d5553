/*
 * Turns the text of an allow-list into entries and answers whether a finding matches one of them.
 * read() loads the file and hands its text to parse(), which keeps well-formed lines as entries
 * and collects a message for each bad one, so one bad line does not stop the rest. allows() then
 * tests a finding against the entries until one fits.
 */
#include "audit_allow_list.h"

#include <QFile>

namespace audit {

namespace {

// A glob where * and ? match any characters, '/' included (item names are paths).
QRegularExpression pattern(const QString &glob)
{
    QString expression = QRegularExpression::escape(glob);
    expression.replace(QStringLiteral("\\*"), QStringLiteral(".*")).replace(QStringLiteral("\\?"), QStringLiteral("."));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

} // namespace

AllowList AllowList::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        AllowList list;
        list.m_errors << QStringLiteral("cannot read the allow-list %1").arg(path);
        return list;
    }
    return parse(QString::fromUtf8(file.readAll()));
}

AllowList AllowList::parse(const QString &text)
{
    AllowList list;
    const QStringList lines = text.split(u'\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString line = lines[number].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList fields = line.split(u'|');
        for (QString &field : fields)
            field = field.trimmed();
        // A '|' inside the reason makes a seventh field, so such a line is refused too.
        if (fields.size() != 6 || fields[5].isEmpty()) {
            list.m_errors << QStringLiteral("allow-list line %1 needs kind | size | theme | page | item | reason: %2")
                                 .arg(number + 1)
                                 .arg(line);
            continue;
        }
        list.m_entries.append(
            {fields[0], pattern(fields[1]), pattern(fields[2]), pattern(fields[3]), pattern(fields[4])});
    }
    return list;
}

bool AllowList::allows(const Finding &finding) const
{
    // The kind must be equal; only the other four fields take wildcards.
    for (const Entry &entry : m_entries)
        if (entry.kind == finding.kind && entry.size.match(finding.size).hasMatch()
            && entry.theme.match(finding.theme).hasMatch() && entry.page.match(finding.page).hasMatch()
            && entry.item.match(finding.item).hasMatch())
            return true;
    return false;
}

} // namespace audit

// A preferences file in a test's own folder, so no test reads or changes the user's options.
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

// Writes `{members}` (e.g. "\"appType\":0,\"kioskTable\":5") as tabivo.json in `dir` and
// returns its path.
inline QString writePreferences(const QTemporaryDir &dir, const QByteArray &members)
{
    QString path = dir.filePath(QStringLiteral("tabivo.json"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write("{" + members + "}");
    return path;
}

} // namespace testsupport

// The shared test data under tests/fixtures, named by its path below that folder
// ("menu/menu_items.json").
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testsupport {

inline QString fixturePath(const QString &relative)
{
    return QStringLiteral(TABIVO_TEST_FIXTURES "/") + relative;
}

// The file's bytes; a missing file is a mistake in the test, which stops there.
inline QByteArray readFixture(const QString &relative)
{
    QFile file(fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

} // namespace testsupport

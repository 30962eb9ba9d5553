// The qmltypes text (the format qmllint and the QML tools read) for the QML types that C++
// registered under one import, taken from what the running QML engine knows about them.
#pragma once

#include <QString>

class QQmlEngine;

namespace tabivo::qmltypes {

// One module's description: every type registered under `uri`, with the C++ classes they derive
// from up to the first class that Qt's own modules already describe.
QString describeModule(QQmlEngine &engine, const QString &uri);

// The qmldir naming that description and the modules its classes derive from.
QString qmldirFor(const QString &uri, const QString &typesFile);

} // namespace tabivo::qmltypes

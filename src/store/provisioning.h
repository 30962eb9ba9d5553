// Setting a device up without its screen: the command line (and an optional file in the options
// file's own format) only writes options to the options file before the window opens; the
// options file stays the one place where options live. A fixed table given by name is kept as
// given and resolved to its id when the tables arrive.
#pragma once

#include "preferences.h"
#include "table_master.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

namespace tabivo::provisioning {

// The option under which a fixed table's name waits for the tables; empty once resolved.
inline const QString kTableNameKey = QStringLiteral("kioskTableName");
// Truth value: the window is locked down as a guest kiosk.
inline const QString kKioskModeKey = QStringLiteral("kioskMode");

using Write = std::pair<QString, QVariant>;

struct Outcome
{
    enum class Kind { Run, Help, Version, Refused };
    Kind kind = Kind::Run;
    // Help: the help text. Refused: one line naming the option and the reason.
    QString message;
    // Options to store, in the order given; empty unless `kind` is Run.
    QList<Write> writes;
};

// `arguments` without the program name. Qt's own options (-platform, --style ...) are left for
// Qt. Reads the --options file, nothing else; stores nothing.
Outcome parse(const QStringList &arguments);

QString helpText();

// Writes the outcome's options and forces them to the file.
void store(Preferences &preferences, const QList<Write> &writes);

struct TableMatch
{
    std::optional<qint64> id;
    QString line; // what the console is told
};

// Exactly one table of that name (ignoring surrounding spaces and letter case) gives its id.
TableMatch matchTableName(const QString &name, const QList<TableMaster> &tables);

// Resolves a waiting table name against tables that just arrived: stores the id (or -1 when no
// table or two tables match), clears the name and prints one line. Nothing when no name waits.
// The caller updates its own fields from the answer.
std::optional<TableMatch> resolveWaitingTable(Preferences &preferences, const QList<TableMaster> &tables);

} // namespace tabivo::provisioning

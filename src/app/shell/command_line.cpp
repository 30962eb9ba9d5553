/*
 * Decides from the parsed arguments whether the process ends here or goes on to open the window.
 * Help and version give status 0, a refusal gives 2 with its message on stderr, and a run stores
 * its options first.
 */
#include "command_line.h"

#include "console.h"
#include "preferences.h"
#include "provisioning.h"

#include <QStringList>

#include <cstdio>

namespace tabivo {

std::optional<int> provisionFromCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const provisioning::Outcome outcome = provisioning::parse(arguments);
    switch (outcome.kind) {
    case provisioning::Outcome::Kind::Help: std::fputs(qPrintable(outcome.message), stdout); return 0;
    case provisioning::Outcome::Kind::Version: std::printf("tabivo %s\n", TABIVO_VERSION); return 0;
    case provisioning::Outcome::Kind::Refused: std::fprintf(stderr, "%s\n", qPrintable(outcome.message)); return 2;
    case provisioning::Outcome::Kind::Run: break;
    }
    // A refused command line has returned above, so it stores nothing; without writes no
    // Preferences object is made.
    if (!outcome.writes.isEmpty()) {
        Preferences preferences;
        provisioning::store(preferences, outcome.writes);
        QStringList keys;
        for (const auto &write : outcome.writes)
            keys.append(write.first);
        printLine(
            QStringLiteral("provisioning: stored %1 in %2").arg(keys.join(QStringLiteral(", ")), preferences.path()));
    }
    return std::nullopt;
}

} // namespace tabivo

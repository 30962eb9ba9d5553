// The command line at start: help, version, or options written to the options file before the
// window opens (the options file stays the one place where options live).
#pragma once

#include <optional>

namespace tabivo {

// The process's exit status when it must end here (help, version, a refused command line);
// nothing when the window should open. Needs the application's name set, not its object.
std::optional<int> provisionFromCommandLine(int argc, char *argv[]);

} // namespace tabivo

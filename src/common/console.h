// The one place console lines leave the process. Their texts are part of the behaviour that
// operators and tests read, so they go to standard output unchanged, one line each.
#pragma once

#include <QString>
#include <functional>

namespace tabivo {

void printLine(const QString &line);

// Tests capture the console; nullptr restores standard output.
void setConsoleSink(std::function<void(const QString &)> sink);

} // namespace tabivo

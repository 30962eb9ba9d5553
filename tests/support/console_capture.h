// Collects every console line printed while it lives, so tests can check the exact texts.
#pragma once

#include "console.h"

#include <QStringList>

#include <algorithm>

namespace testsupport {

struct ConsoleCapture
{
    QStringList lines;
    ConsoleCapture()
    {
        tabivo::setConsoleSink([this](const QString &line) { lines << line; });
    }
    ~ConsoleCapture() { tabivo::setConsoleSink(nullptr); }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    // How many lines start with `prefix`.
    int count(const QString &prefix) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); }));
    }
};

} // namespace testsupport

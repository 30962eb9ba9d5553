// Shared by the hub benchmark programs: wall-clock microseconds (both processes run on one
// machine, so a server timestamp and a client timestamp can be subtracted) and memory figures.
#pragma once

#include <QByteArray>
#include <QFile>

#include <chrono>
#include <cstdint>

inline std::int64_t epochMicros()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
inline double statusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Starts a new peak (VmHWM) from the current resident size.
inline void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

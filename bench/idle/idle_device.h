// One device left alone: the client (or a bare window) set up in this process, brought to its
// working screen, then watched for a while without being touched.
#pragma once

#include <QString>
#include <QStringList>

namespace tabivo::bench {

struct IdleFigures
{
    double seconds = 0; // wall clock of the idle window
    double cpuMs = 0; // the process's processor time in that window (all threads)
    int frames = 0; // frames rendered in that window
    int tiles = 0; // kitchen tiles alive (kitchen viewer only)
    QStringList timers; // what received timer events, most frequent first
};

// `device`: "kiosk" (order screen of its fixed table), "kitchen" (kitchen view) or "bare" (a
// Material window with one button). Returns false when the device never reached its screen.
bool runIdleDevice(const QString &device, const QString &server, const QString &configDir, int seconds,
                   IdleFigures &figures);

} // namespace tabivo::bench

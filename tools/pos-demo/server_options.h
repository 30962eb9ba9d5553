// The command line of tabivo-pos-demo: where to listen, which restaurant to serve, and the
// generated data sets for benchmarks. --help lists every option and the control interface.
#pragma once

#include "large_data.h"

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace tabivo::posdemo {

struct ServerOptions
{
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8090;
    quint16 adminPort = 8091;
    QString dataFile; // empty: the built-in sample restaurant
    QString stateFile; // empty: the state lives in memory only
    LargeDataOptions large;
    int keepAliveMs = 15000;
    bool quiet = false;
    QString fault = QStringLiteral("none"); // a broken-server mode from the start (see /admin/fault)
};

// Parses the arguments; prints help or an error and exits the process where the parser does.
ServerOptions parseServerOptions(const QStringList &arguments);

} // namespace tabivo::posdemo

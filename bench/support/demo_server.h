// Starting the demo POS server beside a benchmark: on free ports chosen by the server itself,
// whose hub address is read from the line it prints once it listens.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tabivo::bench {

// Starts the demo server (next to this program) with `extraArguments`; returns its hub's URL as
// it printed it, or an empty text when it did not come up within a minute.
inline QString startDemoServerHub(QProcess &server, const QStringList &extraArguments = {})
{
    server.start(QCoreApplication::applicationDirPath() + "/tabivo-pos-demo",
                 QStringList{"--port", "0", "--admin-port", "0", "--quiet"} + extraArguments);
    const QRegularExpression hubLine(QStringLiteral("hub (http://\\S+) control"));
    QByteArray text;
    while (server.waitForReadyRead(60000)) {
        text += server.readAllStandardOutput();
        const auto match = hubLine.match(QString::fromUtf8(text));
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

// The same, returning the hub's host:port (empty when it did not come up).
inline QString startDemoServer(QProcess &server, const QStringList &extraArguments = {})
{
    return QUrl(startDemoServerHub(server, extraArguments)).authority();
}

} // namespace tabivo::bench

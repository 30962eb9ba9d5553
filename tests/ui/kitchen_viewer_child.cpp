// A second kitchen viewer for the demo-server tests, in a process of its own (the store's hub
// connection is one per process). Arguments: the hub port and an order id. It opens the kitchen
// view, prints "ready", then "tile STATE" whenever that order's tile changes state (waiting,
// served or absent), and "qml warning: ..." for every warning of the application's QML; it runs
// until it is ended.
#include "kitchen_demo_viewer.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

const QtMessageHandler defaultHandler = qInstallMessageHandler(nullptr);

void forwardQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String("qrc:/qt/qml/")))
        say(QStringLiteral("qml warning: ") + message);
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(forwardQmlWarnings);
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        say(QStringLiteral("usage: kitchen_viewer_child PORT ORDER_ID"));
        return 2;
    }
    const auto port = quint16(arguments[1].toUInt());
    const qint64 orderId = arguments[2].toLongLong();
    QTemporaryDir dir;
    tabivo::demo::KitchenViewer viewer(dir.filePath(QStringLiteral("tabivo.json")), port);
    if (!viewer.openKitchenView()) {
        say(QStringLiteral("kitchen view not shown"));
        return 1;
    }
    say(QStringLiteral("ready"));
    QString last;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString state = viewer.tileState(orderId);
        if (state != last)
            say(QStringLiteral("tile ") + (last = state));
    });
    poll.start(50);
    return app.exec();
}

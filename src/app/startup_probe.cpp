#include "startup_probe.h"

#include "console.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

namespace tabivo {

void installStartupProbe(QQmlApplicationEngine &engine)
{
    if (!qEnvironmentVariableIsSet("TABIVO_STARTUP_PROBE"))
        return;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject *root, const QUrl &) {
        auto *window = qobject_cast<QQuickWindow *>(root);
        if (!window)
            return;
        // The render thread may swap again before the queued call arrives: report only once.
        auto reported = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [reported] {
            if (*reported)
                return;
            *reported = true;
            printLine(QStringLiteral("first frame"));
        });
    });
}

} // namespace tabivo

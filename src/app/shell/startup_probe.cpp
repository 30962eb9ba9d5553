/*
 * Prints start-up marks to the console, and does nothing unless the probe variable is set. The
 * installed hook marks the creation of the root object, then waits for its window's first swapped
 * frame. It must be installed before the engine loads, or the creation goes unseen.
 */
#include "startup_probe.h"

#include "console.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <ctime>
#include <memory>

namespace tabivo {

namespace {

bool probing()
{
    // Read once per process; setting the variable later has no effect.
    static const bool set = qEnvironmentVariableIsSet("TABIVO_STARTUP_PROBE");
    return set;
}

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    // 2 s and 500000000 ns give 2000 + 500 = 2500 ms.
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

void markStartup(const QString &step)
{
    if (!probing())
        return;
    printLine(QStringLiteral("startup mark %1 %2 %3")
                  .arg(step)
                  .arg(clockMs(CLOCK_MONOTONIC), 0, 'f', 3)
                  .arg(clockMs(CLOCK_PROCESS_CPUTIME_ID), 0, 'f', 3));
}

void installStartupProbe(QQmlApplicationEngine &engine)
{
    if (!probing())
        return;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject *root, const QUrl &) {
        markStartup(QStringLiteral("created"));
        auto *window = qobject_cast<QQuickWindow *>(root);
        // A failed load passes a null root, so "created" is printed but no frame is awaited.
        if (!window)
            return;
        // The render thread may swap again before the queued call arrives: report only once.
        auto reported = std::make_shared<bool>(false);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [reported] {
            if (*reported)
                return;
            *reported = true;
            markStartup(QStringLiteral("frame"));
            printLine(QStringLiteral("first frame"));
        });
    });
}

} // namespace tabivo

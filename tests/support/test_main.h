// QTEST_MAIN and QTEST_GUILESS_MAIN, except that once the test object is gone the event loop runs
// the work its teardown queued (a store's cancelled waits resume their coroutines from the loop)
// before the application ends. Without that, frames of connections still starting at the end of
// a test stay suspended and the leak checker reports them.
#pragma once

#include "event_loop_drain.h"

#include <QCoreApplication>
#include <QTest>

#if defined(QT_GUI_LIB)
#include <QGuiApplication>
#define TABIVO_TEST_APPLICATION QGuiApplication
#else
#define TABIVO_TEST_APPLICATION QCoreApplication
#endif

#define TABIVO_TEST_MAIN_WITH(TestObject, Application) \
    int main(int argc, char *argv[])                   \
    {                                                  \
        QTest::Internal::callInitMain<TestObject>();   \
        Application app(argc, argv);                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);       \
        int status = 0;                                \
        {                                              \
            TestObject tc;                             \
            QTEST_SET_MAIN_SOURCE_PATH                 \
            status = QTest::qExec(&tc, argc, argv);    \
        }                                              \
        testsupport::drainEventLoop();                 \
        return status;                                 \
    }

#define TABIVO_TEST_MAIN(TestObject) TABIVO_TEST_MAIN_WITH(TestObject, TABIVO_TEST_APPLICATION)
#define TABIVO_TEST_GUILESS_MAIN(TestObject) TABIVO_TEST_MAIN_WITH(TestObject, QCoreApplication)

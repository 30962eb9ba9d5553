// Shared helpers: truth values from text, screen rules, and the ordering of AsyncMutex.
#include "async_mutex.h"
#include "screen_rules.h"
#include "util.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <QTest>

#include <stdexcept>

using namespace tabivo;

// Runs table-driven checks of `util::toBoolean` and of the two screen predicates, then checks that
// AsyncMutex runs its queue one task at a time. Each `_data` slot fills a table, and the slot of
// the same name reads it by column name, once per row. The mutex check shares a log and result
// variables by reference among three coroutines and turns the event loop until the last one has
// its answer.
class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void toBoolean_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << std::optional<QString>(QStringLiteral("0")) << false;
        QTest::newRow("false") << std::optional<QString>(QStringLiteral("false")) << false;
        // The optional does hold a value here, a null QString; the "absent" row holds none and
        // expects the opposite answer.
        QTest::newRow("empty") << std::optional<QString>(QString()) << false;
        QTest::newRow("1") << std::optional<QString>(QStringLiteral("1")) << true;
        QTest::newRow("true") << std::optional<QString>(QStringLiteral("true")) << true;
        QTest::newRow("False is not false") << std::optional<QString>(QStringLiteral("False")) << true;
        QTest::newRow("absent") << std::optional<QString>() << true;
    }
    void toBoolean()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(bool, expected);
        QCOMPARE(util::toBoolean(text), expected);
    }

    void screenRules_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("posMode");
        const int staff = int(App_type::staffOrder);
        // 599 and 600 bracket the limit: 900 x 599 counts as mobile although its width is well
        // above 600, so the shorter side decides.
        QTest::newRow("phone 599 short side") << staff << 900.0 << 599.0 << true << false;
        QTest::newRow("tablet 600 landscape") << staff << 1000.0 << 600.0 << false << true;
        QTest::newRow("tablet portrait") << staff << 800.0 << 1280.0 << false << false;
        QTest::newRow("kiosk landscape") << int(App_type::kiosk) << 1280.0 << 800.0 << false << false;
        QTest::newRow("kitchen landscape") << int(App_type::kitchenView) << 1280.0 << 800.0 << false << false;
        // An ordered comparison with NaN is false, so the answers depend on which way round the
        // conditions are written; this row pins them.
        QTest::newRow("size not a number") << staff << qQNaN() << 800.0 << false << true;
    }
    void screenRules()
    {
        QFETCH(int, appType);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, mobile);
        QFETCH(bool, posMode);
        QCOMPARE(isMobileDevice(width, height), mobile);
        QCOMPARE(isPOSmode(App_type(appType), width, height), posMode);
    }

    // Three queued tasks start in queue order even though the first one fails, and each
    // caller sees its own task's outcome.
    void asyncMutexKeepsOrderAfterFailure()
    {
        AsyncMutex mutex;
        QStringList log;
        auto step = [&log](const QString &name, int delayMs, bool fail) -> std::function<QCoro::Task<int>()> {
            // `name` is captured by value because the reference parameter ends with the outer
            // call, long before a queued body runs.
            return [&log, name, delayMs, fail]() -> QCoro::Task<int> {
                log << name + QStringLiteral(" start");
                QTimer timer;
                timer.setSingleShot(true);
                timer.start(delayMs);
                co_await timer;
                log << name + QStringLiteral(" end");
                if (fail)
                    throw std::runtime_error("first failed");
                co_return delayMs;
            };
        };
        bool firstFailed = false;
        int secondResult = 0;
        int thirdResult = 0;
        // The closures must outlive their coroutines, so they are named, not temporaries.
        auto firstBody = [&]() -> QCoro::Task<void> {
            try {
                co_await mutex.run<int>(step(QStringLiteral("a"), 30, true));
            } catch (const std::runtime_error &) {
                firstFailed = true;
            }
        };
        auto secondBody = [&]() -> QCoro::Task<void> {
            secondResult = co_await mutex.run<int>(step(QStringLiteral("b"), 1, false));
        };
        auto thirdBody = [&]() -> QCoro::Task<void> {
            thirdResult = co_await mutex.run<int>(step(QStringLiteral("c"), 1, false));
        };
        // A QCoro task runs at once up to its first suspension, so the order of these three calls
        // is the queue order.
        auto first = firstBody();
        auto second = secondBody();
        auto third = thirdBody();
        // The first task waits 30 ms and the others 1 ms, so without the mutex "b end" and "c end"
        // would be logged before "a end".
        QTRY_COMPARE(thirdResult, 1);
        QVERIFY(firstFailed);
        QCOMPARE(secondResult, 1);
        QCOMPARE(log, (QStringList{"a start", "a end", "b start", "b end", "c start", "c end"}));
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"

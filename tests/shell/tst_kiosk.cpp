// Kiosk mode of the root window: full screen without decorations, no way out by a close request
// or a leaving shortcut, and the pointer hidden after a while without pointer movement.
#include "app_shell.h"
#include "kiosk_guard.h"
#include "preferences_file.h"
#include "qml_registration.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The plugin is linked in statically, so it has to be named here for the engine to find the Tabivo
// module. The slots below share one engine, window and guard and run in the order they are
// declared. Each of them expects kiosk mode to be on at its start and switches it on again at its
// end, so a new slot has to keep that up.
Q_IMPORT_QML_PLUGIN(TabivoPlugin)

class TestKiosk : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // Owned as a child of the test object, so it is deleted in the QObject base destructor, after
    // the engine member that hands it to QML.
    Vantro15Store *m_store = nullptr;
    tabivo::AppShell m_shell;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    tabivo::KioskGuard *m_kiosk = nullptr;
    // Declared after m_engine, so the item is destroyed before the engine that created it.
    std::unique_ptr<QObject> m_shortcut;

private slots:
    // The options file asks for kiosk mode, as `--kiosk-mode on` leaves it.
    void initTestCase()
    {
        // A close that goes through (kiosk mode off) must not end the test.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        // The option has to be on disk before the store is created and the window loaded: the test
        // wants a start in kiosk mode, not a later switch to it.
        m_store = new Vantro15Store(testsupport::writePreferences(m_dir, R"("kioskMode":true)"), this);
        tabivo::registerQmlTypes(m_store, &m_shell);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        // Asks the engine for its own singleton, so the test switches the same guard object that
        // the QML uses.
        m_kiosk = m_engine->singletonInstance<tabivo::KioskGuard *>(qmlTypeId("Tabivo.Core", 1, 0, "Kiosk"));
        QVERIFY(m_kiosk);
        QVERIFY(m_kiosk->active());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        // A shortcut of the kind a page might hold, to see which keys still reach shortcuts.
        QQmlComponent component(m_engine.get());
        // Both properties sit on the outer item so that the test can reach them by name: it writes
        // a new sequence for each data row and reads back how often the shortcut fired.
        component.setData(R"(
            import QtQuick
            Item {
                id: holder
                property int fired: 0
                property string sequence
                Shortcut { sequence: holder.sequence; context: Qt.ApplicationShortcut; onActivated: holder.fired++ }
            })",
                          QUrl());
        m_shortcut.reset(component.create());
        QVERIFY2(m_shortcut, qPrintable(component.errorString()));
        // This sets the visual parent, not the QObject one, so m_shortcut still owns the item.
        m_shortcut->setProperty("parent", QVariant::fromValue(m_window->contentItem()));
    }

    void windowFollowsKioskMode()
    {
        QCOMPARE(m_window->visibility(), QWindow::FullScreen);
        QVERIFY(m_window->flags().testFlag(Qt::FramelessWindowHint));
        // The checks follow each switch without a wait, so the window has to change its visibility
        // and flags within setActive() itself.
        m_kiosk->setActive(false);
        QVERIFY(m_window->visibility() != QWindow::FullScreen);
        QVERIFY(!m_window->flags().testFlag(Qt::FramelessWindowHint));
        m_kiosk->setActive(true);
        QCOMPARE(m_window->visibility(), QWindow::FullScreen);
    }

    void closeRequestIsRefused()
    {
        m_window->close();
        QVERIFY(m_window->isVisible());
        // The same close() with kiosk mode off is the counter-check: it hides the window, which
        // shows that the refusal above came from kiosk mode.
        m_kiosk->setActive(false);
        m_window->close();
        QVERIFY(!m_window->isVisible());
        // The window was really closed, so it is shown and exposed again for the slots that
        // follow, which send it keys and pointer moves.
        m_kiosk->setActive(true);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // Leaving keys never reach a shortcut in kiosk mode; other keys still do, and leaving keys do
    // again once kiosk mode is off.
    void leavingKeysReachNoShortcut_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("kiosk");
        // The number of activations expected from one key press: 0 when the key is held back, 1
        // when it gets through. The last two rows guard against a filter that swallows every key
        // or that stays in force outside kiosk mode.
        QTest::addColumn<int>("fired");
        QTest::newRow("Alt+F4 in kiosk") << QStringLiteral("Alt+F4") << true << 0;
        QTest::newRow("Ctrl+Q in kiosk") << QStringLiteral("Ctrl+Q") << true << 0;
        QTest::newRow("Ctrl+W in kiosk") << QStringLiteral("Ctrl+W") << true << 0;
        QTest::newRow("F11 in kiosk") << QStringLiteral("F11") << true << 0;
        QTest::newRow("Ctrl+F elsewhere in kiosk") << QStringLiteral("Ctrl+F") << true << 1;
        QTest::newRow("Ctrl+Q without kiosk") << QStringLiteral("Ctrl+Q") << false << 1;
    }
    void leavingKeysReachNoShortcut()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, kiosk);
        m_kiosk->setActive(kiosk);
        // One holder serves all rows, so the count of the row before has to be cleared first.
        m_shortcut->setProperty("fired", 0);
        m_shortcut->setProperty("sequence", sequence);
        // Shortcuts are matched in the active application, so without this wait a count of 0 could
        // mean a missing focus instead of a key held back.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        const QKeySequence keys(sequence);
        QTest::keySequence(m_window, keys);
        // QTEST compares with the row's "fired" column.
        QTEST(m_shortcut->property("fired").toInt(), "fired");
        QVERIFY(m_window->isVisible());
        m_kiosk->setActive(true);
    }

    void pointerHiddenWhenIdle()
    {
        // A short idle time keeps the test quick; the waits below allow 2000 ms, well above the
        // 300 ms, for slow machines.
        m_kiosk->setPointerIdleMs(300);
        QTest::mouseMove(m_window, QPoint(10, 10));
        QVERIFY(!m_kiosk->pointerHidden());
        QTRY_VERIFY_WITH_TIMEOUT(m_kiosk->pointerHidden(), 2000);
        // overrideCursor() is null while no override is set, so this check has to come before the
        // shape is read.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

        // The target differs from the first point, so this is a real movement; it must bring the
        // pointer back and take the override away at once.
        QTest::mouseMove(m_window, QPoint(40, 40));
        QVERIFY(!m_kiosk->pointerHidden());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Waits until the pointer is hidden a second time, so that switching kiosk mode off below
        // has a blank cursor to remove, this time without any movement.
        QTRY_VERIFY_WITH_TIMEOUT(m_kiosk->pointerHidden(), 2000);

        m_kiosk->setActive(false);
        QVERIFY(!QGuiApplication::overrideCursor());
        m_kiosk->setActive(true);
    }
};

TABIVO_TEST_MAIN(TestKiosk)
#include "tst_kiosk.moc"

// The application shell: restart of the view tree, what bindings see of one action, and the
// lifecycle lines.
#include "app_shell.h"
#include "console.h"
#include "lifecycle_watcher.h"
#include "qml_registration.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

class TestShell : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    Vantro15Store *m_store = nullptr;
    tabivo::AppShell m_shell;
    // One engine for the whole test: a singleton instance may belong to one engine only.
    std::unique_ptr<QQmlApplicationEngine> m_engine;

private slots:
    void initTestCase()
    {
        m_store = new Vantro15Store(m_dir.filePath(QStringLiteral("tabivo.json")), this);
        tabivo::registerQmlTypes(m_store, &m_shell);
        m_engine = std::make_unique<QQmlApplicationEngine>();
    }

    void restartRebuildsViewsButKeepsTheStore()
    {
        QQmlApplicationEngine &engine = *m_engine;
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Tabivo"));

        QPointer<QObject> before = window->findChild<QObject *>(QStringLiteral("mainApp"));
        QVERIFY(before);
        QObject *storeBefore = engine.singletonInstance<QObject *>(qmlTypeId("Tabivo.Core", 1, 0, "Store"));
        m_shell.restart();
        QTRY_VERIFY(before.isNull());
        QObject *after = window->findChild<QObject *>(QStringLiteral("mainApp"));
        QVERIFY(after);
        QCOMPARE(engine.singletonInstance<QObject *>(qmlTypeId("Tabivo.Core", 1, 0, "Store")), storeBefore);
        QCOMPARE(storeBefore, m_store);
    }

    // `getAppType` changes the type and the fixed table in one action: a binding over both
    // takes the final value in one step and never shows a mix of old and new.
    void bindingSeesOnlyTheActionsEndState()
    {
        QQmlComponent component(m_engine.get());
        component.setData(R"(
            import QtQml
            import Tabivo.Core
            QtObject {
                property var seen: []
                property string combined: Store.appType + "/" + Store.kioskTable
                onCombinedChanged: seen.push(combined)
            })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        m_store->changeAppType(int(tabivo::App_type::staffOrder));
        object->setProperty("seen", QVariantList());

        m_store->preferences().write(QStringLiteral("appType"), qint64(0));
        m_store->preferences().write(QStringLiteral("kioskTable"), qint64(7));
        m_store->getAppType();
        QCOMPARE(object->property("seen").toStringList(), QStringList{QStringLiteral("0/7")});
    }

    // Every routed page must load without a QML error: a typo in any page fails here rather
    // than on a device.
    void everyRoutedPageLoads_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *page : {"pages/MainPage", "pages/OrderPage", "pages/ItemDetailsPage",
                                 "pages/ServerSettingAction", "pages/LoginPage", "pages/TablePage",
                                 "pages/OrderViewPage", "pages/TabivoPage", "pages/TakeAwayOrderPage"})
            QTest::newRow(page) << QString::fromLatin1(page);
    }
    void everyRoutedPageLoads()
    {
        QFETCH(QString, page);
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/%1.qml").arg(page)));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void lifecycleLines()
    {
        QStringList lines;
        tabivo::setConsoleSink([&lines](const QString &line) { lines << line; });
        int resumes = 0;
        tabivo::LifecycleWatcher watcher([&resumes] { ++resumes; });
        watcher.handleStateChange(Qt::ApplicationActive); // start-up
        QCOMPARE(resumes, 0);
        watcher.handleStateChange(Qt::ApplicationInactive);
        watcher.handleStateChange(Qt::ApplicationSuspended);
        watcher.handleStateChange(Qt::ApplicationActive);
        tabivo::setConsoleSink(nullptr);
        QCOMPARE(resumes, 1);
        QCOMPARE(lines, (QStringList{QStringLiteral("application inactive"), QStringLiteral("application resume")}));
    }
};

TABIVO_TEST_MAIN(TestShell)
#include "tst_shell.moc"

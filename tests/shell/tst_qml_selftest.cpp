// Every page, dialog and drawer of the QML module is created once (a pop-up also opened), and
// every other QML file of the module compiled, failing on any QML warning or error. The files are
// found by listing the module's folders, so a screen added in a new folder is covered without
// editing this test.
#include "app_shell.h"
#include "qml_registration.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

const QString kModuleRoot = QStringLiteral(":/qt/qml/Tabivo");

QStringList moduleQmlFiles()
{
    QStringList files;
    QDirIterator it(kModuleRoot, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(kModuleRoot.size() + 1);
    files.sort();
    return files;
}

// Screens are created; other files (parts of screens, which may need their parent's properties)
// are only compiled.
bool isScreen(const QString &file, const QStringList &routedPages)
{
    static const QRegularExpression screenName(
        QStringLiteral("(^|/)(pages|dialogs|drawers)/|(Page|Dialog|Drawer|Popup|Sheet)\\.qml$"));
    return routedPages.contains(file) || screenName.match(file).hasMatch();
}

// Collects, while it lives, the engine's warnings and errors and the QML console's warnings. Lines
// from the C++ core (a connection that fails, say) are not the QML's concern here.
class WarningCollector
{
public:
    explicit WarningCollector(QQmlEngine &engine)
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(&WarningCollector::handle);
        m_connection = QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                s_lines << error.toString();
        });
        s_forward = m_previous;
    }
    ~WarningCollector()
    {
        QObject::disconnect(m_connection);
        qInstallMessageHandler(m_previous);
    }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const QLatin1String category(context.category ? context.category : "");
        const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js")
            || message.contains(QLatin1String("qrc:/qt/qml/"));
        if (type != QtDebugMsg && type != QtInfoMsg && fromQml && !s_lines.contains(message))
            s_lines << message;
        if (s_forward)
            s_forward(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_forward = nullptr;
    QtMessageHandler m_previous = nullptr;
    QMetaObject::Connection m_connection;
};

} // namespace

class TestQmlSelfTest : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    Vantro15Store *m_store = nullptr;
    tabivo::AppShell m_shell;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    QStringList routedPages()
    {
        QQmlComponent component(m_engine.get());
        component.setData(R"(
            import QtQml
            import "qrc:/qt/qml/Tabivo/Routes.js" as Routes
            QtObject { property var pages: Object.values(Routes.getRoute()) })",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        return object ? object->property("pages").toStringList() : QStringList();
    }

    void addRows(bool screens)
    {
        QTest::addColumn<QString>("file");
        const QStringList routed = routedPages();
        for (const QString &file : moduleQmlFiles())
            if (isScreen(file, routed) == screens)
                QTest::newRow(qPrintable(file)) << file;
    }

    static QUrl urlOf(const QString &file) { return QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/") + file); }

    void openAndClose(QObject *popup)
    {
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!popup->property("visible").toBool());
    }

private slots:
    void initTestCase()
    {
        m_store = new Vantro15Store(m_dir.filePath(QStringLiteral("tabivo.json")), this);
        // The start page connects as it opens; port 9 (discard) keeps it from finding a server.
        m_store->preferences().write(QStringLiteral("server"), QStringLiteral("127.0.0.1:9"));
        tabivo::registerQmlTypes(m_store, &m_shell);
        m_engine = std::make_unique<QQmlEngine>();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
        m_window->show();
    }

    void theModuleIsFound()
    {
        QVERIFY(moduleQmlFiles().contains(QStringLiteral("Main.qml")));
        const QStringList routed = routedPages();
        QVERIFY(!routed.isEmpty());
        for (const QString &page : routed)
            QVERIFY2(moduleQmlFiles().contains(page), qPrintable(page + QStringLiteral(" is routed but missing")));
    }

    void everyScreenIsCreatedWithoutWarnings_data() { addRows(true); }
    void everyScreenIsCreatedWithoutWarnings()
    {
        QFETCH(QString, file);
        WarningCollector warnings(*m_engine);
        QQmlComponent component(m_engine.get(), urlOf(file));
        QObject *object = component.beginCreate(m_engine->rootContext());
        QVERIFY2(object, qPrintable(component.errorString()));
        std::unique_ptr<QObject> owner(object);
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(m_window->contentItem());
        else if (object->inherits("QQuickPopup"))
            object->setProperty("parent", QVariant::fromValue(m_window->contentItem()));
        component.completeCreate();
        QVERIFY2(!component.isError(), qPrintable(component.errorString()));
        if (object->inherits("QQuickPopup"))
            openAndClose(object);
        QTest::qWait(20); // bindings and loaders that run on the next turn of the event loop
        owner.reset();
        QVERIFY2(warnings.lines().isEmpty(), qPrintable(warnings.lines().join(u'\n')));
    }

    void everyOtherFileCompilesWithoutWarnings_data() { addRows(false); }
    void everyOtherFileCompilesWithoutWarnings()
    {
        QFETCH(QString, file);
        WarningCollector warnings(*m_engine);
        QQmlComponent component(m_engine.get(), urlOf(file));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        QVERIFY2(warnings.lines().isEmpty(), qPrintable(warnings.lines().join(u'\n')));
    }
};

TABIVO_TEST_MAIN(TestQmlSelfTest)
#include "tst_qml_selftest.moc"

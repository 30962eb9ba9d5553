// The menu screens against the demo POS server: its menu (pictures, out-of-stock dishes,
// required levels with a loop level) shows in every menu view, and dishes walk through their
// levels into the cart with their modifiers in order.
#include "app_shell.h"
#include "bell_sound.h"
#include "demo_control.h"
#include "haptics.h"
#include "modifier_slots.h"
#include "qml_registration.h"
#include "recording_notification_service.h"
#include "screen_services.h"
#include "test_main.h"
#include "vantro15store.h"

#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TabivoPlugin)

namespace {

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

// The cart's lines as "name xquantity [modifiers]".
QStringList cartLines(const Vantro15Store &store)
{
    QStringList lines;
    for (const tabivo::OrderEntry &line : store.newOrderEntries()) {
        QStringList modifiers;
        for (int slot = 1; slot <= 20; ++slot) {
            const tabivo::ModifierSlot held = tabivo::modifierSlot(line, slot);
            if (held.occupied())
                modifiers << held.name;
        }
        lines << QStringLiteral("%1 x%2 [%3]")
                     .arg(line.mMenuItemName)
                     .arg(line.mQuantity.value_or(0))
                     .arg(modifiers.join(u", "));
    }
    return lines;
}

} // namespace

class TestDemoMenu : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    tabivo::demo::DemoServerProcess m_server;
    std::unique_ptr<Vantro15Store> m_store;
    tabivo::AppShell m_shell;
    tabivo::RecordingNotificationService m_notifications;
    tabivo::RecordingHaptics m_haptics;
    tabivo::BellSound m_bell;
    std::unique_ptr<tabivo::ScreenServices> m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    QQuickItem *item(const QString &name) { return findItem(m_window->contentItem(), name); }
    // Waits for a visible item of that name and taps its middle.
    void tap(const QString &name)
    {
        QQuickItem *target = nullptr;
        QTRY_VERIFY2((target = item(name)) && target->isVisible() && target->width() > 0, qPrintable(name));
        QTest::qWait(50);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    }
    // A picture grid of one group over the order page (the group tabs' store action comes with
    // the order screen).
    std::unique_ptr<QQuickItem> showGroup(int group)
    {
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral(R"(import QtQuick
            import Tabivo
            import Tabivo.Core
            Rectangle {
                width: 1280; height: 800; z: 100; color: "white"
                MenuItemsModel { id: dishes; store: Store; groupId: %1 }
                GridMenus { anchors.fill: parent; items: dishes }
            })")
                              .arg(group)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickItem> grid(qobject_cast<QQuickItem *>(component.create()));
        if (grid)
            grid->setParentItem(m_window->contentItem());
        else
            qWarning() << component.errorString();
        return grid;
    }
    void waitClosed(const QString &name) { QTRY_VERIFY2(!item(name) || !item(name)->isVisible(), qPrintable(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start(QStringLiteral(DEMO_SERVER)));
        QTRY_VERIFY_WITH_TIMEOUT(m_server.listening(), 20000);

        m_store = std::make_unique<Vantro15Store>(m_dir.filePath(QStringLiteral("tabivo.json")));
        m_store->preferences().write(QStringLiteral("server"), QStringLiteral("127.0.0.1:%1").arg(m_server.port));
        m_store->preferences().write(QStringLiteral("appType"), qint64(2));
        m_store->preferences().sync();
        m_services = std::make_unique<tabivo::ScreenServices>(*m_store, m_notifications, m_haptics, m_bell);
        tabivo::registerQmlTypes(m_store.get(), &m_shell, m_services.get());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        // Inline views find the module's QML files through its folder in the resources.
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Tabivo/Main.qml")));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The full data set arrives once the start page has connected.
        QTRY_VERIFY_WITH_TIMEOUT(m_store->menuItems().size() == 60 && !m_store->menuRequiredModifiers().isEmpty()
                                     && !m_store->menuModifiers().isEmpty(),
                                 30000);
        QObject *app = item(QStringLiteral("mainApp"));
        QVERIFY(app);
        QMetaObject::invokeMethod(app, "navigate", Q_ARG(QVariant, QStringLiteral("/order")),
                                  Q_ARG(QVariant, QVariant()));
        QTRY_VERIFY(item(QStringLiteral("OrderPage")));
    }
    void cleanupTestCase() { m_engine.reset(); }
    void init() { m_store->clearTable(); }

    // The first group's dishes with their pictures decoded at the box size, and the out-of-stock
    // dish marked.
    void pictureGridShowsTheMenu()
    {
        // The menu's arrival chose the first group.
        QCOMPARE(m_store->selectMenuGroupId(), std::optional<qint64>(1));
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = item(QStringLiteral("menuTile_101"))));
        QQuickItem *picture = findItem(findItem(tile, QStringLiteral("tilePicture")), QStringLiteral("picture"));
        QTRY_COMPARE(picture->property("status").toInt(), 1 /* Image.Ready */);
        QCOMPARE(picture->property("implicitWidth").toDouble(), 120.0);
        QQuickItem *outOfStock = item(QStringLiteral("menuTile_108"));
        QVERIFY(outOfStock);
        QVERIFY(findItem(outOfStock, QStringLiteral("outOfStockMark"))->isVisible());
    }

    // The staff grid and the picture list show the same dishes.
    void otherViewsShowTheMenu()
    {
        QQmlComponent component(m_engine.get());
        component.setData(R"(import QtQuick
            import Tabivo
            import Tabivo.Core
            Row {
                width: 1200; height: 700
                MenuItemsModel { id: mains; store: Store; groupId: 2 }
                GridStaffMenus { width: 600; height: 700; items: mains }
                ListMenus { width: 600; height: 700; items: mains }
            })",
                          QUrl());
        std::unique_ptr<QQuickItem> views(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(views, qPrintable(component.errorString()));
        views->setParentItem(m_window->contentItem());
        views->setZ(100);
        QTRY_VERIFY(findItem(views.get(), QStringLiteral("staffTile_201")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = findItem(views.get(), QStringLiteral("menuRow_208"))));
        QCOMPARE(row->property("accessibleDescription").toString(), QStringLiteral("out of stock"));
        QCOMPARE(findItem(findItem(views.get(), QStringLiteral("staffTile_201")), QStringLiteral("staffPrice"))
                     ->property("text")
                     .toString(),
                 QStringLiteral("$32.0"));
    }

    // Sirloin Steak: doneness at level 1, a side at level 2, one tap each.
    void twoLevelsEnterTheCartInOrder()
    {
        const auto grid = showGroup(2);
        tap(QStringLiteral("menuTile_201"));
        tap(QStringLiteral("addToCartButton"));
        tap(QStringLiteral("option_3"));
        tap(QStringLiteral("option_5"));
        waitClosed(QStringLiteral("modifierDialog"));
        waitClosed(QStringLiteral("itemDetailsDialog"));
        QCOMPARE(cartLines(*m_store), QStringList{"Sirloin Steak x1 [Well done, Green salad]"});
    }

    // Build Your Own pizza: a base, then toppings on a loop level until "Confirm".
    void loopLevelTakesSeveral()
    {
        const auto grid = showGroup(4);
        tap(QStringLiteral("menuTile_406"));
        tap(QStringLiteral("addToCartButton"));
        tap(QStringLiteral("option_21"));
        tap(QStringLiteral("option_10"));
        tap(QStringLiteral("option_12"));
        tap(QStringLiteral("confirmButton"));
        waitClosed(QStringLiteral("modifierDialog"));
        QCOMPARE(cartLines(*m_store).size(), 1);
        QVERIFY2(cartLines(*m_store).first().endsWith(u"x1 [Classic base, Extra cheese, Olives]"),
                 qPrintable(cartLines(*m_store).first()));
    }
};

TABIVO_TEST_MAIN(TestDemoMenu)
#include "tst_demo_menu.moc"

// The menu screens' rules and models against the fixture menu: names by language, price texts,
// tile shapes, the dishes of a group, the add-to-cart step and the walk through modifier levels.
#include "menu_cart.h"
#include "menu_display.h"
#include "menu_item_view.h"
#include "menu_items_model.h"
#include "menu_test_data.h"
#include "modifier_flow.h"
#include "modifier_slots.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using tabivo::LanguageType;
using tabivo::menu::MenuItemsModel;
using tabivo::menu::ModifierFlow;
using Outcome = ModifierFlow::Outcome;

namespace {

// Checks the menu's text and layout rules by calling them directly, and its models by loading a
// MenuStore from fixture files. Each run of a test that needs data builds its own store, so tests
// leave nothing behind for one another. Model tests compare a whole column of one role at a time.
// MenuCart and ModifierFlow leave their results in the store, as the selected modifiers and the
// new order's entries, so those tests look there and compare the cart as lines of text. A second
// set of tests, for pictures, runs after this class in the same program.
QStringList column(const QAbstractItemModel &model, int role)
{
    // Values are compared as text whatever the role's type, so a bool role reads as "true" or
    // "false" in the expected lists.
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// The cart as "name x quantity [modifier, ...]" lines.
QStringList cartLines(const Vantro15Store &store)
{
    QStringList lines;
    for (const tabivo::OrderEntry &line : store.newOrderEntries()) {
        QStringList modifiers;
        // Looks at all twenty slots and does not stop at a free one, so a modifier stored behind a
        // gap would still show up in the line.
        for (int slot = 1; slot <= 20; ++slot) {
            const tabivo::ModifierSlot held = tabivo::modifierSlot(line, slot);
            if (held.occupied())
                modifiers << held.name;
        }
        // A line without a quantity prints as x0, so it stands out in a comparison and does not
        // stop the test.
        lines << QStringLiteral("%1 x%2 [%3]")
                     .arg(line.mMenuItemName)
                     .arg(line.mQuantity.value_or(0))
                     .arg(modifiers.join(u", "));
    }
    return lines;
}

} // namespace

// Qt Test runs a test once for each row of the function that has the same name with _data added.
// The store is built inside the test body, so every such row starts from the untouched fixture.
class TestMenuLogic : public QObject
{
    Q_OBJECT
private slots:
    void nameByLanguage_data()
    {
        // The number is cast to LanguageType: 0 asks for the default name and 1 to 3 for the other
        // names. An empty name and a null one both fall back to the default, and the description
        // does the same.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("default") << 0 << "Garlic Flatbread"
                                 << "Warm flatbread with garlic butter";
        QTest::newRow("name1") << 1 << "Pan de ajo"
                               << "Pan caliente con mantequilla de ajo";
        QTest::newRow("name2 empty: the default") << 2 << "Garlic Flatbread"
                                                  << "Warm flatbread with garlic butter";
        QTest::newRow("name3 null: the default") << 3 << "Garlic Flatbread"
                                                 << "Warm flatbread with garlic butter";
    }
    void nameByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, description);
        menutest::MenuStore data;
        // The first item of the fixture is the Garlic Flatbread, which has a first other name but
        // an empty second and a null third, so one record covers all four rows.
        const tabivo::MenuItem &item = data.store->menuItems().first();
        QCOMPARE(tabivo::menu::itemName(item, LanguageType(language)), name);
        QCOMPARE(tabivo::menu::itemDescription(item, LanguageType(language)), description);
    }

    void priceText_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("whole") << 12.0 << "12.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("two digits") << 8.95 << "8.95";
        // The sum is not exactly 0.3 as a double, and the text has to show that. The rule is the
        // fewest digits that give the same number back, with at least one decimal: 8.95 stays 8.95
        // and 12 becomes 12.0.
        QTest::newRow("no rounding away") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("negative") << -3.0 << "-3.0";
        // Common number formatting turns to an exponent at this size. The text must keep all 22
        // digits and still end in ".0".
        QTest::newRow("large, no exponent") << 1e21 << "1000000000000000000000.0";
    }
    void priceText()
    {
        QFETCH(double, price);
        QFETCH(QString, text);
        QCOMPARE(tabivo::menu::priceText(price), text);
    }

    void tileShapes_data()
    {
        // The first column is the window's shorter side. The last two are the shapes expected for
        // the picture tile and for the staff tile.
        QTest::addColumn<double>("shortest");
        QTest::addColumn<bool>("posMode");
        QTest::addColumn<double>("picture");
        QTest::addColumn<double>("staff");
        QTest::newRow("phone") << 390.0 << false << 0.7 << 1.0;
        QTest::newRow("599") << 599.0 << false << 0.7 << 1.0;
        // 599 and 600 stand on the two sides of a limit: at exactly 600 both shapes already
        // change, from 0.7 to 0.9 and from 1.0 to 1.5.
        QTest::newRow("600") << 600.0 << false << 0.9 << 1.5;
        QTest::newRow("650") << 650.0 << true << 0.9 << 1.5;
        QTest::newRow("700 tablet") << 700.0 << false << 1.2 << 1.5;
        // POS mode has its own shapes at 800, while the POS row at 650 gets the same values as 600
        // without POS mode. The flag therefore matters only on larger screens.
        QTest::newRow("800 POS") << 800.0 << true << 0.7 << 1.8;
    }
    void tileShapes()
    {
        QFETCH(double, shortest);
        QFETCH(bool, posMode);
        QFETCH(double, picture);
        QFETCH(double, staff);
        QCOMPARE(tabivo::menu::pictureTileRatio(shortest, posMode), picture);
        QCOMPARE(tabivo::menu::staffTileRatio(shortest, posMode), staff);
        // The column counts do not depend on the row, so they are simply checked again each time:
        // three for an upright phone, four for a wide screen.
        QCOMPARE(tabivo::menu::pictureColumns(390, 844), 3);
        QCOMPARE(tabivo::menu::pictureColumns(1280, 800), 4);
    }

    void itemsOfAGroup_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<bool>("kioskFilter");
        QTest::addColumn<QStringList>("names");
        // The dishes in the order the fixture has them. Staff Meal is the hidden one and comes
        // last, so the first three names are what a kiosk shows.
        const QStringList all{"Garlic Flatbread", "Beetroot Salad", "Soup of the Day", "Staff Meal"};
        QTest::newRow("staff") << 2 << true << all;
        QTest::newRow("kiosk leaves out hidden items") << 0 << true << all.mid(0, 3);
        // A dish is left out only when both hold: the app is a kiosk and the view asked for the
        // filter. The first row has the filter alone, this one the kiosk alone.
        QTest::newRow("kiosk, no filter asked") << 0 << false << all;
    }
    void itemsOfAGroup()
    {
        QFETCH(int, appType);
        QFETCH(bool, kioskFilter);
        QFETCH(QStringList, names);
        menutest::MenuStore data;
        data.store->changeAppType(appType);
        MenuItemsModel model;
        model.setStore(data.store.get());
        model.setKioskFilter(kioskFilter);
        QCOMPARE(model.rowCount(), 0); // no group yet
        model.setGroupId(1);
        QCOMPARE(column(model, MenuItemsModel::NameRole), names);
        QCOMPARE(column(model, MenuItemsModel::PriceTextRole).first(), QStringLiteral("7.5"));
        // Only the first three rows are compared, because the fourth dish is missing when the
        // kiosk filter applies.
        QCOMPARE(column(model, MenuItemsModel::OutOfStockRole).mid(0, 3), (QStringList{"false", "true", "true"}));
        QCOMPARE(column(model, MenuItemsModel::HasPictureRole).mid(0, 3), (QStringList{"true", "true", "false"}));
        QCOMPARE(column(model, MenuItemsModel::AccessibleNameRole).first(), QStringLiteral("Garlic Flatbread, 7.5"));
        QCOMPARE(column(model, MenuItemsModel::AccessibleDescriptionRole).mid(0, 2), (QStringList{"", "out of stock"}));
    }

    // A push that changes one dish redraws its row only; a language change redraws the texts.
    void changesPatchRows()
    {
        menutest::MenuStore data;
        MenuItemsModel model;
        model.setStore(data.store.get());
        model.setGroupId(1);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The file holds item 101 again, now out of stock. It is the group's first dish, so the
        // one signal must name row 0.
        data.pushFile("menuItemUpdate", QStringLiteral("item_101_changed.json"));
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(model.index(0, 0).data(MenuItemsModel::OutOfStockRole).toBool(), true);

        // Emptied so that the next count covers the language change alone, which has to arrive as
        // a single signal.
        changed.clear();
        data.store->setUseOtherLanguage(true);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0, 0).data(MenuItemsModel::NameRole).toString(), QStringLiteral("Pan de ajo"));
        // Only the default name, whatever the language, for the order page's plain list.
        QCOMPARE(model.index(0, 0).data(MenuItemsModel::DefaultNameRole).toString(),
                 QStringLiteral("Garlic Flatbread"));
    }

    // A menu push that takes the group's first dish away removes that row only, and its return
    // inserts it again: the other dishes keep their delegates.
    void dishesLeavingAndComingBackPatchRows()
    {
        menutest::MenuStore data;
        MenuItemsModel model;
        model.setStore(data.store.get());
        model.setGroupId(1);
        const QStringList names = column(model, MenuItemsModel::NameRole);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy counts(&model, &MenuItemsModel::countChanged);
        // The fixture's first dish moves to another group.
        QByteArray items = data.itemsJson();
        // The text must match the fixture's spacing and comma exactly. Only its first occurrence
        // is replaced below, so one dish leaves the group and the rest stay.
        const QByteArray groupOne = "\"menuGroupId\": 1,";
        const qsizetype at = items.indexOf(groupOne);
        // indexOf gives -1 when the text is not found. The test ends here in that case, before the
        // replacement uses the position.
        QVERIFY(at > 0);
        items.replace(at, groupOne.size(), "\"menuGroupId\": 9,");
        data.push("menuItemList", items);
        QCOMPARE(removed.count(), 1);
        // The arguments of rowsRemoved are the parent, the first row and the last row, so index 1
        // is the first row removed. The comparison of names that follows shows that no other row
        // went with it.
        QCOMPARE(removed.first().at(1).toInt(), 0);
        QCOMPARE(column(model, MenuItemsModel::NameRole), names.mid(1));

        data.push("menuItemList", data.itemsJson());
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(column(model, MenuItemsModel::NameRole), names);
        QCOMPARE(reset.count(), 0);
        // One change of the count for the dish leaving and one for its return.
        QCOMPARE(counts.count(), 2);
    }

    // The item details dialog follows the menu and the language.
    void itemView()
    {
        menutest::MenuStore data;
        tabivo::menu::MenuItemView view;
        view.setStore(data.store.get());
        view.setItemId(101);
        QVERIFY(view.found());
        QCOMPARE(view.name(), QStringLiteral("Garlic Flatbread"));
        QCOMPARE(view.priceText(), QStringLiteral("7.5"));
        QSignalSpy changed(&view, &tabivo::menu::MenuItemView::changed);
        data.pushFile("menuItemUpdate", QStringLiteral("item_101_changed.json"));
        // At least one signal is asked for, not exactly one: the dialog only needs to hear of the
        // change, however often.
        QVERIFY(changed.count() >= 1);
        QVERIFY(view.outOfStock());
        // An id the menu does not have must clear the view. Keeping the last dish's name would
        // show the wrong item in the dialog.
        view.setItemId(999);
        QVERIFY(!view.found());
        QCOMPARE(view.name(), QString());
    }

    // Without required modifiers the item goes straight in, with an empty working set before and
    // after, and merges with an equal line.
    void directAdd()
    {
        menutest::MenuStore data;
        tabivo::menu::MenuCart cart(*data.store);
        QVERIFY(!cart.needsModifiers(101));
        QVERIFY(cart.needsModifiers(201));
        // Puts a leftover modifier into the working set. The empty brackets in the cart line below
        // show that addDirect drops it before adding, and the check after that shows the set is
        // empty again.
        data.store->setSelected_Modifiers({data.store->menuModifiers().first()});
        QVERIFY(cart.addDirect(101, 3));
        QCOMPARE(cartLines(*data.store), QStringList{"Garlic Flatbread x3 []"});
        QVERIFY(data.store->selected_Modifiers().isEmpty());
        // The same dish without modifiers equals the line already there, so 3 and 2 become one
        // line of 5 and not two lines.
        QVERIFY(cart.addDirect(101, 2));
        QCOMPARE(cartLines(*data.store), QStringList{"Garlic Flatbread x5 []"});
        // An out-of-stock item is no obstacle here: the staff grid adds it on purpose.
        QVERIFY(cart.addDirect(102, 1));
        QCOMPARE(cartLines(*data.store).size(), 2);
        QVERIFY(!cart.addDirect(999, 1));
    }

    // Each row: the taps in order (modifier ids; 0 is "Confirm"), then the level and cart after.
    void modifierWalk_data()
    {
        QTest::addColumn<qint64>("item");
        QTest::addColumn<QList<qint64>>("taps");
        // Holds one level for each tap, read right after it, so a wrong step shows at the tap that
        // caused it.
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("cart");
        QTest::addColumn<bool>("closed");
        // Tap 2 picks Medium and goes on to level 2. Tap 4 picks Fries on the last level, which
        // puts the dish into the cart without "Confirm", and the level stays at 2.
        QTest::newRow("two plain levels: one tap each adds both in order")
            << qint64(201) << QList<qint64>{2, 4} << QList<int>{2, 2} << QStringList{"Sirloin Steak x2 [Medium, Fries]"}
            << true;
        // Tap 21 picks the base and 10 a topping, which stays on level 2 because that is a loop
        // level. The second tap on 10 takes the topping off and steps back to level 1, with
        // nothing added.
        QTest::newRow("unpick at level 2 goes back to level 1")
            << qint64(202) << QList<qint64>{21, 10, 10} << QList<int>{2, 2, 1} << QStringList{} << false;
        // Modifier 4 belongs to level 2 of this dish, so on level 1 the tap is ignored and the
        // flow does not move.
        QTest::newRow("a tap on no option of the level changes nothing")
            << qint64(201) << QList<qint64>{4} << QList<int>{1} << QStringList{} << false;
        // The modifiers enter the cart in the order of the taps, not of their ids: 12 was tapped
        // before 11, so Olives come before Mushrooms.
        QTest::newRow("loop level toggles; Confirm adds all picked")
            << qint64(202) << QList<qint64>{17, 10, 12, 11, 0} << QList<int>{2, 2, 2, 2, 2}
            << QStringList{"Build Your Own x2 [Gluten-free base, Extra cheese, Olives, Mushrooms]"} << true;
        QTest::newRow("Confirm with nothing adds without modifiers")
            << qint64(201) << QList<qint64>{0} << QList<int>{1} << QStringList{"Sirloin Steak x2 []"} << true;
    }
    void modifierWalk()
    {
        QFETCH(qint64, item);
        QFETCH(QList<qint64>, taps);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, cart);
        QFETCH(bool, closed);
        menutest::MenuStore data;
        ModifierFlow flow;
        flow.setStore(data.store.get());
        // The dish is started with a quantity of 2, which is why every filled cart in the table
        // says x2.
        flow.start(item, 2);
        QCOMPARE(flow.level(), 1);
        bool added = false;
        for (int i = 0; i < taps.size(); ++i) {
            if (taps[i] == 0) {
                flow.confirm();
                added = true;
            } else {
                // Each tap overwrites the flag, so it tells about the last tap only. A dish added
                // too early would still show in the cart comparison at the end.
                added = flow.tap(taps[i]) == Outcome::added;
            }
            QCOMPARE(flow.level(), levels[i]);
        }
        QCOMPARE(added, closed);
        QCOMPARE(cartLines(*data.store), cart);
    }

    // The options of a level in list order, a link to a missing modifier left out, with the tile
    // text and the selection mark.
    void optionsOfALevel()
    {
        menutest::MenuStore data;
        ModifierFlow flow;
        flow.setStore(data.store.get());
        flow.start(202, 1);
        // The label is the name, then the price in brackets, then a blank. The blank at the end is
        // part of the expected text.
        QCOMPARE(column(flow, ModifierFlow::LabelRole),
                 (QStringList{"Classic base ($0.0) ", "Gluten-free base ($3.0) "}));
        flow.start(201, 1);
        QCOMPARE(column(flow, ModifierFlow::NameRole), (QStringList{"Rare", "Medium"}));
        // Picking Rare moves on to level 2, and the same model now lists that level's options.
        // None of them is marked, yet the store holds one modifier, since the pick from level 1 is
        // kept there.
        QCOMPARE(flow.tap(1), Outcome::picked);
        QCOMPARE(column(flow, ModifierFlow::NameRole), (QStringList{"Fries", "Green salad"}));
        QCOMPARE(column(flow, ModifierFlow::SelectedRole), (QStringList{"false", "false"}));
        QCOMPARE(data.store->selected_Modifiers().size(), 1);
        // A new opening starts over.
        flow.start(201, 1);
        QCOMPARE(flow.level(), 1);
        QVERIFY(data.store->selected_Modifiers().isEmpty());
    }

    // From level 5 on a pick stays on the level even when it is no loop level.
    void deepLevelsStay()
    {
        menutest::MenuStore data;
        // One modifier for each of six levels, in level order. Each id has to exist in the
        // fixture's modifiers, because a link to a missing one is left out of the options.
        const qint64 modifierIds[] = {1, 2, 4, 10, 11, 12};
        QByteArray links = "[[";
        for (int level = 1; level <= 6; ++level) {
            // The level number also serves as the link's id and its position, since arg fills
            // every %2 with the same value. None of the levels is a loop level.
            links += QStringLiteral(R"(%1{"requiredModifierId": %2, "menuItemId": 101, "menuModifierId": %3,
                "requiredLevel": %2, "isLoopLevel": false, "position": %2, "editTime": null, "storeId": 1,
                "reserved1": null})")
                         .arg(level > 1 ? "," : "")
                         .arg(level)
                         .arg(modifierIds[level - 1])
                         .toUtf8();
        }
        links += "]]";
        // In the fixture item 101 needs no modifiers at all, so its levels in this test come from
        // this push.
        data.push("requiredModifierList", links);
        ModifierFlow flow;
        flow.setStore(data.store.get());
        flow.start(101, 1);
        // Picks for levels 1 to 5 only. Level 6 gets no tap, so there is still a level the flow
        // could have moved on to.
        const QList<qint64> picks{1, 2, 4, 10, 11};
        for (qint64 pick : picks)
            QCOMPARE(flow.tap(pick), Outcome::picked);
        // The first four picks lead from level 1 to level 5, and the fifth stays there although
        // level 6 has an option. All five are held in the working set, and nothing is in the cart
        // without "Confirm".
        QCOMPARE(flow.level(), 5);
        QCOMPARE(data.store->selected_Modifiers().size(), 5);
        QVERIFY(data.store->newOrderEntries().isEmpty());
    }
};

// Defined outside this source file. Its result is added to this class's own, so it has to be zero
// when its tests pass.
int runPictureTests(int argc, char **argv);

int main(int argc, char **argv)
{
    // One application object serves both sets of tests, so it has to exist before the first of
    // them and outlive the second.
    QGuiApplication app(argc, argv);
    TestMenuLogic logic;
    const int failed = QTest::qExec(&logic, argc, argv);
    // qExec gives the number of failed tests, so the sum is zero only if both sets pass. The
    // picture tests run even when the logic tests have failed.
    return failed + runPictureTests(argc, argv);
}

#include "tst_menu_logic.moc"

// The cart and order screens' C++ side without a screen: the cart rows and their patches, the
// modifier grid's prefix filter, the send button's flow up to the send, delete with undo, the
// delivery tag rules, the item panel's items and the served table's texts.
#include "cart_actions.h"
#include "cart_rows_model.h"
#include "cart_text.h"
#include "delivery_tags.h"
#include "modifier_filter_model.h"
#include "order_fixtures.h"
#include "order_items.h"
#include "served_table.h"
#include "store_harness.h"
#include "test_main.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace tabivo;
using testsupport::StoreHarness;

namespace {

// Soup 7 (group 1) at 7.5, Tea 8 (group 1, kept off kiosks) at 3.0, Cake 9 (group 2), Hidden 10.
void loadMenu(StoreHarness &h)
{
    // The outer array is the message's argument list, and the inner one is its single argument.
    // Only Soup has a second name, which lets a test tell a translated title from the fallback.
    h.push("menuItemList", R"([[
        {"menuItemId":7,"menuGroupId":1,"name":"Soup","name1":"Sopa","price":7.5,"position":1},
        {"menuItemId":8,"menuGroupId":1,"name":"Tea","price":3.0,"position":2,"hideInKiosk":true},
        {"menuItemId":9,"menuGroupId":2,"name":"Cake","price":4.0,"position":3},
        {"menuItemId":10,"menuGroupId":1,"name":"Hidden","price":1.0,"position":4,"hideName":true}]])");
    // The last name starts in lower case on purpose: it is what separates a case-sensitive filter
    // from one that ignores case.
    h.push("menuModifierList", R"([[
        {"menuModifierId":1,"name":"Extra hot","price":0.5},
        {"menuModifierId":2,"name":"No onion","price":0.0},
        {"menuModifierId":3,"name":"Extra cheese","price":2.0},
        {"menuModifierId":4,"name":"extra small","price":0.0}]])");
    // T5 carries a customer count of 3 in reserved1, and T6 is locked. The customer count and send
    // button tests rest on these two values.
    h.push("getTables", R"([[
        {"tableMasterId":5,"tableGroupId":1,"name":"T5","status":1,"reserved1":"3"},
        {"tableMasterId":6,"tableGroupId":1,"name":"T6","status":1,"exclusiveLock":1}]])");
}

const MenuItem &menuItem(StoreHarness &h, qint64 id)
{
    for (const MenuItem &item : h.store->menuItems())
        if (item.mMenuItemID == id)
            return item;
    // qFatal ends the process, so a mistyped id stops the run here instead of handing a test some
    // other item.
    qFatal("no menu item %lld", id);
}

// Two sent lines (one void) of order 900 at table 5.
void pushSentLines(StoreHarness &h)
{
    // The message has two arguments, the order's header and then its lines.
    h.push("currentOrder", R"([{"orderId":900,"tableId":5,"customerCount":0},[
        {"orderEntryId":51,"orderId":900,"menuItemId":9,"menuItemName":"Cake","quantity":1.0,"price":4.0},
        {"orderEntryId":52,"orderId":900,"menuItemId":7,"menuItemName":"Soup","quantity":1.0,"price":7.5,"isVoid":true}]])");
}

using Outcome = std::shared_ptr<std::optional<bool>>;
// Runs the task and leaves its result where a test can poll for it: the optional stays empty until
// the task is done. The outcome is taken by value, so the coroutine keeps it alive even if the
// test function has already returned on a failed check.
QCoro::Task<void> collect(QCoro::Task<bool> task, Outcome out)
{
    *out = co_await std::move(task);
}

// Spies on what a press tells the screen to do. It has to be made before the press, since a spy
// holds only the signals sent after it was attached.
struct SendRecorder
{
    explicit SendRecorder(cart::CartActions &actions)
        : messages(&actions, &cart::CartActions::message),
          leaves(&actions, &cart::CartActions::leaveCart),
          steps(&actions, &cart::CartActions::stepBack)
    {
    }
    QStringList texts() const
    {
        QStringList list;
        for (const auto &call : messages)
            list << call.at(0).toString();
        return list;
    }
    QSignalSpy messages;
    QSignalSpy leaves;
    QSignalSpy steps;
};

} // namespace

// Each test builds a store of its own from a short settings text and pushes server messages into
// it, so no state passes from one test to the next. Models and actions are then made on that store
// and checked by their signals, the cart they leave and the lines on the harness's console. In the
// settings, appType 2 is a staff device and 0 a kiosk.
class TestCartView : public QObject
{
    Q_OBJECT
private slots:
    void priceText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2.0";
        QTest::newRow("one decimal") << 7.5 << "7.5";
        QTest::newRow("cents") << 8.95 << "8.95";
        QTest::newRow("zero") << 0.0 << "0.0";
        // The text is the shortest that reads back as the same double, not one rounded to cents,
        // so the binary error of the sum stays visible.
        QTest::newRow("sum that is not exact in binary") << 0.1 + 0.2 << "0.30000000000000004";
    }
    void priceText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(cart::priceText(value), text);
    }

    void rowsShowSentLinesThenTheCartWithWhatEachLineSays()
    {
        StoreHarness h("\"appType\":2");
        loadMenu(h);
        h.store->selectKioskTable();
        pushSentLines(h);
        h.store->addToCart(menuItem(h, 7), 2.0);
        // The modifier and the note go to the selected entry, so the line must be selected before
        // either is added.
        QVERIFY(h.store->selectEntryAt(0));
        QVERIFY(h.store->addModifierToSelected(3));
        QVERIFY(h.store->addNoteToSelected(QStringLiteral("no salt"), QStringLiteral("abc")));

        const QList<cart::CartRow> rows = cart::buildCartRows(*h.store);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].title, QStringLiteral("Cake"));
        QVERIFY(rows[0].sent);
        // Sent lines cannot be edited through the cart and have no place in it. The third row on
        // the screen is therefore cart position 0, not 2.
        QCOMPARE(rows[0].cartPosition, -1);
        QVERIFY(rows[1].isVoid);
        const cart::CartRow &line = rows[2];
        QVERIFY(!line.sent);
        QCOMPARE(line.cartPosition, 0);
        // The subtitle keeps the decimal in "2.0", while the spoken description below says
        // "quantity 2".
        QCOMPARE(line.subtitle, QStringLiteral("qty: 2.0     each:$7.5"));
        QCOMPARE(line.leadingIcon, QStringLiteral("arrow_drop_down_circle"));
        QCOMPARE(line.modifiers.size(), 2);
        QCOMPARE(line.modifiers[0].toMap().value("priceText").toString(), QStringLiteral("$2.0"));
        // A note whose price was no number shows no price at all.
        QCOMPARE(line.modifiers[1].toMap().value("name").toString(), QStringLiteral("no salt"));
        QCOMPARE(line.modifiers[1].toMap().value("priceText").toString(), QString());
        QVERIFY(line.modifiers[1].toMap().value("isNote").toBool());
        QCOMPARE(line.description,
                 QStringLiteral("Soup, quantity 2, $7.5 each, not sent, with Extra cheese $2.0, note no salt"));
        QVERIFY(rows[0].description.contains(QStringLiteral(", sent")));
        QVERIFY(rows[1].description.contains(QStringLiteral("void")));

        h.store->chooseLanguage(1);
        // Titles are worked out when the rows are built, so the rows are built again after the
        // language change.
        QCOMPARE(cart::buildCartRows(*h.store)[2].title, QStringLiteral("Sopa"));
        QCOMPARE(cart::buildCartRows(*h.store)[0].title, QStringLiteral("Cake")); // no second name: the name
    }

    void rowsArePatchedNotReset()
    {
        StoreHarness h("\"appType\":2");
        loadMenu(h);
        for (qint64 id : {7, 8, 9})
            h.store->addToCart(menuItem(h, id), 1.0);
        cart::CartRowsModel model(*h.store);
        // The tester follows the model's signals through the whole test and reports a wrong row
        // count or a mismatched insert or remove as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are attached after the three lines are in the model, so their counts start at
        // zero.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        QVERIFY(h.store->adjustQuantityAt(1, 4));
        QCOMPARE(changed.size(), 1);
        // The first and last row of the change are both 1, so the lines around the edited one are
        // not redrawn.
        QCOMPARE(changed[0].at(0).toModelIndex().row(), 1);
        QCOMPARE(changed[0].at(1).toModelIndex().row(), 1);
        QCOMPARE(model.index(1).data(cart::CartRowsModel::SubtitleRole).toString(),
                 QStringLiteral("qty: 4.0     each:$3.0"));

        // The lines after the deleted one keep their rows, with their new cart positions.
        QVERIFY(h.store->takeCartLine(0).has_value());
        // One row goes, and Tea moves from cart position 1 to 0. No count of dataChanged is
        // checked after this, because the remaining rows may report their new positions.
        QCOMPARE(removed.size(), 1);
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.index(0).data(cart::CartRowsModel::CartPositionRole).toInt(), 0);

        h.store->addToCart(menuItem(h, 10), 1.0);
        QCOMPARE(inserted.size(), 1);
        // Argument 1 is the first inserted row: two lines were left, so the new one is row 2.
        // Being hidden in the menu does not keep an item out of the cart.
        QCOMPARE(inserted[0].at(1).toInt(), 2);
        QCOMPARE(resets.size(), 0);
    }

    void modifierGridFiltersByPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"Extra hot", "No onion", "Extra cheese", "extra small"};
        QTest::newRow("no prefix") << QString() << all;
        // "All" is a word of its own meaning no filter; matched as text it would find none of the
        // four names.
        QTest::newRow("All") << "All" << all;
        QTest::newRow("Extra, case-sensitive") << "Extra" << QStringList{"Extra hot", "Extra cheese"};
        // Despite the name prefix, the text may stand anywhere in the name: "No onion" does not
        // begin with "on" but is shown.
        QTest::newRow("inside the name") << "on" << QStringList{"No onion"};
        QTest::newRow("nothing matches") << "Half" << QStringList{};
    }
    void modifierGridFiltersByPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(QStringList, shown);
        StoreHarness h;
        loadMenu(h);
        cart::ModifierFilterModel model(*h.store);
        model.setPrefix(prefix);
        QStringList names;
        // The role is looked up by the name a QML delegate would use, so renaming it breaks this
        // test as it would the grid.
        const int nameRole = model.roleNames().key("mName");
        for (int i = 0; i < model.rowCount(); ++i)
            names << model.index(i, 0).data(nameRole).toString();
        QCOMPARE(names, shown);
        QCOMPARE(model.count(), shown.size());
    }

    void sendButtonStopsBeforeTheSend_data()
    {
        QTest::addColumn<qint64>("table");
        QTest::addColumn<bool>("withCart");
        QTest::addColumn<bool>("proceeds");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("leaves");
        // Table 6 has the exclusive lock. The user gets the message and leaves the cart, yet the
        // press still returns true, so the caller goes on to the delivery step.
        QTest::newRow("counter lock: message, leave, delivery still follows")
            << qint64(6) << true << true << QStringList{cart::texts::counterLock} << 1;
        QTest::newRow("empty cart: straight to the delivery checkout")
            << qint64(5) << false << true << QStringList{} << 0;
        // Table 99 is not among the pushed tables. No message is shown for it; the failure appears
        // as a false result and one line on the console.
        QTest::newRow("unknown table: the press ends with an error")
            << qint64(99) << true << false << QStringList{} << 0;
    }
    void sendButtonStopsBeforeTheSend()
    {
        QFETCH(qint64, table);
        QFETCH(bool, withCart);
        QFETCH(bool, proceeds);
        QFETCH(QStringList, messages);
        QFETCH(int, leaves);
        StoreHarness h("\"appType\":0,\"kioskTable\":" + QByteArray::number(table));
        loadMenu(h);
        h.store->selectKioskTable();
        h.store->clearTable();
        if (withCart)
            h.store->addToCart(menuItem(h, 7), 1.0);
        cart::CartActions actions(*h.store);
        SendRecorder recorder(actions);
        auto outcome = std::make_shared<std::optional<bool>>();
        // The press may still be running when this returns, so its result is read from the shared
        // outcome once it is there.
        collect(actions.pressSend(), outcome);
        QTRY_VERIFY(outcome->has_value());
        // One star reaches through the shared pointer and the other reads the optional, which is
        // valid only because the line above waited for a value.
        QCOMPARE(**outcome, proceeds);
        QCOMPARE(recorder.texts(), messages);
        QCOMPARE(recorder.leaves.size(), leaves);
        // In none of the cases is anything sent, so a line that was in the cart must still be
        // there.
        QCOMPARE(h.store->newOrderEntries().size(), withCart ? 1 : 0);
        // The lock has to be free after the early exits and the error as well, not just after a
        // press that goes through.
        QVERIFY(!h.store->orderMutex());
        QCOMPARE(h.console.count(QStringLiteral("****** sendButton ERROR")), proceeds ? 0 : 1);
    }

    void deleteWithUndoPutsTheLineBackWhereItWas()
    {
        StoreHarness h("\"appType\":2");
        loadMenu(h);
        for (qint64 id : {7, 8, 9})
            h.store->addToCart(menuItem(h, id), 1.0);
        cart::CartActions actions(*h.store);
        QSignalSpy deleted(&actions, &cart::CartActions::deleted);
        QVERIFY(actions.deleteLine(1));
        QCOMPARE(fixtures::describeCart(h.store->newOrderEntries(), false), (QStringList{"7 x1 []", "9 x1 []"}));
        // The signal carries the line's name for the message and a number that identifies this
        // delete, which undoDelete() asks for.
        QCOMPARE(deleted[0].at(0).toString(), QStringLiteral("Tea"));
        // The refused number must not use up the pending undo: the right one still works on the
        // next line.
        QVERIFY(!actions.undoDelete(deleted[0].at(1).toInt() + 1)); // not the last delete
        QVERIFY(actions.undoDelete(deleted[0].at(1).toInt()));
        // The line returns to the middle, between 7 and 9, and is not appended at the end.
        QCOMPARE(fixtures::describeCart(h.store->newOrderEntries(), false),
                 (QStringList{"7 x1 []", "8 x1 []", "9 x1 []"}));
        QVERIFY(!actions.undoDelete(deleted[0].at(1).toInt())); // only once
    }

    void deletingALineThatWasSentMeanwhileKeepsIt()
    {
        StoreHarness h("\"appType\":2");
        loadMenu(h);
        h.store->selectKioskTable();
        h.store->addToCart(menuItem(h, 7), 1.0);
        cart::CartActions actions(*h.store);
        SendRecorder recorder(actions);
        // With one line in the cart, position 3 stands for a row that the screen still shows but
        // the cart has lost. The answer is a message, and the remaining line is untouched.
        QVERIFY(!actions.deleteLine(3));
        QCOMPARE(recorder.texts(), QStringList{cart::texts::alreadySent});
        QCOMPARE(h.store->newOrderEntries().size(), 1);
    }

    void lineEditOpensOnlyForAnItemOnTheMenu()
    {
        StoreHarness h("\"appType\":2");
        loadMenu(h);
        h.store->addToCart(menuItem(h, 7), 1.0);
        h.store->addToCart(menuItem(h, 9), 1.0);
        cart::CartActions actions(*h.store);
        QVERIFY(actions.openLineEdit(1));
        // Opening the editor also selects the line, and the editor's changes then apply to that
        // selection.
        QCOMPARE(h.store->selectedEntry().mMenuItemID, 9);
        // Cake leaves the menu.
        h.push("menuItemList", R"([[{"menuItemId":7,"menuGroupId":1,"name":"Soup","price":7.5,"position":1}]])");
        // The line is still in the cart at the same position; what is gone is the menu item it
        // refers to, so the refusal comes from the menu lookup.
        QVERIFY(!actions.openLineEdit(1));
        QCOMPARE(h.console.count(QStringLiteral("****** cartMenuOnDoubleTapEvent ERROR")), 1);
    }

    void deliveryCompanyInTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("company");
        QTest::newRow("none") << QString() << QString();
        // The name is returned without its hash sign and without the space that follows it.
        QTest::newRow("Menulog in the tag") << "table 4 #Menulog "
                                            << "Menulog";
        // The order of the known companies decides, not the order in the tag: here the winner
        // happens to stand first in the text.
        QTest::newRow("two: the later in the list") << "#DoorDash #Uber Eats"
                                                    << "DoorDash";
        QTest::newRow("free text only") << "window seat" << QString();
    }
    void deliveryCompanyInTag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, company);
        QCOMPARE(delivery::companyInTag(tag), company);
    }

    void deliveryTagEdits_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty tag") << QString() << "Deliveroo"
                                   << "#Deliveroo ";
        // The old mark is cut out without its trailing space, and the new mark with a space of its
        // own is appended. That is where the leading space of the result comes from.
        QTest::newRow("another company: its mark goes, the space stays") << "#Deliveroo "
                                                                         << "EASI"
                                                                         << " #EASI ";
        // No space is put between free text and the mark, so the hash sign alone separates them.
        QTest::newRow("free text kept") << "window"
                                        << "Other"
                                        << "window#Other ";
        // The mark is removed and appended even when the company is unchanged, so choosing it
        // again is not a no-op: a leading space appears.
        QTest::newRow("same company again") << "#Menulog "
                                            << "Menulog"
                                            << " #Menulog ";
    }
    void deliveryTagEdits()
    {
        QFETCH(QString, tag);
        QFETCH(QString, company);
        QFETCH(QString, result);
        QCOMPARE(delivery::tagWithCompany(tag, company), result);
    }

    void companyDialogTapsEditTheHeldHeaderOnly()
    {
        StoreHarness h("\"appType\":2");
        h.store->clearTable();
        h.store->setDeliveryTag(QStringLiteral("Deliveroo"));
        h.store->setDeliveryTag(QStringLiteral("EASI"));
        // The first call turns the empty tag into a mark and a space. The second removes that
        // mark, keeps its space and appends its own, so one company is left.
        QCOMPARE(h.store->currentOrderMaster()->mTableTag, QStringLiteral(" #EASI "));
        QCOMPARE(h.store->deliveryCompany(), QStringLiteral("EASI"));
    }

    void itemPanelItems_data()
    {
        QTest::addColumn<int>("appType");
        QTest::addColumn<bool>("bestSellers");
        QTest::addColumn<QList<qint64>>("items");
        // Group 1 holds 7, 8 and 10. Item 10 is dropped for its hideName flag, and 9 belongs to
        // group 2.
        QTest::newRow("staff: the group without hidden items") << 2 << false << QList<qint64>{7, 8};
        QTest::newRow("kiosk: also without items kept off kiosks") << 0 << false << QList<qint64>{7};
        // Group 3 lists 9, 77 and 7 in that order. 77 is not on the menu and is skipped, while 9
        // stays although it is outside menu group 1.
        QTest::newRow("kiosk best sellers: the group's order, missing items skipped")
            << 0 << true << QList<qint64>{9, 7};
    }
    void itemPanelItems()
    {
        QFETCH(int, appType);
        QFETCH(bool, bestSellers);
        QFETCH(QList<qint64>, items);
        StoreHarness h("\"appType\":" + QByteArray::number(appType));
        loadMenu(h);
        // Item 8 is a best seller of group 4, so it would show up here if the rows were not
        // narrowed to the chosen group.
        h.push("bestSeller", R"([[{"bestSellerGroupID":3,"menuItemID":9,"position":0},
            {"bestSellerGroupID":4,"menuItemID":8,"position":0},{"bestSellerGroupID":3,"menuItemID":77,"position":1},
            {"bestSellerGroupID":3,"menuItemID":7,"position":2}]])");
        // The menu group is chosen in each case, so the best seller case also shows that the later
        // choice takes over from it.
        h.store->selectMenuGroup(1);
        if (bestSellers)
            h.store->selectBestSellerGroup(3);
        QList<qint64> shown;
        // The id is optional; a missing one becomes 0, which no expected list contains, and so
        // fails the comparison.
        for (const MenuItem &item : cart::orderScreenItems(*h.store))
            shown << item.mMenuItemID.value_or(0);
        QCOMPARE(shown, items);
    }

    void servedTableCustomerCount()
    {
        StoreHarness h("\"appType\":2");
        loadMenu(h);
        h.store->chooseKioskTable(5);
        h.store->selectKioskTable();
        cart::ServedTable table(*h.store);
        QVERIFY(table.opened());
        QCOMPARE(table.name(), QStringLiteral("T5"));
        QCOMPARE(table.customerCount(), QStringLiteral("3")); // the table's count, no order count yet
        // An order without lines is enough: its header's count of 6 takes the place of the table's
        // 3. The same ServedTable object gives both answers, so it must follow the store and not
        // keep the first value.
        h.push("currentOrder", R"([{"orderId":900,"tableId":5,"customerCount":6},[]])");
        QCOMPARE(table.customerCount(), QStringLiteral("6"));
        QVERIFY(h.console.lines.contains(QStringLiteral("selected table =>5")));
        QVERIFY(h.console.lines.contains(QStringLiteral("table status =>1")));
    }
};

TABIVO_TEST_MAIN(TestCartView)
#include "tst_cart_view.moc"

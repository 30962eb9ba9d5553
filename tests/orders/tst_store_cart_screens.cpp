// The cart operations the screens call with plain values: items and modifiers by menu id, lines
// by cart position, and one error line for arguments that name nothing.
#include "order_fixtures.h"
#include "store_harness.h"
#include "test_main.h"

#include "modifier_slots.h"

#include <QTest>

#include <limits>

using namespace tabivo;
using fixtures::modifier;

namespace {

// Soup 7 at 2.0 and Tea 8 at 3.0 on the menu; modifiers A 1, B 2 and C 3.
void loadMenu(testsupport::StoreHarness &h)
{
    // Item ids are looked up in this list, so a test must load it before it adds by id. Ids 9 and
    // 42 are left out of it, and the refusal rows depend on that.
    h.push("menuItemList", R"([[{"menuItemId":7,"name":"Soup","price":2.0,"position":1},
                                                     {"menuItemId":8,"name":"Tea","price":3.0,"position":2}]])");
    // The three prices differ, so a price that ends up beside the wrong modifier shows in the
    // described line. Id 99 is absent for the row that names no modifier.
    h.push("menuModifierList", R"([[{"menuModifierId":1,"name":"A","name1":"a1","price":1.0},
                                                    {"menuModifierId":2,"name":"B","price":0.5},
                                                    {"menuModifierId":3,"name":"C","price":0.25}]])");
}

// The flag adds each modifier's price to the text, so a slot reads 1:A:1 instead of 1:A.
QStringList describe(const QList<OrderEntry> &cart)
{
    return fixtures::describeCart(cart, true);
}

// Counts the console lines that carry the error prefix. The tests expect 0 after a call that was
// carried out and 1 after a refused one, so the setup calls must not log an error either.
int errorLines(const testsupport::StoreHarness &h)
{
    return h.console.count("****** ");
}

} // namespace

// Checks one contract across the calls: an accepted call returns true and logs no error, while a
// refused one returns false, logs a single error line and leaves the cart as it was. The data rows
// carry the expected result in "done", and refusal rows mostly reuse the text of the untouched
// cart. Each row runs on its own harness, so the error count starts afresh.
class TestStoreCartScreens : public QObject
{
    Q_OBJECT
private slots:
    void addItemToCart_data()
    {
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<double>("qty");
        QTest::addColumn<bool>("pickA");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("cart");
        // The cart that the two plain additions in the test body build; a refused third addition
        // must leave exactly this.
        const QStringList before{"7 x1 []", "8 x1 []"};
        QTest::newRow("item in the cart merges and moves last")
            << qint64(7) << 2.0 << false << true << QStringList{"8 x1 []", "7 x3 []"};
        // The plain line of item 8 does not absorb the one with A, so a third line appears at the
        // end.
        QTest::newRow("with the picked modifiers")
            << qint64(8) << 1.0 << true << true << QStringList{"7 x1 []", "8 x1 []", "8 x1 [1:A:1]"};
        QTest::newRow("no such item") << qint64(42) << 1.0 << false << false << before;
        QTest::newRow("quantity 0") << qint64(7) << 0.0 << false << false << before;
        QTest::newRow("negative quantity") << qint64(7) << -1.0 << false << false << before;
        // NaN compares false with any number, so a test such as qty <= 0 alone would let it
        // through.
        QTest::newRow("quantity NaN") << qint64(7) << std::numeric_limits<double>::quiet_NaN() << false << false
                                      << before;
    }
    void addItemToCart()
    {
        QFETCH(qint64, itemId);
        QFETCH(double, qty);
        QFETCH(bool, pickA);
        QFETCH(bool, done);
        QFETCH(QStringList, cart);
        testsupport::StoreHarness h;
        loadMenu(h);
        QVERIFY(h.store->addItemToCart(7));
        QVERIFY(h.store->addItemToCart(8));
        // Picked only after the two plain additions, so that it applies to the third alone; taking
        // it from the store's own list brings the menu price 1 along.
        if (pickA)
            h.store->setSelected_Modifiers({h.store->menuModifiers().first()});
        QCOMPARE(h.store->addItemToCart(itemId, qty), done);
        QCOMPARE(describe(h.store->newOrderEntries()), cart);
        QCOMPARE(errorLines(h), done ? 0 : 1);
    }

    void adjustQuantityAt_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<qint64>("qty");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("cart");
        const QStringList before{"7 x1 []", "8 x1 []", "9 x1 []"};
        QTest::newRow("first line, in place") << 0 << qint64(4) << true << QStringList{"7 x4 []", "8 x1 []", "9 x1 []"};
        // The line already has quantity 1, so the cart text cannot tell success from refusal here;
        // the return value and the error count do.
        QTest::newRow("down to 1") << 1 << qint64(1) << true << before;
        QTest::newRow("past the end") << 3 << qint64(2) << false << before;
        QTest::newRow("negative position") << -1 << qint64(2) << false << before;
        QTest::newRow("quantity 0") << 0 << qint64(0) << false << before;
        // The position is valid, but the new amount needs the menu's price and item 9 has none
        // there.
        QTest::newRow("item no longer on the menu") << 2 << qint64(2) << false << before;
    }
    void adjustQuantityAt()
    {
        QFETCH(int, position);
        QFETCH(qint64, qty);
        QFETCH(bool, done);
        QFETCH(QStringList, cart);
        testsupport::StoreHarness h;
        loadMenu(h);
        h.store->addItemToCart(7);
        h.store->addItemToCart(8);
        // addToCart takes the item itself and not an id, which is how a line can exist for an item
        // that the menu does not list.
        h.store->addToCart(fixtures::item(9, 1.0), 1.0); // since taken off the menu
        QCOMPARE(h.store->adjustQuantityAt(position, qty), done);
        QCOMPARE(describe(h.store->newOrderEntries()), cart);
        QCOMPARE(errorLines(h), done ? 0 : 1);
        // The guard also keeps at() from being called with the rows' positions -1 and 3. For the
        // first row the amount is 4 x 2.0 = 8.0.
        if (done) // the amounts follow the new quantity at the menu's price
            QCOMPARE(h.store->newOrderEntries().at(position).mAmount.value_or(-1), qty * (position == 0 ? 2.0 : 3.0));
    }

    void selectEntryAt_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("workingSet");
        QTest::newRow("line with modifiers") << 0 << true << QStringList{"A", "B"};
        QTest::newRow("plain line") << 1 << true << QStringList{};
        // A refused selection leaves the working set alone, so the C that was picked just before
        // is still there.
        QTest::newRow("past the end") << 2 << false << QStringList{"C"};
    }
    void selectEntryAt()
    {
        QFETCH(int, position);
        QFETCH(bool, done);
        QFETCH(QStringList, workingSet);
        testsupport::StoreHarness h;
        loadMenu(h);
        h.store->setSelected_Modifiers({modifier(1, "A"), modifier(2, "B")});
        h.store->addItemToCart(7);
        h.store->setSelected_Modifiers({});
        h.store->addItemToCart(8);
        h.store->setSelected_Modifiers({modifier(3, "C")});
        // Copied before the call, because the refusal row must find the same selected entry
        // afterwards.
        const OrderEntry before = h.store->selectedEntry();
        QCOMPARE(h.store->selectEntryAt(position), done);
        QCOMPARE(h.store->selectedEntry(), done ? h.store->newOrderEntries().at(position) : before);
        QStringList names;
        for (const MenuModifier &m : h.store->selected_Modifiers())
            names << m.mName;
        QCOMPARE(names, workingSet);
        QCOMPARE(errorLines(h), done ? 0 : 1);
    }

    // Each row: the line edit dialog opened on line 0 (Soup with A and B), then one edit.
    void editSelected_data()
    {
        // A small script: steps are separated by a comma and a space, and each is a word with an
        // optional argument after the first space.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("line");
        const QString before = "7 x1 [1:A:1,2:B:0.5]";
        QTest::newRow("menu modifier") << "modifier 3" << true << "7 x1 [1:A:1,2:B:0.5,3:C:0.25]";
        QTest::newRow("no such modifier") << "modifier 99" << false << before;
        QTest::newRow("note with a price") << "note 0.5" << true << "7 x1 [1:A:1,2:B:0.5,-1:no ice:0.5]";
        // The note is added all the same, only without a price, which the text shows as "-".
        QTest::newRow("note whose price is no number") << "note abc" << true << "7 x1 [1:A:1,2:B:0.5,-1:no ice:-]";
        QTest::newRow("note priced inf") << "note inf" << true << "7 x1 [1:A:1,2:B:0.5,-1:no ice:-]";
        QTest::newRow("remove the first") << "remove 0" << true << "7 x1 [2:B:0.5]";
        // Slots count from 0; A and B fill 0 and 1, so 2 is the first free one.
        QTest::newRow("remove a free slot") << "remove 2" << false << before;
        // The 20 slots have the indexes 0 to 19, so this one lies outside the line altogether.
        QTest::newRow("remove past slot 20") << "remove 20" << false << before;
        // The quantity change rewrites the line, and the selection has to follow it or the
        // modifier would find no line to go to.
        QTest::newRow("after a quantity change") << "quantity 3, modifier 3" << true << "7 x3 [1:A:1,2:B:0.5,3:C:0.25]";
        // The null text marks that there is no line left to compare.
        QTest::newRow("selected line left the cart") << "clear, modifier 3" << false << QString();
    }
    void editSelected()
    {
        QFETCH(QString, edit);
        QFETCH(bool, done);
        QFETCH(QString, line);
        testsupport::StoreHarness h;
        loadMenu(h);
        h.store->setSelected_Modifiers({h.store->menuModifiers().at(0), h.store->menuModifiers().at(1)});
        h.store->addItemToCart(7);
        h.store->setSelected_Modifiers({});
        // A second line makes the later size check meaningful: the edit must neither add a line
        // nor lose one.
        h.store->addItemToCart(8);
        QVERIFY(h.store->selectEntryAt(0));
        // Only the modifier, note and remove steps assign this, so it holds the outcome of the
        // edit itself and not of a preparing step.
        bool result = false;
        for (const QString &step : edit.split(QStringLiteral(", "))) {
            // Everything after the first space: "modifier 3" gives "3", and "clear" gives an empty
            // string.
            const QString argument = step.section(' ', 1);
            if (step.startsWith("modifier"))
                result = h.store->addModifierToSelected(argument.toLongLong());
            else if (step.startsWith("note"))
                result = h.store->addNoteToSelected(QStringLiteral("no ice"), argument);
            else if (step.startsWith("remove"))
                result = h.store->removeModifierFromSelected(argument.toInt());
            else if (step.startsWith("quantity"))
                QVERIFY(h.store->adjustQuantityAt(0, argument.toLongLong()));
            else if (step == "clear")
                h.store->clearTable();
        }
        QCOMPARE(result, done);
        QCOMPARE(errorLines(h), done ? 0 : 1);
        // Stops before first() is called on the cart, which clearTable has emptied in this row.
        if (line.isEmpty())
            return;
        // The edited line stays in place, is the selected line and gives the working set.
        const OrderEntry edited = h.store->newOrderEntries().first();
        QCOMPARE(describe({edited}), QStringList{line});
        QCOMPARE(h.store->newOrderEntries().size(), 2);
        QCOMPARE(h.store->selectedEntry(), edited);
        // A described modifier has two colons, as in 2:B:0.5, and an unpriced note keeps both; six
        // colons therefore mean three modifiers.
        QCOMPARE(h.store->selected_Modifiers().size(), int(line.count(':') / 2));
    }
};

TABIVO_TEST_GUILESS_MAIN(TestStoreCartScreens)
#include "tst_store_cart_screens.moc"

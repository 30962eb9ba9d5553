// The cart through the store's actions: merge rules, slot edits of the line edit dialog,
// quantities, and the totals with their change signal.
#include "order_fixtures.h"
#include "store_harness.h"
#include "test_main.h"

#include "modifier_slots.h"

#include <QSignalSpy>
#include <QTest>

using namespace tabivo;
using fixtures::item;
using fixtures::modifier;

// Drives a store in a test harness through cart actions and checks the lines, selection and totals
// that result. The modifiers of a new line come from the store's selected modifiers, so a test
// sets these before it calls addToCart. The addition rows are replayed on a new harness and the
// cart is compared as text, line order included. Tests of slots and amounts also read fields of
// the entry itself, because that text leaves them out. The metatype declarations let data columns
// hold lists of custom types and must stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(QList<tabivo::MenuModifier>)

namespace {

using Picks = QList<MenuModifier>;

// One replayed step of a data row: the picks become the selected modifiers, then the item is added
// with quantity 1.
struct Addition
{
    qint64 itemId;
    Picks picks;
};

} // namespace

Q_DECLARE_METATYPE(QList<Addition>)

class TestStoreCart : public QObject
{
    Q_OBJECT
private slots:
    void addToCart_data()
    {
        QTest::addColumn<QList<Addition>>("additions");
        QTest::addColumn<QStringList>("cart");
        const MenuModifier a = modifier(1, "A"), b = modifier(2, "B");
        QTest::newRow("plain twice merges and moves last")
            << QList<Addition>{{7, {}}, {8, {}}, {7, {}}} << QStringList{"8 x1 []", "7 x2 []"};
        QTest::newRow("a note line never absorbs a plain addition")
            << QList<Addition>{{7, {modifier(-1, "no ice")}}, {7, {}}} << QStringList{"7 x1 [-1:no ice]", "7 x1 []"};
        // The match ignores the order of the picks, and the merged line keeps the slot order of
        // the line that was there first.
        QTest::newRow("{B, A} merges into {A, B}")
            << QList<Addition>{{7, {a, b}}, {8, {}}, {7, {b, a}}} << QStringList{"8 x1 []", "7 x2 [1:A,2:B]"};
        QTest::newRow("{A} alone is a new line")
            << QList<Addition>{{7, {a, b}}, {7, {a}}} << QStringList{"7 x1 [1:A,2:B]", "7 x1 [1:A]"};
        QTest::newRow("other item with the same modifiers is a new line")
            << QList<Addition>{{7, {a, b}}, {8, {a, b}}} << QStringList{"7 x1 [1:A,2:B]", "8 x1 [1:A,2:B]"};
        // Differs from the next row only in that item 7 already has a line: the same picks {B, A}
        // are then stored as A, B.
        QTest::newRow("item already in the cart: new line lists modifiers by id")
            << QList<Addition>{{7, {}}, {7, {b, a}}} << QStringList{"7 x1 []", "7 x1 [1:A,2:B]"};
        QTest::newRow("first line of the item: picked order kept")
            << QList<Addition>{{7, {b, a}}} << QStringList{"7 x1 [2:B,1:A]"};
    }
    void addToCart()
    {
        QFETCH(QList<Addition>, additions);
        QFETCH(QStringList, cart);
        testsupport::StoreHarness h;
        for (const Addition &addition : additions) {
            // addToCart has no modifier argument, so the selection is set before each addition, an
            // empty list included.
            h.store->setSelected_Modifiers(addition.picks);
            h.store->addToCart(item(addition.itemId, 4.5), 1.0);
        }
        QCOMPARE(fixtures::describeCart(h.store->newOrderEntries()), cart);
    }

    void newLineCarriesTheItemAndTheOrder()
    {
        testsupport::StoreHarness h;
        // The header has to arrive before the item is added, since the new line takes its order id
        // 57 from it.
        h.push("currentOrder", R"([{"orderId":57,"tableId":5}, []])");
        h.store->setSelected_Modifiers({modifier(1, "A", 1.0, "a1")});
        h.store->addToCart(item(7, 4.5, "Soup"), 2.0);
        const OrderEntry line = h.store->newOrderEntries().first();
        QCOMPARE(line.mOrderID, 57);
        QCOMPARE(line.mMenuItemName, QStringLiteral("Soup"));
        QCOMPARE(line.mOpenEmployeeID, 1);
        // The modifier's price counts per unit: 2 x (4.5 + 1.0) = 11.0.
        QCOMPARE(line.mAmount, 11.0);
        // One eleventh of 11.0, which is what a 10% tax contained in the amount comes to.
        QCOMPARE(line.mMenuTax1Amount, 1.0);
        QCOMPARE(line.mMod1Name1, QStringLiteral("a1"));
        QVERIFY(!line.mOpenOrderTime.isNull());
    }

    void aTwentyFirstModifierIsDropped()
    {
        testsupport::StoreHarness h;
        Picks picks;
        // One pick more than the 20 slots of a line; the ids run from 1, so slot n should hold id
        // n.
        for (int i = 1; i <= 21; ++i)
            picks << modifier(i, "m");
        h.store->setSelected_Modifiers(picks);
        h.store->addToCart(item(7, 1.0), 1.0);
        const OrderEntry line = h.store->newOrderEntries().first();
        QCOMPARE(line.mMod20ID, 20);
        QVERIFY(!firstFreeSlot(line).has_value());
    }

    void addModifierToAFullLineStillRebuildsAndSelects()
    {
        testsupport::StoreHarness h;
        Picks picks;
        for (int i = 1; i <= 20; ++i)
            picks << modifier(i, "m");
        h.store->setSelected_Modifiers(picks);
        h.store->addToCart(item(7, 1.0), 1.0);
        // Clearing the selection here means that the 20 modifiers found at the end were put back
        // by addModifierToEntry and are not left over from the setup.
        h.store->setSelected_Modifiers({});
        h.store->addToCart(item(8, 1.0), 1.0);
        const OrderEntry full = h.store->newOrderEntries().first();
        h.store->addModifierToEntry(full, QStringLiteral("note"), 1.0);
        const OrderEntry after = h.store->newOrderEntries().first();
        // The note found no free slot, so the line reads as before; the call still has to make it
        // the selected entry.
        QCOMPARE(fixtures::describeCart({after}), fixtures::describeCart({full}));
        QCOMPARE(h.store->selectedEntry(), after);
        QCOMPARE(h.store->selected_Modifiers().size(), 20);
    }

    void removingSlotTwoOfFourMovesNamesDown()
    {
        testsupport::StoreHarness h;
        // The removal prices the line again from the menu, so item 7 must be on it.
        h.push("menuItemList", R"([[{"menuItemId":7,"name":"Soup","price":1.0,"position":1}]])");
        h.store->setSelected_Modifiers({modifier(1, "A", 1.0, "a1"), modifier(2, "B", 2.0, "b1"),
                                        modifier(3, "C", 3.0, "c1"), modifier(4, "D", 4.0, "d1")});
        h.store->addToCart(item(7, 1.0), 1.0);
        h.store->setSelected_Modifiers({});
        h.store->addToCart(item(8, 1.0), 1.0);
        // The slot index counts from 0, so 1 removes B; C then moves from slot 3 to 2 and D from 4
        // to 3.
        h.store->removeModifierFromEntry(h.store->newOrderEntries().first(), 1);
        const OrderEntry line = h.store->newOrderEntries().first();
        QCOMPARE(fixtures::describeCart({line}), QStringList{"7 x1 [1:A,3:C,4:D]"});
        // The second names must move together with the ids. The extra parentheses keep the macro
        // from splitting its arguments at the commas inside the braces.
        QCOMPARE((QStringList{line.mMod1Name1, line.mMod2Name1, line.mMod3Name1}), (QStringList{"a1", "c1", "d1"}));
        // The last used slot has to be emptied after the shift, or D would be listed twice.
        QVERIFY(line.mMod4Name1.isNull());
        QCOMPARE(line.mAmount.value_or(-1), 9.0); // 1.0 + modifiers 1 + 3 + 4, from the menu's price
        QCOMPARE(h.store->selectedEntry(), line);
        QCOMPARE(h.store->selected_Modifiers().size(), 3);
    }

    void adjustQuantityKeepsThePosition()
    {
        testsupport::StoreHarness h;
        h.store->addToCart(item(7, 2.0), 1.0);
        h.store->addToCart(item(8, 3.0), 1.0);
        // Unlike a repeated addToCart, which moves the merged line to the end, this changes the
        // line where it stands; the amount becomes 4 x 2.0 = 8.0.
        h.store->adjustQuantity(item(7, 2.0), h.store->newOrderEntries().first(), 4);
        QCOMPARE(fixtures::describeCart(h.store->newOrderEntries()), (QStringList{"7 x4 []", "8 x1 []"}));
        QCOMPARE(h.store->newOrderEntries().first().mAmount, 8.0);
        const QList<OrderEntry> before = h.store->newOrderEntries();
        h.store->adjustQuantity(item(9, 1.0), fixtures::line(9, 1), 5); // not in the cart
        QCOMPARE(h.store->newOrderEntries(), before);
    }

    void totalsFollowTheCartOnceEachAction()
    {
        testsupport::StoreHarness h;
        // The spy is connected before the push, so the push is counted as well: one signal for it
        // and one for each of the two additions.
        QSignalSpy totals(h.store.get(), &Vantro15Store::totalsChanged);
        h.push("currentOrder",
               R"([{"orderId":57}, [{"orderEntryId":1,"orderId":57,"amount":5.0},
                                    {"orderEntryId":2,"orderId":57,"amount":4.0,"isVoid":true}]])");
        QCOMPARE(totals.count(), 1);
        h.store->addToCart(item(7, 0.1), 1.0);
        h.store->addToCart(item(8, 0.2), 1.0);
        QCOMPARE(totals.count(), 3);
        // Sums 5.0 + 0.1 + 0.2 and leaves out the void entry's 4.0. The plain == asks for exactly
        // 5.3, where QCOMPARE lets nearly equal doubles pass.
        QVERIFY(h.store->totalAmount() == 5.3);
        // One eleventh of 5.3 is 0.4818, which gives 0.48 at two decimals.
        QCOMPARE(h.store->totalTaxAmount(), 0.48);
        // The void entry is missing from the amount but still listed: two pushed entries and two
        // cart lines.
        QCOMPARE(h.store->totalOrderEntries().size(), 4);
    }
};

TABIVO_TEST_GUILESS_MAIN(TestStoreCart)
#include "tst_store_cart.moc"

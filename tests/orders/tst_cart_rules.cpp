// Cart rules and money helpers on plain records: duplicate test, plain-line lookup, slot writing,
// adding and removing, modifier sums, rounding, tax and totals.
#include "cart_rules.h"
#include "modifier_slots.h"
#include "order_fixtures.h"
#include "order_totals.h"
#include "round_double.h"
#include "sum_modifiers.h"
#include "tax_amount.h"

#include <QTest>

using fixtures::line;
using fixtures::modifier;
using tabivo::MenuModifier;
using tabivo::OrderEntry;

// Test columns hold their values by metatype, so Qt has to know these list types before addColumn
// and QFETCH can carry them.
Q_DECLARE_METATYPE(QList<tabivo::OrderEntry>)
Q_DECLARE_METATYPE(QList<tabivo::MenuModifier>)

namespace {

// A modifier without an id shows up as -999, which keeps it apart from 0 and from the -1 that
// notes use.
QList<qint64> idsOf(const QList<MenuModifier> &mods)
{
    QList<qint64> ids;
    for (const MenuModifier &m : mods)
        ids << m.mMenuModifierID.value_or(-999);
    return ids;
}

// Reads every slot, then cuts the empty names off the end only. A gap in the middle stays visible:
// slots "A", "", "C" give three names, while "A" followed by empty slots gives one.
QStringList slotNames(const OrderEntry &entry)
{
    QStringList names;
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n)
        names << tabivo::modifierSlot(entry, n).name;
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

} // namespace

// Each `_data` function fills the table for the test named like it, and that test runs once per
// row. A row must stream its values in the order the columns were added.
class TestCartRules : public QObject
{
    Q_OBJECT
private slots:
    // `position` is the index of the cart line the selection merges into, or -1 when a new line is
    // needed. A line matches when the item is the same and its modifiers agree in id and name;
    // cost is ignored.
    void isDuplicate_data()
    {
        QTest::addColumn<QList<OrderEntry>>("cart");
        QTest::addColumn<qint64>("itemId");
        QTest::addColumn<QList<MenuModifier>>("selected");
        QTest::addColumn<int>("position");
        const MenuModifier a = modifier(1, "A"), b = modifier(2, "B");
        const QList<OrderEntry> ab{line(7, 1, {{1, "A", 0}, {2, "B", 0}})};
        // The selection arrives as ids 2, 1 and is sorted to 1, 2 before it is compared with the
        // slots, so the order of picking does not matter.
        QTest::newRow("{B, A} merges into {A, B}") << ab << qint64(7) << QList<MenuModifier>{b, a} << 0;
        QTest::newRow("{A} alone is new") << ab << qint64(7) << QList<MenuModifier>{a} << -1;
        QTest::newRow("other item, same modifiers") << ab << qint64(8) << QList<MenuModifier>{a, b} << -1;
        QTest::newRow("same id, other name")
            << ab << qint64(7) << QList<MenuModifier>{modifier(1, "A"), modifier(2, "C")} << -1;
        QTest::newRow("cost plays no part") << QList<OrderEntry>{line(7, 1, {{1, "A", 9.5}})} << qint64(7)
                                            << QList<MenuModifier>{modifier(1, "A", 0.5)} << 0;
        QTest::newRow("second line of the item matches")
            << QList<OrderEntry>{line(7, 1, {{1, "A", 0}}), line(8, 1, {{2, "B", 0}}), line(7, 1, {{2, "B", 0}})}
            << qint64(7) << QList<MenuModifier>{b} << 2;
        // An empty selection gives -1 even against an equal plain line; finding that line is the
        // work of plainLineOf.
        QTest::newRow("plain line never a duplicate")
            << QList<OrderEntry>{line(7, 1)} << qint64(7) << QList<MenuModifier>{} << -1;
    }
    void isDuplicate()
    {
        QFETCH(QList<OrderEntry>, cart);
        QFETCH(qint64, itemId);
        QFETCH(QList<MenuModifier>, selected);
        QFETCH(int, position);
        QCOMPARE(tabivo::cart::isDuplicate(cart, line(itemId, 1), selected), position);
    }

    // The sort changes the caller's own list, and only once a line of the same item is met. With
    // item 8 alone in the cart the list stays 5, 2; with item 7 there it becomes 2, 5, although
    // the plain line is no match.
    void isDuplicateSortsSelectionOnlyWhenTheItemIsInTheCart()
    {
        QList<MenuModifier> picked{modifier(5, "E"), modifier(2, "B")};
        tabivo::cart::isDuplicate({line(8, 1)}, line(7, 1), picked);
        QCOMPARE(idsOf(picked), (QList<qint64>{5, 2}));
        tabivo::cart::isDuplicate({line(7, 1)}, line(7, 1), picked);
        QCOMPARE(idsOf(picked), (QList<qint64>{2, 5}));
    }

    void plainLineOf_data()
    {
        QTest::addColumn<QList<OrderEntry>>("cart");
        QTest::addColumn<int>("position");
        QTest::newRow("none") << QList<OrderEntry>{line(8, 1)} << -1;
        // A note takes a slot under id -1, and its text is enough to make the line no longer
        // plain.
        QTest::newRow("note line never absorbs") << QList<OrderEntry>{line(7, 1, {{-1, "no ice", 0}})} << -1;
        // Indexes 0 and 2 both hold a plain line of item 7; the later one is chosen.
        QTest::newRow("last plain line") << QList<OrderEntry>{line(7, 1), line(8, 1), line(7, 2)} << 2;
        QTest::newRow("id 0 with empty name counts as plain") << QList<OrderEntry>{line(7, 1, {{0, "", 0}})} << 0;
        QTest::newRow("modifier line skipped") << QList<OrderEntry>{line(7, 1), line(7, 1, {{3, "C", 0}})} << 0;
    }
    void plainLineOf()
    {
        QFETCH(QList<OrderEntry>, cart);
        QFETCH(int, position);
        // The lookup returns an empty optional when there is no plain line; -1 stands for that in
        // the table.
        QCOMPARE(tabivo::cart::plainLineOf(cart, 7).value_or(-1), position);
    }

    // Twenty-one modifiers are picked for twenty slots. Slot 20 must hold the twentieth with all
    // four of its fields, and the twenty-first is dropped without disturbing it.
    void withModifiersWritesAtMostTwentySlots()
    {
        QList<MenuModifier> picked;
        for (int i = 1; i <= 21; ++i)
            picked << modifier(i, QByteArray::number(i).constData(), 0.5, "alt");
        const OrderEntry filled = tabivo::cart::withModifiers(line(7, 1), picked);
        const tabivo::ModifierSlot last = tabivo::modifierSlot(filled, 20);
        QCOMPARE(last.id, 20);
        QCOMPARE(last.name, QStringLiteral("20"));
        QCOMPARE(last.cost, 0.5);
        QCOMPARE(last.name1, QStringLiteral("alt"));
        QCOMPARE(slotNames(filled).size(), 20);
    }

    // The selection is written from slot 1 up and the slots after it are not cleared: Z over A, B,
    // C leaves Z, B, C. An empty selection therefore returns the line as it was.
    void withModifiersKeepsLaterSlotsAndEmptySelection()
    {
        const OrderEntry held = line(7, 1, {{1, "A", 0}, {2, "B", 0}, {3, "C", 0}});
        QCOMPARE(slotNames(tabivo::cart::withModifiers(held, {modifier(9, "Z")})), (QStringList{"Z", "B", "C"}));
        QVERIFY(tabivo::cart::withModifiers(held, {}) == held);
    }

    void addModifierSlot_data()
    {
        QTest::addColumn<QList<OrderEntry>>("before"); // one line
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first free slot") << QList<OrderEntry>{line(7, 1, {{1, "A", 0}})} << QStringList{"A", "note"};
        // Slot 2 has an id and a cost but no name. The name alone decides whether a slot is free,
        // so the note lands there and C keeps its place.
        QTest::newRow("slot with empty name is free")
            << QList<OrderEntry>{line(7, 1, {{1, "A", 0}, {2, "", 1.0}, {3, "C", 0}})} << QStringList{"A", "note", "C"};
        // With every slot named there is no room for the note, and the line must come back with
        // the same twenty names instead of losing one of them.
        OrderEntry full = line(7, 1);
        for (int n = 1; n <= 20; ++n)
            tabivo::setModifierSlot(full, n, {n, QStringLiteral("m%1").arg(n), 0.0, QString()});
        QTest::newRow("twenty occupied: unchanged") << QList<OrderEntry>{full} << slotNames(full);
    }
    void addModifierSlot()
    {
        QFETCH(QList<OrderEntry>, before);
        QFETCH(QStringList, after);
        OrderEntry entry = before.first();
        tabivo::cart::addModifierSlot(entry, QStringLiteral("note"), 1.5, -1);
        QCOMPARE(slotNames(entry), after);
    }

    // The index counts from 0 while slots count from 1, so index 1 removes slot 2. C then moves
    // from slot 3 to 2 and D from 4 to 3, each with its id, name, cost and second name.
    void removeSlotTwoOfFourMovesEveryFieldDown()
    {
        OrderEntry entry =
            line(7, 1, {{1, "A", 1.0, "a1"}, {2, "B", 2.0, "b1"}, {3, "C", 3.0, "c1"}, {4, "D", 4.0, "d1"}});
        tabivo::cart::removeModifierSlot(entry, 1);
        const QList<std::tuple<qint64, QString, double, QString>> expected{
            {1, "A", 1.0, "a1"}, {3, "C", 3.0, "c1"}, {4, "D", 4.0, "d1"}};
        for (int n = 1; n <= 3; ++n) {
            const tabivo::ModifierSlot slot = tabivo::modifierSlot(entry, n);
            QCOMPARE(std::make_tuple(slot.id.value_or(-9), slot.name, slot.cost.value_or(-9), slot.name1),
                     expected[n - 1]);
        }
        // The slot left over at the end must be unset in all four fields. The names are tested for
        // null, since an empty string would pass isEmpty() yet differ from an unused slot.
        const tabivo::ModifierSlot freed = tabivo::modifierSlot(entry, 4);
        QVERIFY(!freed.id && freed.name.isNull() && !freed.cost && freed.name1.isNull());
    }

    // Rebuilding must give the same record as a trip through the map form and back, amounts, time
    // and second modifier name included.
    void rebuildKeepsEveryValue()
    {
        OrderEntry entry = line(7, 2, {{1, "A", 1.5, "a1"}});
        entry.mAmount = 11.0;
        entry.mMenuItemAmount = 11.0;
        entry.mMenuTax1Amount = 1.0;
        entry.mOpenOrderTime = QDateTime(QDate(2026, 12, 15), QTime(12, 0));
        QVERIFY(tabivo::cart::rebuilt(entry) == OrderEntry::fromJson(entry.toMap()));
        QCOMPARE(tabivo::cart::rebuilt(entry).mAmount, 11.0);
        QCOMPARE(tabivo::cart::rebuilt(entry).mMod1Name1, QStringLiteral("a1"));
    }

    // Covers the edges of the index range 0 to 19. Index 19 is the last slot, with nothing behind
    // it to move down; index 0 shifts the whole row, so m2 comes first; -1 and 20 leave the line
    // untouched.
    void removeLastSlotAndOutOfRange()
    {
        OrderEntry full = line(7, 1);
        for (int n = 1; n <= 20; ++n)
            tabivo::setModifierSlot(full, n, {n, QStringLiteral("m%1").arg(n), 0.0, QString()});
        OrderEntry entry = full;
        tabivo::cart::removeModifierSlot(entry, 19);
        QCOMPARE(slotNames(entry).size(), 19);
        entry = full;
        tabivo::cart::removeModifierSlot(entry, 0);
        QCOMPARE(slotNames(entry).first(), QStringLiteral("m2"));
        for (int index : {-1, 20}) {
            entry = full;
            tabivo::cart::removeModifierSlot(entry, index);
            QVERIFY(entry == full);
        }
    }

    // The result is a packed list, so its positions are not slot numbers: slot 2 has no name and
    // is left out, and the note from slot 3 becomes element 1. Its missing second name stays null.
    void modifierListSkipsEmptySlots()
    {
        const OrderEntry entry = line(7, 1, {{1, "A", 1.0}, {2, "", 0}, {-1, "note", 0.5}});
        const QList<MenuModifier> mods = tabivo::cart::modifierListOf(entry);
        QCOMPARE(idsOf(mods), (QList<qint64>{1, -1}));
        QCOMPARE(mods[1].mName, QStringLiteral("note"));
        QCOMPARE(mods[1].mPrice, 0.5);
        QVERIFY(mods[1].mName1.isNull());
    }

    // The modifier costs are added up and multiplied by the line's quantity: (1.5 + 0.5) * 2 =
    // 4.0.
    void sumModifiers_data()
    {
        QTest::addColumn<QList<OrderEntry>>("entry");
        QTest::addColumn<double>("sum");
        QTest::newRow("1.5 and 0.5 times 2") << QList<OrderEntry>{line(7, 2, {{1, "A", 1.5}, {2, "B", 0.5}})} << 4.0;
        QTest::newRow("none") << QList<OrderEntry>{line(7, 3)} << 0.0;
        // The price counts even without a name, whereas modifierListOf leaves a nameless slot out.
        QTest::newRow("priced note with empty text counts") << QList<OrderEntry>{line(7, 1, {{-1, "", 2.0}})} << 2.0;
    }
    void sumModifiers()
    {
        QFETCH(QList<OrderEntry>, entry);
        QFETCH(double, sum);
        QCOMPARE(tabivo::util::sumModifiers(entry.first()), sum);
    }

    // Rounds to two decimals, with halves going away from zero. 0.125 is exact in binary, so 12.5
    // hundredths become 13. The double nearest to 1.005 lies slightly below it, so it comes to 100
    // hundredths and gives 1.0.
    void roundDouble_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.125 up") << 0.125 << 0.13;
        QTest::newRow("-0.005 away from zero") << -0.005 << -0.01;
        QTest::newRow("1.005 falls below the half") << 1.005 << 1.0;
        QTest::newRow("0.0") << 0.0 << 0.0;
        QTest::newRow("2.344") << 2.344 << 2.34;
    }
    void roundDouble()
    {
        QFETCH(double, x);
        QFETCH(double, rounded);
        QCOMPARE(tabivo::util::roundDouble(x), rounded);
    }

    // The rate is 10 percent. An inclusive amount already contains the tax, so 10.0 holds 10.0 *
    // 10 / 110 = 0.909, rounded to 0.91, and 11.0 holds exactly 1.0. An exclusive amount has it on
    // top: 11.0 * 0.1 = 1.1.
    void taxAmount_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<double>("tax");
        QTest::newRow("10.0 inclusive") << 10.0 << true << 0.91;
        QTest::newRow("10.0 exclusive") << 10.0 << false << 1.0;
        QTest::newRow("11.0 inclusive") << 11.0 << true << 1.0;
        QTest::newRow("11.0 exclusive") << 11.0 << false << 1.1;
    }
    void taxAmount()
    {
        QFETCH(double, amount);
        QFETCH(bool, inclusive);
        QFETCH(double, tax);
        QCOMPARE(tabivo::util::getTaxAmount(amount, 10.0, inclusive), tax);
    }

    // The item's price 4.5 plus the modifier's 1.0, times 2, gives 11.0, of which 1.0 is the tax
    // contained in it. Had the line's own 3.0 been used, the amount would be 8.0.
    void lineAmountsUseTheItemsCurrentPrice()
    {
        OrderEntry entry = line(7, 2, {{1, "A", 1.0}});
        entry.mMenuItemPrice = 3.0; // an old price on the line plays no part
        tabivo::totals::applyLineAmounts(fixtures::item(7, 4.5), entry);
        QCOMPARE(entry.mAmount, 11.0);
        QCOMPARE(entry.mMenuItemAmount, 11.0);
        QCOMPARE(entry.mMenuTax1Amount, 1.0);
    }

    void totals_data()
    {
        QTest::addColumn<QList<OrderEntry>>("sent");
        QTest::addColumn<QList<OrderEntry>>("cart");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("tax");
        // Only the amount and the void flag matter for totals, so the lines are otherwise alike.
        auto amount = [](double a, bool isVoid = false) {
            OrderEntry e = line(7, 1);
            e.mAmount = a;
            e.mIsVoid = isVoid;
            return e;
        };
        QTest::newRow("empty") << QList<OrderEntry>{} << QList<OrderEntry>{} << 0.0 << 0.0;
        // Added as doubles, 0.1 and 0.2 give 0.30000000000000004, so the sum has to be rounded to
        // equal 0.3. The tax contained in it is 0.3 * 10 / 110 = 0.027, rounded to 0.03.
        QTest::newRow("0.1 + 0.2 is exactly 0.3")
            << QList<OrderEntry>{} << QList<OrderEntry>{amount(0.1), amount(0.2)} << 0.3 << 0.03;
        // Void lines are left out of both lists: 5.0 sent plus 6.0 in the cart is 11.0, with 1.0
        // of tax in it.
        QTest::newRow("void lines not counted") << QList<OrderEntry>{amount(5.0), amount(4.0, true)}
                                                << QList<OrderEntry>{amount(6.0), amount(100.0, true)} << 11.0 << 1.0;
    }
    void totals()
    {
        QFETCH(QList<OrderEntry>, sent);
        QFETCH(QList<OrderEntry>, cart);
        QFETCH(double, total);
        QFETCH(double, tax);
        const double amount = tabivo::totals::totalAmountOf(sent, cart);
        QCOMPARE(amount, total);
        // QCOMPARE accepts doubles that are nearly equal and would let an unrounded sum pass.
        QVERIFY(amount == total); // exact, not fuzzy
        QCOMPARE(tabivo::totals::totalTaxOf(amount), tax);
    }

    void newOrderCount_data()
    {
        QTest::addColumn<QList<OrderEntry>>("cart");
        QTest::addColumn<int>("count");
        // The quantities add up to 6.5, but the count is a whole number and the half is dropped.
        QTest::newRow("1.0, 2.5 and 3.0") << QList<OrderEntry>{line(7, 1.0), line(7, 2.5), line(7, 3.0)} << 6;
        QTest::newRow("empty") << QList<OrderEntry>{} << 0;
        OrderEntry noQuantity = line(7, 1);
        noQuantity.mQuantity.reset();
        // The count stops at the line without a quantity: the 2 before it is kept and the 5 after
        // it is not reached.
        QTest::newRow("a line without quantity ends the count")
            << QList<OrderEntry>{line(7, 2.0), noQuantity, line(7, 5.0)} << 2;
    }
    void newOrderCount()
    {
        QFETCH(QList<OrderEntry>, cart);
        QFETCH(int, count);
        QCOMPARE(tabivo::totals::newOrderCountOf(cart), count);
    }
};

// Runs the tests on a QCoreApplication, without a display. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCartRules)
#include "tst_cart_rules.moc"

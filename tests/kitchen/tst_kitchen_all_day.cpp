// The all-day counts over the kitchen's lists: which entries count, how a dish's modifier sets
// are told apart, and the order the panel lists them in.
#include "kitchen_all_day.h"
#include "kitchen_filter.h"
#include "kitchen_fixtures.h"

#include <QTest>

using namespace tabivo;

namespace {

// One entry written the short way: entry id, order id, menu item, then extra members.
struct E
{
    qint64 entryId;
    qint64 orderId;
    qint64 menuItemId;
    // JSON members without a leading comma. Callers that append to mods() write the comma between
    // the two themselves.
    QString extra;
};

// Modifier slots 1.. filled with the given names.
QString mods(const QStringList &names)
{
    // Ids follow the slot, not the name: {"Medium", "Fries"} and {"Rare", "Salad"} both get ids
    // 101 and 102. Rows that expect such sets to stay apart therefore depend on the names.
    QStringList members;
    for (int n = 1; n <= names.size(); ++n)
        members << QStringLiteral(R"("mod%1Id":%2,"mod%1Name":"%3")").arg(n).arg(100 + n).arg(names[n - 1]);
    return members.join(u',');
}

// "Steak ×4 [Medium, Fries ×3; Rare ×1] | Soup ×1 [plain ×1]"
QString describe(const QList<kitchen::AllDayDish> &dishes)
{
    // Variants are joined with "; " because the modifier names inside one variant are already
    // joined with ", ". No dishes at all gives an empty text.
    QStringList parts;
    for (const kitchen::AllDayDish &dish : dishes) {
        QStringList variants;
        for (const kitchen::AllDayVariant &variant : dish.variants)
            variants << kitchen::variantText(variant);
        parts
            << QStringLiteral("%1 ×%2 [%3]").arg(dish.name, kitchen::quantityText(dish.quantity), variants.join("; "));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

Q_DECLARE_METATYPE(QList<E>)

class TestKitchenAllDay : public QObject
{
    Q_OBJECT

private slots:
    // Orders 10 and 11 are the tickets that counts() sets up, and order 12 is not one. An entry
    // counts as 1 unless its extra members give a quantity.
    void counts_data()
    {
        QTest::addColumn<QList<E>>("entries");
        QTest::addColumn<QString>("expected");

        // Items 1 and 2 go to printer 1 (followed), item 3 to printer 2 only (not followed).
        QTest::newRow("same dish, different modifiers")
            << QList<E>{{1, 10, 1, mods({"Medium", "Fries"})},
                        {2, 10, 1, mods({"Rare", "Salad"})},
                        {3, 11, 1, mods({"Medium", "Fries"}) + R"(,"quantity":2.0)"}}
            << "item 1 ×4 [Medium, Fries ×3; Rare, Salad ×1]";
        QTest::newRow("a set picked in another order is the same set")
            << QList<E>{{1, 10, 1, mods({"Medium", "Fries"})}, {2, 11, 1, mods({"Fries", "Medium"})}}
            << "item 1 ×2 [Medium, Fries ×2]";
        // All three sets count 1. Plain is expected first although its entry comes last, so ties
        // are not left in list order.
        QTest::newRow("a set within a larger one is another set")
            << QList<E>{{1, 10, 1, mods({"Medium"})}, {2, 10, 1, mods({"Medium", "Fries"})}, {3, 10, 1, ""}}
            << "item 1 ×3 [plain ×1; Medium ×1; Medium, Fries ×1]";
        QTest::newRow("the set most asked for first")
            << QList<E>{{1, 10, 1, mods({"Rare"})}, {2, 10, 1, mods({"Medium"}) + R"(,"quantity":2.0)"}}
            << "item 1 ×3 [Medium ×2; Rare ×1]";
        // Entry 3 is the only one for item 2, so that dish must disappear rather than show a count
        // of zero.
        QTest::newRow("voided entries left out")
            << QList<E>{{1, 10, 1, R"("isVoid":true)"}, {2, 10, 1, mods({"Rare"})}, {3, 10, 2, R"("isVoid":true)"}}
            << "item 1 ×1 [Rare ×1]";
        QTest::newRow("served entries left out")
            << QList<E>{{1, 10, 1, R"("isServed":true)"}, {2, 10, 2, ""}, {3, 11, 2, R"("isServed":true)"}}
            << "item 2 ×1 [plain ×1]";
        // Item 3 is on printer 2 only, and item 99 is not in the menu at all. Both are left out.
        QTest::newRow("printers not followed left out")
            << QList<E>{{1, 10, 3, ""}, {2, 10, 1, ""}, {3, 10, 99, ""}} << "item 1 ×1 [plain ×1]";
        QTest::newRow("entries of an order that is no ticket left out")
            << QList<E>{{1, 10, 1, ""}, {2, 12, 1, ""}, {3, 12, 2, ""}} << "item 1 ×1 [plain ×1]";
        // A dish waits as long as its oldest entry. Item 1 has entries from 11:20 and 11:00, so it
        // goes before item 2 from 11:10, although item 2 is listed first. Its quantities add up as
        // 1 + 5 = 6.
        QTest::newRow("the longest-waiting dish first, whatever the list order")
            << QList<E>{{1, 10, 2, R"("openOrderTime":"2026-12-15T11:10:00")"},
                        {2, 11, 1, R"("openOrderTime":"2026-12-15T11:20:00")"},
                        {3, 11, 1, R"("quantity":5.0,"openOrderTime":"2026-12-15T11:00:00")"}}
            << "item 1 ×6 [plain ×6] | item 2 ×1 [plain ×1]";
        // Item 2 has the larger count and comes first in the list, yet item 1 leads, so neither of
        // those breaks the tie.
        QTest::newRow("equal waits by name, whatever the list order")
            << QList<E>{{1, 10, 2, ""}, {2, 10, 1, ""}, {3, 11, 2, ""}}
            << "item 1 ×1 [plain ×1] | item 2 ×2 [plain ×2]";
        // If the served entry from 10:00 counted, item 1 would lead. Without it, item 1 waits from
        // 11:30 and item 2 from 11:00.
        QTest::newRow("a served entry's wait does not count")
            << QList<E>{{1, 10, 1, R"("isServed":true,"openOrderTime":"2026-12-15T10:00:00")"},
                        {2, 10, 2, R"("openOrderTime":"2026-12-15T11:00:00")"},
                        {3, 11, 1, R"("openOrderTime":"2026-12-15T11:30:00")"}}
            << "item 2 ×1 [plain ×1] | item 1 ×1 [plain ×1]";
        QTest::newRow("part quantities add up")
            << QList<E>{{1, 10, 1, R"("quantity":0.5)"}, {2, 11, 1, R"("quantity":1.0)"}} << "item 1 ×1.5 [plain ×1.5]";
        QTest::newRow("nothing waiting") << QList<E>{{1, 10, 1, R"("isServed":true)"}} << "";
    }

    void counts()
    {
        QFETCH(QList<E>, entries);
        QFETCH(QString, expected);
        test::Dom dom;
        // Item 2 is on printers 1 and 2, and one followed printer is enough for it to count.
        const QList<MenuItem> menu{test::read<MenuItem>(dom, test::menuItemJson(1, {1})),
                                   test::read<MenuItem>(dom, test::menuItemJson(2, {1, 2})),
                                   test::read<MenuItem>(dom, test::menuItemJson(3, {2}))};
        const QList<OrderMaster> tickets{test::read<OrderMaster>(dom, test::orderJson(10, 7)),
                                         test::read<OrderMaster>(dom, test::orderJson(11, 8))};
        QList<OrderEntry> list;
        for (const E &e : entries)
            list << test::read<OrderEntry>(dom, test::entryJson(e.entryId, e.orderId, e.menuItemId, e.extra));
        // Only printer 1 is followed. The `true` accepts all tables, so the empty table list after
        // it keeps nothing out.
        const kitchen::KitchenFilter filter(test::printers({1}), menu, true, {});
        // The callback refers to `filter`, which must therefore live until allDayCounts() has
        // returned.
        const kitchen::AllDaySource source{list, tickets,
                                           [&filter](const OrderEntry &entry) { return filter.takesEntry(entry); },
                                           [](const OrderEntry &entry) { return QString(entry.mMenuItemName); }};
        QCOMPARE(describe(kitchen::allDayCounts(source)), expected);
    }
};

QTEST_GUILESS_MAIN(TestKitchenAllDay)
#include "tst_kitchen_all_day.moc"

#include "kitchen_all_day.h"

#include "date_time.h"
#include "modifier_slots.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace tabivo::kitchen {

namespace {

// Slots fill from the first; a free one ends the set (as the entry rows read them).
QStringList modifiersOf(const OrderEntry &entry)
{
    QStringList names;
    for (int n = 1; n <= OrderEntry::kModifierSlots; ++n) {
        const ModifierSlot slot = modifierSlot(entry, n);
        if (!slot.occupied())
            break;
        names.append(slot.name);
    }
    return names;
}

// The same set picked in another order is the same variant.
QString setKey(QStringList modifiers)
{
    modifiers.sort();
    return modifiers.join(QChar(0x1F));
}

// Orders opening times by their wall-clock reading, without a time-zone lookup per entry; a
// missing time reads as the records' default, long past.
qint64 wallKey(const DateTime &time)
{
    const DateTime &read = time.isNull() ? defaultDateTime() : time;
    return read.date().toJulianDay() * 86'400'000 + read.time().msecsSinceStartOfDay();
}

struct Tally
{
    AllDayDish dish;
    qint64 oldest = 0; // wallKey of the dish's longest-waiting entry
    QHash<QString, qsizetype> variantAt;
};

} // namespace

QList<AllDayDish> allDayCounts(const AllDaySource &source)
{
    QSet<qint64> tickets;
    tickets.reserve(source.tickets.size());
    for (const OrderMaster &order : source.tickets)
        tickets.insert(order.mOrderID.value_or(0));

    QList<Tally> tallies;
    QHash<qint64, qsizetype> dishAt;
    for (const OrderEntry &entry : source.entries) {
        if (entry.mIsServed == true || entry.mIsVoid == true)
            continue;
        if (!tickets.contains(entry.mOrderID.value_or(0)) || !source.followed(entry))
            continue;
        const qint64 item = entry.mMenuItemID.value_or(0);
        const qint64 opened = wallKey(entry.mOpenOrderTime);
        auto found = dishAt.constFind(item);
        if (found == dishAt.cend()) {
            found = dishAt.insert(item, tallies.size());
            tallies.append({{item, source.nameOf(entry), 0, {}}, opened, {}});
        }
        Tally &tally = tallies[*found];
        tally.oldest = std::min(tally.oldest, opened);
        const double quantity = entry.mQuantity.value_or(0);
        tally.dish.quantity += quantity;
        const QStringList modifiers = modifiersOf(entry);
        const QString key = setKey(modifiers);
        auto variant = tally.variantAt.constFind(key);
        if (variant == tally.variantAt.cend()) {
            variant = tally.variantAt.insert(key, tally.dish.variants.size());
            tally.dish.variants.append({modifiers, 0});
        }
        tally.dish.variants[*variant].quantity += quantity;
    }

    // The longest-waiting dish first; then by name, so that a push that only moves an order in
    // the kitchen's list moves no dish in the panel. Within a dish, the set most asked for first.
    std::stable_sort(tallies.begin(), tallies.end(), [](const Tally &a, const Tally &b) {
        if (a.oldest != b.oldest)
            return a.oldest < b.oldest;
        const int byName = a.dish.name.compare(b.dish.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : a.dish.menuItemId < b.dish.menuItemId;
    });
    QList<AllDayDish> dishes;
    dishes.reserve(tallies.size());
    for (Tally &tally : tallies) {
        std::stable_sort(tally.dish.variants.begin(), tally.dish.variants.end(),
                         [](const AllDayVariant &a, const AllDayVariant &b) {
                             if (a.quantity != b.quantity)
                                 return a.quantity > b.quantity;
                             return a.modifiers.join(u", ") < b.modifiers.join(u", ");
                         });
        dishes.append(std::move(tally.dish));
    }
    return dishes;
}

QString quantityText(double quantity)
{
    return QLocale::c().toString(quantity, 'g', 6);
}

QString variantText(const AllDayVariant &variant)
{
    const QString what = variant.modifiers.isEmpty() ? QStringLiteral("plain") : variant.modifiers.join(u", ");
    return what + QStringLiteral(" ×") + quantityText(variant.quantity);
}

} // namespace tabivo::kitchen

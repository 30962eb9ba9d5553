// The kitchen's all-day counts: how many of each dish wait across every ticket, and within a dish
// how many of each whole set of modifiers, in the words cooks call out ("Sirloin Steak ×4 —
// Medium, Fries ×3; Rare, Salad ×1"). A pure function over the kitchen's lists, so a push only
// has to run it again.
#pragma once

#include "order_entry.h"
#include "order_master.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tabivo::kitchen {

// Entries with the same dish and the same modifiers, whatever order they were picked in.
struct AllDayVariant
{
    QStringList modifiers; // as the first such entry lists them; empty: the dish as it comes
    double quantity = 0;
    friend bool operator==(const AllDayVariant &, const AllDayVariant &) = default;
};

struct AllDayDish
{
    qint64 menuItemId = 0;
    QString name;
    double quantity = 0;
    QList<AllDayVariant> variants; // the set most asked for first; equal counts by their names
    friend bool operator==(const AllDayDish &, const AllDayDish &) = default;
};

struct AllDaySource
{
    // The kitchen's entries, with the served marks set on this device.
    const QList<OrderEntry> &entries;
    // The kitchen's tickets: an entry of any other order is not on a ticket and is not counted.
    const QList<OrderMaster> &tickets;
    // True for an entry whose dish goes to a printer this device follows.
    std::function<bool(const OrderEntry &)> followed;
    // The dish's name as shown (the display language's choice).
    std::function<QString(const OrderEntry &)> nameOf;
};

// Every waiting dish (neither served nor voided) of a ticket, on a followed printer: the dish
// whose oldest waiting entry was opened first comes first, equal ones by name.
QList<AllDayDish> allDayCounts(const AllDaySource &source);

// A quantity as a cook reads it: whole numbers without a decimal point ("3", "1.5").
QString quantityText(double quantity);

// One variant as a line of the panel: "Medium, Fries ×3"; the plain dish reads "plain ×2".
QString variantText(const AllDayVariant &variant);

} // namespace tabivo::kitchen

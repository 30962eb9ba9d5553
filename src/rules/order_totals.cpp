#include "order_totals.h"

#include "sum_modifiers.h"
#include "tabivo_strings.h"
#include "tax_amount.h"

#include <QString>

#include <cmath>

namespace tabivo::totals {

namespace {

double sumOfAmounts(const QList<OrderEntry> &lines)
{
    double sum = 0.0;
    for (const OrderEntry &line : lines) {
        if (line.mIsVoid != true)
            sum += line.mAmount.value_or(0.0);
    }
    return sum;
}

} // namespace

void applyLineAmounts(const MenuItem &item, OrderEntry &line)
{
    const double amount = item.mPrice.value_or(0.0) * line.mQuantity.value_or(0.0) + util::sumModifiers(line);
    line.mAmount = amount;
    line.mMenuItemAmount = amount;
    line.mMenuTax1Amount = util::getTaxAmount(amount, strings::G_TAX_RATE, strings::G_TAX_INCLUSIVE);
}

double totalAmountOf(const QList<OrderEntry> &sent, const QList<OrderEntry> &cart)
{
    // Two decimals through text, so 0.1 + 0.2 is the 0.3 a guest sees, not 0.30000000000000004.
    const double sum = sumOfAmounts(sent) + sumOfAmounts(cart);
    return QString::number(sum, 'f', 2).toDouble();
}

double totalTaxOf(double totalAmount)
{
    if (totalAmount == 0.0)
        return 0.0;
    return util::getTaxAmount(totalAmount, strings::G_TAX_RATE, strings::G_TAX_INCLUSIVE);
}

int newOrderCountOf(const QList<OrderEntry> &cart)
{
    int count = 0;
    for (const OrderEntry &line : cart) {
        if (!line.mQuantity)
            break;
        count += int(std::trunc(*line.mQuantity));
    }
    return count;
}

} // namespace tabivo::totals

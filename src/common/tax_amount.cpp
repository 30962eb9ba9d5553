/*
 * Computes tax in either direction: at 10 percent, 110 inclusive holds 10, exclusive adds 11.
 */
#include "tax_amount.h"

#include "round_double.h"

namespace tabivo::util {

double getTaxAmount(double amount, double rate, bool inclusive)
{
    if (inclusive)
        return roundDouble(amount - amount / (1.0 + rate / 100.0));
    return roundDouble(amount * rate / 100.0);
}

} // namespace tabivo::util

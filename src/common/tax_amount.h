// The tax of an amount, rounded to cents.
#pragma once

namespace tabivo::util {

// `inclusive`: the amount already holds the tax, and the result is the part of it that is tax;
// otherwise the result is the tax to add. `rate` is in percent.
double getTaxAmount(double amount, double rate, bool inclusive);

} // namespace tabivo::util

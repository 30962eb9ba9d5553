// Money rounding to cents, shared by line amounts, totals and tax.
#pragma once

namespace tabivo::util {

// `x` rounded to two decimals, halves away from zero. The product x * 100 is taken in double
// precision, so a value whose product falls just below a half rounds down.
double roundDouble(double x);

} // namespace tabivo::util

/*
 * Scales to cents, rounds and scales back, so -0.125 becomes -0.13.
 */
#include "round_double.h"

#include <cmath>

namespace tabivo::util {

double roundDouble(double x)
{
    return std::round(x * 100.0) / 100.0;
}

} // namespace tabivo::util

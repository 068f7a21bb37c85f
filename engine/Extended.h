// Sums that take each constant at 80-bit extended precision and round to double after every step,
// so hands that sit exactly on a bidding threshold decide the same on every computer.
#pragma once

#include <limits>

namespace corvane {

static_assert(std::numeric_limits<long double>::digits == 64,
    "bidding strength needs the 80-bit extended type (x87 long double)");

inline double AddExtended(double running, long double constant)
{
    return static_cast<double>(static_cast<long double>(running) + constant);
}

inline double SubtractExtended(double running, long double constant)
{
    return static_cast<double>(static_cast<long double>(running) - constant);
}

} // namespace corvane

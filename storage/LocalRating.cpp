#include "LocalRating.h"

#include <cmath>
#include <cstdint>

namespace corvane::storage {

namespace {

// a / b rounded to the nearest integer, halves to even; b > 0.
std::int64_t DivideHalfEven(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
    if (2 * r > b || (2 * r == b && q % 2 != 0)) ++q;
    return q;
}

} // namespace

double LocalRating(int gamesBefore, int result, double oldRating)
{
    // The ratings are six-decimal numbers: work in whole millionths, so that a value exactly halfway
    // rounds to even as written, not as binary fractions happen to fall.
    const std::int64_t n = gamesBefore < 0 ? 0 : gamesBefore;
    if (!std::isfinite(oldRating)) oldRating = 0;
    const std::int64_t oldMicro = std::llround(std::fmax(-1e9, std::fmin(1e9, oldRating)) * 1'000'000.0);
    const std::int64_t sum
        = n * oldMicro + static_cast<std::int64_t>(result) * 50'000; // result / 20 in millionths
    const double rounded = static_cast<double>(DivideHalfEven(sum, n + 1)) / 1'000'000.0;
    return std::fmax(-kHighestLocalRating, std::fmin(kHighestLocalRating, rounded));
}

} // namespace corvane::storage

#include "LocalRating.h"

#include <cmath>

namespace corvane::storage {

double LocalRating(int gamesBefore, int result, double oldRating)
{
    const long double n = gamesBefore < 0 ? 0 : gamesBefore;
    const long double mean = (n * oldRating + result / 20.0L) * 1'000'000.0L / (n + 1);
    const double rounded = static_cast<double>(std::nearbyint(mean) / 1'000'000.0L);
    if (std::isnan(rounded)) return 0;
    return std::fmax(-kHighestLocalRating, std::fmin(kHighestLocalRating, rounded));
}

} // namespace corvane::storage

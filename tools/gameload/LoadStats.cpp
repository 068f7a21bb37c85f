/*
 * Computes latency quantiles by reordering the stored latencies in place with a partial sort.
 */
#include "LoadStats.h"

#include <algorithm>

namespace corvane::gameload {

double LoadStats::Quantile(double q)
{
    if (latencyMs.empty()) return 0;
    // The position rounds down: with 11 samples, q 0.5 picks index 5.
    const auto at = static_cast<std::size_t>(q * static_cast<double>(latencyMs.size() - 1));
    std::nth_element(latencyMs.begin(), latencyMs.begin() + static_cast<std::ptrdiff_t>(at), latencyMs.end());
    return latencyMs[at];
}

} // namespace corvane::gameload

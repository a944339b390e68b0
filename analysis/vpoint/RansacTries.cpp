#include "analysis/vpoint/RansacTries.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

namespace geometric {

unsigned int count_subsets(unsigned int n, unsigned int m) {
    unsigned int const s = std::min(m, n - m);
    unsigned int const t = std::max(m, n - m);
    double numerator = 1.0;
    // Once infinite the product stays so: stop there (n may be large).
    for (unsigned int v = t + 1; v <= n && v != 0 && numerator <= DBL_MAX; ++v)
        numerator *= static_cast<double>(v);
    double divisor = 1.0;
    for (unsigned int v = 1; v <= s && divisor <= DBL_MAX; ++v)
        divisor *= static_cast<double>(v);
    if (!(numerator <= DBL_MAX) || !(divisor <= DBL_MAX))
        return UINT_MAX;
    double const quotient = numerator / divisor;
    if (quotient > 4294967295.0)
        return UINT_MAX;
    return static_cast<unsigned int>(quotient);
}

unsigned int adaptive_tries(double log_failure, std::size_t votes, std::size_t n, unsigned int k,
                            std::size_t added_pairs, unsigned int all_tries) {
    double const share = static_cast<double>(votes) / static_cast<double>(n);
    double const quotient = log_failure / std::log(1.0 - std::pow(share, static_cast<double>(k)));
    double const rounded = std::trunc(quotient + 0.5);
    std::uint64_t tries = all_tries;
    // The int the count passes through holds negative values too; they become
    // huge unsigned counts, which the bound below takes back to all_tries.
    if (rounded >= -2147483648.0 && rounded < 2147483648.0 && rounded < static_cast<double>(all_tries))
        tries = static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded));
    tries += added_pairs;
    return static_cast<unsigned int>(std::min<std::uint64_t>(tries, all_tries));
}

}  // namespace geometric

/*
 * Draws a repeatable sequence of integers from low to high inclusive: the constructor fixes range
 * and seed, and each draw advances one linear congruential state.
 */
#include "velmo/analysis/vpoint/RansacRandomGenerator.h"

#include <climits>

#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

RansacRandomGenerator::RansacRandomGenerator(int low, int high, int seed)
    : state_(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed))), low_(low), high_(high), range_(0) {
    // Widened before subtracting so extreme bounds cannot overflow; 3 and 7 give 5.
    long long const range = static_cast<long long>(high) - static_cast<long long>(low) + 1;
    if (range < 1 || range > INT_MAX)
        throw Geometricexception("the draw range is empty or too large");
    range_ = static_cast<int>(range);
}

int RansacRandomGenerator::next() {
    state_ = state_ * 1103515245u + 12345u;
    std::uint64_t const v = (state_ >> 16) & 0x7fffu;
    return static_cast<int>(v % static_cast<std::uint64_t>(range_)) + low_;
}

}  // namespace geometric

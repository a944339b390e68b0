/*
 * Checks that turning a double into an integer drops the fraction, stops at the type's limits and
 * gives 0 for NaN.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "imaging/detail/Truncation.h"

using geometric::detail::truncate_saturating;

TEST(Truncation, TruncatesTowardZeroAndHoldsToTheRange) {
    double const inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int as_int;
        std::int64_t as_int64;
    };
    // 2147483648.0 is one above the largest int, so only the int column saturates. -2147483648.9
    // loses its fraction first and then just fits. 9.3e18 exceeds even the 64-bit maximum of about
    // 9.22e18.
    Case const cases[] = {
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {0.0, 0, 0},
        {2147483647.9, 2147483647, 2147483647},
        {2147483648.0, 2147483647, 2147483648LL},
        {-2147483648.9, -2147483647 - 1, -2147483648LL},
        {-1e300, -2147483647 - 1, std::numeric_limits<std::int64_t>::min()},
        {9.3e18, 2147483647, std::numeric_limits<std::int64_t>::max()},
        {inf, 2147483647, std::numeric_limits<std::int64_t>::max()},
        {-inf, -2147483647 - 1, std::numeric_limits<std::int64_t>::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(c.as_int, truncate_saturating<int>(c.value)) << c.value;
        EXPECT_EQ(c.as_int64, truncate_saturating<std::int64_t>(c.value)) << c.value;
    }
}

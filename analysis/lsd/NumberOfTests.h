#ifndef VELMO_ANALYSIS_LSD_NUMBEROFTESTS_H
#define VELMO_ANALYSIS_LSD_NUMBEROFTESTS_H

#include <cmath>

namespace geometric {

// log10 of the number of rectangles a width x height image can hold, as the
// significance test counts them.
inline double log_number_of_tests(int width, int height) {
    return 5.0 * (std::log10(static_cast<double>(width)) + std::log10(static_cast<double>(height))) / 2.0 +
           std::log10(11.0);
}

}  // namespace geometric

#endif

#include "velmo/imaging/image/ImageComparator.h"

#include <cstdlib>

#include "imaging/detail/Checks.h"

namespace geometric {

ImageComparator::ImageComparator() : ImageComparator(0) {}

ImageComparator::ImageComparator(CompareCriterion criterion) : criterion(criterion), parameter(1) {}

bool Approximate_image(Geoimage const& a, Geoimage const& b, unsigned char tolerance) {
    if (a.obtain_type() != b.obtain_type() || a.Width() != b.Width() || a.Height() != b.Height() ||
        a.X_Resolution() != b.X_Resolution() || a.Y_Resolution() != b.Y_Resolution())
        return false;
    detail::require_pixels(a);
    detail::require_pixels(b);
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (std::abs(a.obtain_pixel(x, y, 1) - b.obtain_pixel(x, y, 1)) > tolerance)
                return false;
    return true;
}

}  // namespace geometric

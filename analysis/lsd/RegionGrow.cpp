/*
 * Grows a connected region of pixels with similar angles from a seed, using the region's point
 * array as a breadth-first queue. Accepted pixels are marked in the shared used image, so later
 * growths cannot take them until someone clears the marks. The region angle is updated after each
 * accepted pixel, which makes the result depend on the visiting order. The grower keeps pointers
 * to both images, so they must outlive it.
 */
#include "velmo/analysis/lsd/RegionGrow.h"

#include <cmath>

#include "analysis/lsd/AngleTolerance.h"
#include "imaging/detail/Checks.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"

namespace geometric {

// One slot per pixel, which is as large as a region can get. The factors are widened before
// multiplying, so the product is not limited to int, and a size that is not positive gives an
// empty buffer.
BlobCoordinatesWrapper::BlobCoordinatesWrapper(int width, int height)
    : points(width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0) {}

RegionGrow::RegionGrow(ImageObject<double> const& angles, ImageObject<unsigned char>& used, double precision)
    : angles_(&angles), used_(&used), precision_(precision) {}

int RegionGrow::perform_region_grow(int x, int y, BlobCoordinatesWrapper& region, double& region_angle) const {
    detail::require(angles_->contains(x, y), detail::Fact::outside_image);
    // Equal dimensions let one index address both images below. The capacity check replaces a
    // bounds test at every append: a pixel is marked when it is added, so it enters points at most
    // once.
    detail::require(used_->width == angles_->width && used_->height == angles_->height &&
                        region.points.size() >= angles_->size(),
                    "the region buffers are smaller than the image");
    region.count = 0;
    unsigned char* const used = used_->data;
    // A seed already taken returns -1 with count 0 and leaves region_angle unchanged.
    if (used[used_->index(x, y)])
        return -1;

    double const* const angles = angles_->data;
    int const width = angles_->width;
    int const height = angles_->height;
    RegionPoint* const points = region.points.data();
    int count = 0;
    double theta = angles[angles_->index(x, y)];
    // Angles are averaged as summed unit vectors, which handles the wrap at pi: 179 and -179
    // degrees average to 180 degrees in direction, not to 0.
    double sum_x = std::cos(theta);
    double sum_y = std::sin(theta);
    points[count++] = RegionPoint(x, y);
    used[used_->index(x, y)] = 1;

    // count grows inside the loop, so newly added points are visited in turn and growth ends when
    // the queue runs out.
    for (int i = 0; i < count; ++i) {
        RegionPoint const point = points[i];
        for (int xx = point.x - 1; xx <= point.x + 1; ++xx) {
            if (xx < 0 || xx >= width)
                continue;
            for (int yy = point.y - 1; yy <= point.y + 1; ++yy) {
                if (yy < 0 || yy >= height)
                    continue;
                std::size_t const at = angles_->index(xx, yy);
                double const angle = angles[at];
                if (used[at] || angle == NOTDEF || !is_within_angle_tolerance(angle, theta, precision_))
                    continue;
                used[at] = 1;
                points[count++] = RegionPoint(xx, yy);
                sum_x += std::cos(angle);
                sum_y += std::sin(angle);
                theta = std::atan2(sum_y, sum_x);
            }
        }
    }
    region.count = count;
    region_angle = theta;
    return 0;
}

bool RegionGrow::is_angle_aligned(int x, int y, double theta, double prec) const {
    detail::require(angles_->contains(x, y), detail::Fact::outside_image);
    double const angle = (*angles_)(x, y);
    return angle != NOTDEF && is_within_angle_tolerance(angle, theta, prec);
}

}  // namespace geometric

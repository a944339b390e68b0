/*
 * Measures how strongly pixel values change across a line in an image. The walk follows the line
 * along x or y, takes one sample to each side at the given offset, and keeps the two sets apart;
 * the difference of their medians is the result, so a few stray pixels hardly move it. The
 * overload for a bounding line hands on that line's own position, which decides both the walking
 * axis and the sign. When no pair can be sampled the result is 1000, which no difference of two
 * bytes can reach.
 */
#include "velmo/boundary/model/ImageCrossSectionProfiling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace geometric_test {

namespace {

constexpr int unmeasured = 1000;

// The samples must not be empty, and their order is changed. An even count takes the higher of the
// two middle values: 10, 20, 30, 40 gives index 2 and so 30.
int upper_median(std::vector<unsigned char>& samples) {
    auto const middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

bool walks_along_x(geometric::GeolineBase const& line, int position) {
    if (position == geometric::TOP_BOUNDING_LINE || position == geometric::BOTTOM_BOUNDING_LINE)
        return true;
    if (position == geometric::LEFT_BOUNDING_LINE || position == geometric::RIGHT_BOUNDING_LINE)
        return false;
    // Without a named side the angle decides; exactly 45 or 135 walks along y.
    double const angle = line.angle();
    return angle < 45.0 || angle > 135.0;
}

}  // namespace

template <class T>
int ImageCrossSectionProfiling<T>::calculate_edge_cross_section_disparity(geometric::Geoimage const& image,
                                                                          geometric::GeolineBasePoints<T> const& line,
                                                                          int offset,
                                                                          geometric::BoundingLinePosition position) {
    if (line.points.size() < 2)
        return unmeasured;
    bool const along_x = walks_along_x(line, position);
    // Along x the line gives y = -(a x + c) / b, along y x = -(b y + c) / a.
    double const slope = along_x ? line.a : line.b;
    double const across = along_x ? line.b : line.a;
    T const first = along_x ? line.points[0].x : line.points[0].y;
    T const last = along_x ? line.points[1].x : line.points[1].y;
    // The two points must not descend along the walking axis; they are not swapped here.
    if (first > last)
        return unmeasured;
    int const run_end = (along_x ? image.Width() : image.Height()) - 1;
    std::int64_t const cross_end = (along_x ? image.Height() : image.Width()) - 1;
    std::int64_t const begin = std::max<std::int64_t>(static_cast<std::int64_t>(first), 0);
    std::int64_t const end = std::min<std::int64_t>(static_cast<std::int64_t>(last), run_end);
    std::vector<unsigned char> before;
    std::vector<unsigned char> after;
    for (std::int64_t s = begin; s <= end; ++s) {
        // A zero divisor gives infinity or NaN here, which the test below drops.
        double const value = -(slope * static_cast<double>(s) + line.c) / across;
        // A sample off the number line would fail the range test anyway.
        if (!std::isfinite(value) || std::fabs(value) > 2147483647.0)
            continue;
        std::int64_t const t = static_cast<std::int64_t>(value);
        // A step is dropped as a whole, so both sets stay equally long.
        if (t - offset < 0 || t + offset > cross_end)
            continue;
        int const run = static_cast<int>(s);
        int const low = static_cast<int>(t - offset);
        int const high = static_cast<int>(t + offset);
        before.push_back(along_x ? image.obtain_pixel(run, low, 1) : image.obtain_pixel(low, run, 1));
        after.push_back(along_x ? image.obtain_pixel(run, high, 1) : image.obtain_pixel(high, run, 1));
    }
    if (before.empty() || after.empty())
        return unmeasured;
    int const near = upper_median(before);
    int const far = upper_median(after);
    bool const page_after = position == geometric::LEFT_BOUNDING_LINE || position == geometric::TOP_BOUNDING_LINE;
    // For a top line at y = 100 and offset 3, rows 97 and 103 are compared: medians 60 and 200
    // give 140. A bottom line with the same medians gives -140.
    return page_after ? far - near : near - far;
}

template <class T>
int ImageCrossSectionProfiling<T>::calculate_edge_cross_section_disparity(geometric::Geoimage const& image,
                                                                          BoundingLine& line, int offset) {
    return calculate_edge_cross_section_disparity(image, line.line,
                                                  offset, static_cast<geometric::BoundingLinePosition>(line.position));
}

template class ImageCrossSectionProfiling<int>;

}  // namespace geometric_test

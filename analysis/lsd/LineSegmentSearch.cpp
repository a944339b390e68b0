#include "analysis/lsd/LineSegmentSearch.h"

#include <algorithm>
#include <cmath>

#include "analysis/lsd/NumberOfTests.h"
#include "analysis/lsd/RectangleGeometry.h"
#include "analysis/lsd/RegionRectangle.h"
#include "imaging/detail/Angles.h"
#include "velmo/analysis/lsd/NFAEnhancer.h"
#include "velmo/analysis/lsd/RegionGrow.h"

namespace geometric {

namespace {

// Gradients sit between pixels: shift the end points by half a pixel, measure
// the length, then keep the end points on whole pixels.
void place_on_pixels(LineSegmentRect& rect) {
    rect.x1 += 0.5;
    rect.y1 += 0.5;
    rect.x2 += 0.5;
    rect.y2 += 0.5;
    rect.length = end_point_distance(rect);
    rect.x1 = std::trunc(rect.x1);
    rect.y1 = std::trunc(rect.y1);
    rect.x2 = std::trunc(rect.x2);
    rect.y2 = std::trunc(rect.y2);
}

}  // namespace

void perform_line_segment_search(LineSegmentGenerator const& para, LevelLineField const& field,
                                 std::vector<LineSegmentRect>& segments) {
    ImageObject<double> const& angles = field.angles;
    int const width = angles.width;
    int const height = angles.height;
    // Narrower or lower than two pixels there is no gradient, and no count
    // of tests to measure significance against.
    if (width < 2 || height < 2)
        return;
    double const prec = detail::degrees_to_radians(para.ang_th);
    double const p = para.ang_th / 180.0;
    int const minimum_region = static_cast<int>(-log_number_of_tests(width, height) / std::log10(p));

    ImageObject<unsigned char> used;
    used.initialize(width, height);
    std::fill(used.data, used.data + used.size(), static_cast<unsigned char>(0));
    BlobCoordinatesWrapper region(width, height);
    RegionGrow const grow(angles, used, prec);
    NFAEnhancer const enhancer(angles, para.log_eps);

    for (RegionPoint const& seed : field.ordered_pixels) {
        // A used seed grows nothing, and an undefined one only itself: a
        // region below the minimum size (at least two pixels at the
        // detector's angle tolerance), whose mark no later growth reads.
        std::size_t const at = angles.index(seed.x, seed.y);
        if (used.data[at] || angles.data[at] == NOTDEF)
            continue;
        double region_angle = 0.0;
        grow.perform_region_grow(seed.x, seed.y, region, region_angle);
        if (region.count < minimum_region)
            continue;
        LineSegmentRect rect;
        convert_region_to_rectangle(region, field.gradient, region_angle, prec, rect);
        if (refine_region(region, region_angle, rect, grow, field.gradient, para.density_th) < 0)
            continue;
        double log_nfa = 0.0;
        if (enhancer.enhance_nfa(rect, log_nfa) < 0)
            continue;
        place_on_pixels(rect);
        rect.log_nfa = log_nfa;
        segments.push_back(rect);
    }
}

}  // namespace geometric

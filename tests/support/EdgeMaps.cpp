/*
 * Turns a grey photo into a map of edge pixels and lists the marked ones. The photo is smoothed
 * first, the Canny thresholds follow from the mean of the smoothed copy, and the dilation comes
 * last, so it thickens finished edges only.
 */
#include "support/EdgeMaps.h"

#include <algorithm>
#include <cstdint>

#include <velmo/imaging/pixelops/AverageFiltering.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>

namespace velmo_test {

using geometric::Geoimage;

namespace {

double mean_level(Geoimage const& grey) {
    std::uint64_t sum = 0;
    for (int y = 0; y < grey.Height(); ++y) {
        unsigned char const* row = grey.get_nth_line(y);
        for (int x = 0; x < grey.Width(); ++x)
            sum += row[x];
    }
    return static_cast<double>(sum) / (static_cast<double>(grey.Width()) * grey.Height());
}

// Takes the maximum over each 3 x 3 neighbourhood, cut off at the borders. The result goes to a
// second image, so a pixel marked in this pass does not spread further.
Geoimage dilated(Geoimage const& map) {
    int const w = map.Width(), h = map.Height();
    Geoimage out(h, w, Geoimage::GREY);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = out.get_nth_line(y);
        for (int x = 0; x < w; ++x) {
            unsigned char v = 0;
            for (int yy = std::max(y - 1, 0); yy <= std::min(y + 1, h - 1); ++yy)
                for (int xx = std::max(x - 1, 0); xx <= std::min(x + 1, w - 1); ++xx)
                    v = std::max(v, map.get_nth_line(yy)[xx]);
            row[x] = v;
        }
    }
    return out;
}

}  // namespace

Geoimage prepared_edges(Geoimage const& grey, int window, bool dilate) {
    Geoimage smooth = grey;
    if (window > 1)
        geometric::AverageFiltering::use_opencv_algorithm(grey, smooth, window, window);
    double const mean = mean_level(smooth);
    Geoimage edges;
    // The casts cut the thresholds down to whole levels: a mean of 190 gives 7.6 and 15.2, hence 7
    // and 15.
    geometric::CannyEdgeDetector::perform_edge_detect(static_cast<int>(0.04 * mean), static_cast<int>(0.08 * mean),
                                                      smooth, edges);
    return dilate ? dilated(edges) : edges;
}

// Appends to both vectors without clearing them; equal indices belong to one point.
void marked_points(Geoimage const& map, std::vector<int>& xs, std::vector<int>& ys) {
    for (int y = 0; y < map.Height(); ++y) {
        unsigned char const* row = map.get_nth_line(y);
        for (int x = 0; x < map.Width(); ++x)
            if (row[x] == 255) {
                xs.push_back(x);
                ys.push_back(y);
            }
    }
}

}  // namespace velmo_test

/*
 * Finds the connected components of a binary page that are large enough to matter and returns the
 * boundary and bounding box of each. Results are appended to both vectors together, so contour i
 * belongs to box i as long as the caller passes them in with equal sizes.
 */
#include "velmo/boundary/estimation/AnalysisBlobExtractor.h"

#include <cstdint>

#include "velmo/imaging/components/ConnectedComponentCalculator.h"

namespace geometric_test {

using geometric::Geobox;
using geometric::Geocoordinate;

int AnalysisBlobExtractor::extract_analysis_blobs(geometric::Geoimage const& binary,
                                                  std::vector<std::vector<Geocoordinate<int>>>& contours,
                                                  std::vector<Geobox<int>>& boxes) {
    int const width = binary.Width();
    int const height = binary.Height();
    // Pixel counts in 64 bits: pages of 2^31 pixels or more would overflow an int.
    float const area_min = static_cast<float>(static_cast<std::int64_t>(height) * width) * area_share;
    float const width_min = static_cast<float>(width) * width_share;
    float const height_min = static_cast<float>(height) * height_share;
    geometric::ConnectedComponentCalculator components;
    components.formulate_connected_components(binary);
    std::vector<int> xs;
    std::vector<int> ys;
    for (geometric::BinaryConnectedComponentIterator it = components.begin(); it != components.end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        // Box limits are inclusive, hence the + 1.
        int const w = box.max_x - box.min_x + 1;
        int const h = box.max_y - box.min_y + 1;
        float const area = static_cast<float>(static_cast<std::int64_t>(w) * h);
        if (area_min > area && width_min > static_cast<float>(w) && height_min > static_cast<float>(h))
            continue;
        xs.clear();
        ys.clear();
        it->get_boundary(xs, ys, true);
        std::vector<Geocoordinate<int>> contour;
        contour.reserve(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i)
            contour.emplace_back(xs[i], ys[i]);
        contours.push_back(std::move(contour));
        boxes.push_back(box);
    }
    return 0;
}

}  // namespace geometric_test

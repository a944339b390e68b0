/*
 * Gathers the boundary points of the big connected components of a bitonal image.
 * obtain_large_blob labels the image, notes the running index of each component that is big
 * enough, and passes those indices to the contour step, which walks the same components again in
 * the same order. The limits come from the image given to the constructor, so it should match the
 * searched one in size.
 */
#include "velmo/boundary/estimation/LargeBlobExtractor.h"

#include "boundary/estimation/LargeBlobSelection.h"

namespace geometric_test {

using geometric::BinaryConnectedComponent;

// Limits are shares of the page turned into pixels: 1000 by 800 gives a minimum area of 80000, a
// width of 50 and a height of 40.
LargeBlobExtractorPara::LargeBlobExtractorPara(int width, int height)
    : minimum_area(0.1f * static_cast<float>(width) * static_cast<float>(height)),
      minimum_width(0.05f * static_cast<float>(width)), minimum_height(0.05f * static_cast<float>(height)),
      area_bound(0.25f * static_cast<float>(width) * static_cast<float>(height)), maximum_count(3) {}

LargeBlobExtractor::LargeBlobExtractor(geometric::Geoimage const& image) : para(image.Width(), image.Height()) {}

bool LargeBlobExtractor::obtain_large_blob(geometric::Geoimage const& bitonal, std::vector<int>& xs,
                                           std::vector<int>& ys) {
    geometric::ConnectedComponentCalculator components;
    components.formulate_connected_components(bitonal);
    std::vector<int> indices;
    int index = 0;
    for (geometric::BinaryConnectedComponentIterator it = components.begin(); it != components.end(); ++it, ++index) {
        geometric::Geobox<int> const box = it->get_bounding_box();
        // The box maximum is inclusive, so columns 3 to 7 make a width of 5.
        int const w = box.max_x - box.min_x + 1;
        int const h = box.max_y - box.min_y + 1;
        float const area = static_cast<float>(static_cast<std::int64_t>(w) * h);
        // A component is dropped only when it falls short in all three measures. On a 1000 by 800
        // page a line of 600 by 3 stays for its width, though its box area is just 1800.
        bool const small = area < para.minimum_area && static_cast<float>(w) < para.minimum_width &&
                           static_cast<float>(h) < para.minimum_height;
        if (!small)
            indices.push_back(index);
    }
    if (indices.empty())
        return false;
    create_contours_for_selected_blobs(components, indices, xs, ys);
    return true;
}

void LargeBlobExtractor::create_contours_for_selected_blobs(geometric::ConnectedComponentCalculator& components,
                                                            std::vector<int>& indices, std::vector<int>& xs,
                                                            std::vector<int>& ys) {
    geometric::detail::for_each_selected_component(
        components, indices, [&](BinaryConnectedComponent const& component) { component.get_boundary(xs, ys, false); });
}

}  // namespace geometric_test

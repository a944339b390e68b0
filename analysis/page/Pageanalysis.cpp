/*
 * Gives page-level access to the blobs held by a TextBlobFilter: images of them, their average
 * size, a resolution estimate and points or lines taken from their boxes. The constructor passes
 * the page size to the filter, which needs it for its border test and walking step. The other
 * methods work on the filter's regular and irregular lists as they stand at the call, so results
 * change once the filter has moved or removed blobs.
 */
#include "velmo/analysis/page/Pageanalysis.h"

#include "imaging/detail/Checks.h"
#include "velmo/imaging/pixelops/GeoMorphological.h"

namespace geometric {

namespace {

// Runs inside the initialiser list, so a null input is rejected before the constructor body
// dereferences it.
Geoimage const* required(Geoimage const* input) {
    detail::require(input != nullptr, detail::Fact::no_input);
    return input;
}

}  // namespace

Pageanalysis::Pageanalysis(Geoimage const* input, Geoimage* output)
    : input_image(required(input)), output_image(output) {
    filter.width = input->Width();
    filter.height = input->Height();
}

Pageanalysis::~Pageanalysis() = default;

void Pageanalysis::draw_blobs(std::list<TextBlob> const& blobs, Geoimage& out) const {
    // The image is set up here on each call, height first and then width, to the size of the input
    // page.
    out.new_bi_img(input_image->Height(), input_image->Width());
    for (TextBlob const& blob : blobs)
        blob.component->draw_blob_image(out);
}

int Pageanalysis::obtain_normal_text_image(Geoimage& out) {
    draw_blobs(filter.regular_blobs, out);
    return 0;
}

int Pageanalysis::obtain_irregular_text_image(Geoimage& out) {
    draw_blobs(filter.irregular_blobs, out);
    return 0;
}

int Pageanalysis::obtain_all_text_image(Geoimage& out) {
    draw_blobs(filter.regular_blobs, out);
    // draw_blobs sets up its target anew each time, so the irregular blobs need an image of their
    // own, which is then joined to the regular ones with OR.
    Geoimage irregular;
    draw_blobs(filter.irregular_blobs, irregular);
    GeoMorphological().or2(out, irregular);
    return 0;
}

void Pageanalysis::obtain_average_bounding_box(int& width, int& height) {
    width = 0;
    height = 0;
    unsigned int const n = static_cast<unsigned int>(filter.regular_blobs.size());
    if (n == 0)
        return;
    unsigned int widths = 0;
    unsigned int heights = 0;
    for (TextBlob const& blob : filter.regular_blobs) {
        // Box limits are inclusive, hence the + 1: a box from 3 to 7 is 5 wide.
        widths += static_cast<unsigned int>(blob.box.max_x - blob.box.min_x + 1);
        heights += static_cast<unsigned int>(blob.box.max_y - blob.box.min_y + 1);
    }
    // Whole-number division drops the fraction, so heights 10 and 11 average to 10. Without
    // regular blobs both results stay 0.
    width = static_cast<int>(widths / n);
    height = static_cast<int>(heights / n);
}

int Pageanalysis::obtain_spatial_resolution() {
    int width = 0;
    int height = 0;
    obtain_average_bounding_box(width, height);
    // Proportional to the average height of the regular blobs: 22 gives 300 and 11 gives 150.
    // Without regular blobs the result is 0.
    return static_cast<int>(static_cast<float>(height) / 22.0f * 300.0f);
}

// Appends to out without clearing it, whereas the two methods below replace the contents of out.
// The return value is true even when there are no blobs.
bool Pageanalysis::obtain_regular_text_bottom_centers(std::vector<Geocoordinate<float>>& out) {
    filter.obtain_regular_text_bottom_centers(out);
    return true;
}

bool Pageanalysis::obtain_regular_text_bottom_left(std::vector<Geocoordinate<float>> const& points,
                                                   std::vector<Geocoordinate<float>>& out) {
    filter.obtain_regular_text_bottom_left(points, out);
    return true;
}

bool Pageanalysis::obtain_regular_text_bottom_right(std::vector<Geocoordinate<float>> const& points,
                                                    std::vector<Geocoordinate<float>>& out, float step) {
    filter.obtain_regular_text_bottom_right(points, out, step);
    return true;
}

TextBlobFilter::SlimBlobOutput Pageanalysis::run_slim_blob_searching(std::vector<GeolineBasePoints<float>>& lines,
                                                                     std::vector<double>& eccentricities) {
    return filter.select_blob_for_vertical_vp(lines, eccentricities);
}

}  // namespace geometric

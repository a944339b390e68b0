/*
 * Judges a page image and a candidate quadrangle by simple size measures. The static functions use
 * their arguments alone; the others read the image and corners through the pointers stored at
 * construction, which must be non-null and outlive the evaluator. Later changes to the corners are
 * therefore seen.
 */
#include "velmo/boundary/estimation/ZANTProjectiveEvaluator.h"

#include <algorithm>
#include <cmath>

#include "velmo/boundary/correction/QuadrangleDimension.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::Geoimage;

ZANTProjectiveEvaluator::ZANTProjectiveEvaluator(Geoimage const* image,
                                                 std::vector<Geocoordinate<float>> const* corners)
    : image_(image), corners_(corners) {}

float ZANTProjectiveEvaluator::calculate_aspect_ratio(std::vector<Geocoordinate<float>> const& corners) {
    int w = 0, h = 0;
    geometric::calculate_quadrangle_dimension(corners, w, h, nullptr, nullptr);
    float const larger = static_cast<float>(std::max(w, h));
    float const smaller = static_cast<float>(std::min(w, h));
    // Larger over smaller makes the ratio independent of orientation: 600 by 800 and 800 by 600
    // both give 1.33.
    return larger / smaller;
}

float ZANTProjectiveEvaluator::obtain_aspect_ratio_from_input_corners() const {
    return calculate_aspect_ratio(*corners_);
}

bool ZANTProjectiveEvaluator::is_camera_document_image(Geoimage const& image) {
    int const longer = std::max(image.Width(), image.Height());
    int const shorter = std::min(image.Width(), image.Height());
    // Also keeps the division below away from zero.
    if (shorter < 10)
        return false;
    // The bound is inclusive: 700 by 100 passes, 701 by 100 does not.
    return static_cast<float>(longer) / static_cast<float>(shorter) <= 7.0f;
}

bool ZANTProjectiveEvaluator::is_corners_within_image() const {
    std::vector<Geocoordinate<float>> const& c = *corners_;
    if (c.size() < 4)
        return false;
    float const right = static_cast<float>(image_->Width() - 1);
    float const bottom = static_cast<float>(image_->Height() - 1);
    // Corners are expected clockwise from the top left, and each is held only to the two image
    // edges that meet at its own corner of the image.
    return c[0].x >= 0.0f && c[0].y >= 0.0f && c[1].x <= right && c[1].y >= 0.0f && c[2].x <= right &&
           c[2].y <= bottom && c[3].x >= 0.0f && c[3].y <= bottom;
}

bool ZANTProjectiveEvaluator::is_largest_dimension_percentage_large(double threshold) const {
    int w = 0, h = 0;
    geometric::calculate_quadrangle_dimension(*corners_, w, h, nullptr, nullptr);
    // The better of the two shares counts: a quadrangle of 300 by 400 on a 1000 by 800 page gives
    // max(0.3, 0.5) = 0.5.
    double const share = std::max(static_cast<double>(w) / image_->Width(), static_cast<double>(h) / image_->Height());
    return share > threshold;
}

bool ZANTProjectiveEvaluator::is_quadrangle_large(float threshold) const {
    std::vector<Geocoordinate<float>> const& c = *corners_;
    double const aspect = obtain_aspect_ratio_from_input_corners();
    float const limit = aspect > 1.2 && aspect < 1.4 ? threshold : threshold - 0.1f;
    float sum = 0.0f;
    // Shoelace sum over the edges, the modulo closing the outline. Corners (0,0), (4,0), (4,3),
    // (0,3) add 0 + 12 + 12 + 0 = 24, half of which is the area 12. The opposite order gives -24,
    // hence the absolute value.
    for (std::size_t i = 0; i < c.size(); ++i) {
        Geocoordinate<float> const& a = c[i];
        Geocoordinate<float> const& b = c[(i + 1) % c.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    float const area = std::fabs(sum) * 0.5f;
    // Widened before the multiplication, so a very large page cannot overflow int.
    double const page_area = static_cast<double>(image_->Width()) * image_->Height();
    return area / page_area > limit;
}

}  // namespace geometric_test

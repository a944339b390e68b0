/*
 * Looks for the page's four corners on a grey, possibly reduced copy and vets them in full-size
 * pixels. run_projective_registration screens the page's shape, prepares the copy, calls
 * implement_registration, scales the corners back and then checks bounds, shape and size in that
 * order, the first failure deciding the result. A failed check does not clear corners.
 */
#include "velmo/boundary/estimation/ProjectiveRegistration.h"

#include <boost/make_shared.hpp>

#include "velmo/boundary/estimation/CornerExaminer.h"
#include "velmo/boundary/estimation/ZANTProjectiveEvaluator.h"
#include "velmo/imaging/pixelops/Color2gray.h"
#include "velmo/imaging/pixelops/ImageDownsamplingRateCalculator.h"
#include "velmo/imaging/pixelops/ImageIntegerDownSampling.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric::RegistrationOutputType;

// With within_image off by default, corners beyond the image edge are accepted, as when a page is
// cut off by the photo.
ProjectiveRegistrationPara::ProjectiveRegistrationPara()
    : flag(true), within_image(false), working_size_limit(1500), minimum_angle(45.0f), minimum_area(0.05f),
      minimum_largest_dimension_ratio(0.1) {}

ProjectiveRegistration::ProjectiveRegistration() = default;

ProjectiveRegistration::~ProjectiveRegistration() = default;

bool ProjectiveRegistration::is_input_qualified(Geoimage const& page) const {
    return ZANTProjectiveEvaluator::is_camera_document_image(page);
}

// Hands the rate back with the image, because corners found on the reduced copy must be multiplied
// by it. A rate of at most 1 means the grey copy is full size.
boost::shared_ptr<Geoimage> ProjectiveRegistration::preprocessing_projective(Geoimage const& page, int& rate) const {
    auto grey = boost::make_shared<Geoimage>();
    geometric::Color2gray().transform_color_gray(page, *grey);
    rate = geometric::ImageDownsamplingRateCalculator::calculate_downsampling_rate(*grey, para.working_size_limit);
    if (rate <= 1)
        return grey;
    auto reduced = boost::make_shared<Geoimage>();
    geometric::ImageIntegerDownSampling::DownSamplingCombined(*grey, *reduced, rate);
    return reduced;
}

RegistrationOutputType ProjectiveRegistration::run_projective_registration(Geoimage const& page,
                                                                           std::vector<Geocoordinate<float>>& corners) {
    if (!is_input_qualified(page))
        return geometric::REGISTRATION_FAILED;
    int rate = 1;
    // The temporary pointer keeps the prepared image alive until this statement ends, so nothing
    // may hold on to the image afterwards. The same statement sets rate for the scaling below.
    RegistrationOutputType const result = implement_registration(*preprocessing_projective(page, rate), corners);
    if (result != geometric::TWO_VANISHING_POINTS)
        return result;
    if (corners.size() < 4)
        return geometric::REGISTRATION_FAILED;
    // Has to come before the checks, which measure against the full page: at rate 3 the corner
    // (120.5, 40) becomes (361.5, 120).
    if (rate > 1) {
        for (int i = 0; i < 4; ++i) {
            corners[i].x *= static_cast<float>(rate);
            corners[i].y *= static_cast<float>(rate);
        }
    }
    ZANTProjectiveEvaluator const evaluator(&page, &corners);
    if (para.within_image && !evaluator.is_corners_within_image())
        return geometric::CORNERS_OUTSIDE_IMAGE;
    // Convexity goes before the area test, since in a quadrangle that crosses itself the signed
    // parts of the area would cancel.
    if (!geometric::CornerExaminer::check_constrains(corners, para.minimum_angle))
        return geometric::QUADRANGLE_NOT_CONVEX_OR_SHARP;
    if (!evaluator.is_quadrangle_large(para.minimum_area))
        return geometric::QUADRANGLE_TOO_SMALL;
    return geometric::TWO_VANISHING_POINTS;
}

// Corners stay in the pixels of the given image, neither scaled nor checked.
RegistrationOutputType ProjectiveRegistration::run_projective_registration_without_pre_post_processing(
    Geoimage const& image, std::vector<Geocoordinate<float>>& corners) {
    return implement_registration(image, corners);
}

}  // namespace geometric_test

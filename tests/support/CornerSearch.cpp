/*
 * Turns a method number into a corner search, runs and times it on a page, and rounds the corners
 * it finds to integer control points.
 */
#include "support/CornerSearch.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cmath>

#include <boost/make_shared.hpp>

#include <velmo/boundary/correction/ControlPointsTransformer.h>
#include <velmo/boundary/estimation/BoundingEdgeRegistration.h>

#include "boundary/estimation/BoundingCornerFactory.h"
#include "imaging/detail/Truncation.h"

namespace velmo_test {

using geometric_test::BoundingCornerFactory;

boost::shared_ptr<geometric_test::ProjectiveRegistration> corner_search(int method) {
    switch (method) {
    case 1:
    case 2:
    case 4:
    case 5:
        return boost::make_shared<geometric_test::BoundingEdgeRegistration>(
            boost::make_shared<BoundingCornerFactory>(method));
    case 3:
        // The factories are listed in the order 1, 2.
        return boost::make_shared<geometric_test::CombinedBoundingEdgeRegistration>(
            std::vector<boost::shared_ptr<BoundingCornerFactory>>{boost::make_shared<BoundingCornerFactory>(1),
                                                                  boost::make_shared<BoundingCornerFactory>(2)});
    default:
        return {};
    }
}

bool parse_method(char const* text, int& method) {
    char* end = nullptr;
    errno = 0;
    long const value = std::strtol(text, &end, 10);
    // Refuses empty text, trailing characters as in "3x", and overflow. The range is checked
    // before the value is narrowed to int, and method is written only on success.
    if (end == text || *end != '\0' || errno != 0 || value < 0 || value > 100 || !corner_search(static_cast<int>(value)))
        return false;
    method = static_cast<int>(value);
    return true;
}

CornerSearchResult search_corners(geometric_test::ProjectiveRegistration& search, geometric::Geoimage const& page) {
    CornerSearchResult result;
    // The corners are both input and output of the search, so they are set first, outside the
    // timed part.
    geometric::intialize_control_points(result.corners, page.Width(), page.Height());
    auto const start = std::chrono::steady_clock::now();
    result.code = search.run_projective_registration(page, result.corners);
    std::chrono::duration<double, std::milli> const elapsed = std::chrono::steady_clock::now() - start;
    result.milliseconds = elapsed.count();
    return result;
}

namespace {

int rounded(float v) {
    // Adding 0.5 in double keeps a float just below 0.5 from rounding up to 1. 2.5 gives 3 and
    // -2.5 gives -2.
    return geometric::detail::truncate_saturating<int>(std::floor(static_cast<double>(v) + 0.5));
}

}  // namespace

ControlPointCorners control_points(std::vector<geometric::Geocoordinate<float>> const& corners) {
    // Starts at zero, so with fewer than four corners the rest stay (0, 0); further ones are
    // ignored.
    ControlPointCorners record{};
    for (std::size_t i = 0; i < 4 && i < corners.size(); ++i) {
        record.x[i] = rounded(corners[i].x);
        record.y[i] = rounded(corners[i].y);
    }
    return record;
}

}  // namespace velmo_test

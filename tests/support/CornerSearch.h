#ifndef VELMO_TESTS_SUPPORT_CORNERSEARCH_H
#define VELMO_TESTS_SUPPORT_CORNERSEARCH_H

#include <vector>

#include <boost/shared_ptr.hpp>

#include <velmo/boundary/estimation/ProjectiveRegistration.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/records.h>

namespace velmo_test {

// The corner search of a method as the corner-search engine numbers them:
// 1 Canny edges and Hough lines, 2 Otsu regions and Hough lines, 3 both in
// turn, 4 Canny edges and large blobs, 5 Otsu regions and large blobs. Null
// for a method that is not built.
boost::shared_ptr<geometric_test::ProjectiveRegistration> corner_search(int method);

// A method number written in full (decimal) whose corner search is built.
bool parse_method(char const* text, int& method);

struct CornerSearchResult {
    int code;  // the frame's result
    std::vector<geometric::Geocoordinate<float>> corners;  // in page pixels
    double milliseconds;  // the search alone
};

// Runs the search through the frame. The corners start as the page
// rectangle, as the engine starts them, and keep what the search left.
CornerSearchResult search_corners(geometric_test::ProjectiveRegistration& search, geometric::Geoimage const& page);

// Corners rounded half up as the engine hands them out; values beyond the
// int range saturate and a NaN gives 0.
ControlPointCorners control_points(std::vector<geometric::Geocoordinate<float>> const& corners);

}  // namespace velmo_test

#endif

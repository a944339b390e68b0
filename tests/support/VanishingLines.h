#ifndef VELMO_TESTS_SUPPORT_VANISHINGLINES_H
#define VELMO_TESTS_SUPPORT_VANISHINGLINES_H

#include <cstdint>
#include <vector>

#include <velmo/imaging/geometry/Direction.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/geometry/GeolineBase.h>

namespace velmo_test {

// Lines drawn towards a known vanishing point, as text lines or strokes of a
// photographed page would be, with outliers.
struct VanishingLineSet {
    std::vector<geometric::GeolineBase> lines;
    std::vector<bool> is_true;  // false for the outliers
};

// count lines, each through a random point of a width x height page: towards
// vp with 0.05 degrees of angle noise and half a pixel of offset noise, except
// three in ten (outliers) that miss its direction by 5 to 30 degrees. The same
// seed gives the same lines everywhere.
VanishingLineSet lines_towards(geometric::Geocoordinate<double> const& vp, geometric::Direction direction, int width,
                               int height, int count, std::uint64_t seed);

// The line through p at the angle (degrees), and the angle from one point towards another.
geometric::GeolineBase line_at(geometric::Geocoordinate<double> const& p, double angle);
double angle_towards(geometric::Geocoordinate<double> const& from, geometric::Geocoordinate<double> const& to);

}  // namespace velmo_test

#endif

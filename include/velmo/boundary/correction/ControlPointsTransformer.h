#ifndef VELMO_BOUNDARY_CORRECTION_CONTROLPOINTSTRANSFORMER_H
#define VELMO_BOUNDARY_CORRECTION_CONTROLPOINTSTRANSFORMER_H

#include <cmath>
#include <cstddef>
#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/records.h"

namespace geometric {

// Corners travel as four points top-left, top-right, bottom-right, bottom-left.
VELMO_API bool operator==(ControlPointCorners const& a, ControlPointCorners const& b);
VELMO_API void clean_control_points(ControlPointCorners& corners);
// The image rectangle as corners.
VELMO_API void intialize_control_points(std::vector<Geocoordinate<float>>& corners, int width, int height);

// Same number of points, each exactly equal (a NaN never is).
template <class T>
bool operator==(std::vector<Geocoordinate<T>> const& a, std::vector<Geocoordinate<T>> const& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].x == b[i].x && a[i].y == b[i].y))
            return false;
    return true;
}

// Converts corners between the flat record and points; to the record they are
// rounded half up (floor(v + 0.5)).
template <class T>
class ControlPointsTransformer {
public:
    static void transform(ControlPointCorners const& record, std::vector<Geocoordinate<T>>& corners) {
        corners.resize(4);
        for (int i = 0; i < 4; ++i)
            corners[i] = Geocoordinate<T>(static_cast<T>(record.x[i]), static_cast<T>(record.y[i]));
    }

    // Fewer than four points leave the record as it is.
    static void transform(std::vector<Geocoordinate<T>> const& corners, ControlPointCorners& record) {
        if (corners.size() < 4)
            return;
        for (int i = 0; i < 4; ++i) {
            record.x[i] = static_cast<int>(std::floor(static_cast<double>(corners[i].x) + 0.5));
            record.y[i] = static_cast<int>(std::floor(static_cast<double>(corners[i].y) + 0.5));
        }
    }

    // Compares the first four points with the record.
    static bool is_control_points_equal(ControlPointCorners const& record, std::vector<Geocoordinate<T>> const& corners) {
        if (corners.size() < 4)
            return false;
        for (int i = 0; i < 4; ++i)
            if (!(corners[i].x == static_cast<T>(record.x[i]) && corners[i].y == static_cast<T>(record.y[i])))
                return false;
        return true;
    }

    // Takes the record's corners when they differ from the points.
    static void reset_control_points(ControlPointCorners const& record, std::vector<Geocoordinate<T>>& corners,
                                     bool& equal) {
        equal = is_control_points_equal(record, corners);
        if (!equal)
            transform(record, corners);
    }
};

}  // namespace geometric

#endif

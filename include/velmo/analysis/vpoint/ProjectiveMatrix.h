#ifndef VELMO_ANALYSIS_VPOINT_PROJECTIVEMATRIX_H
#define VELMO_ANALYSIS_VPOINT_PROJECTIVEMATRIX_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/GeolineBase.h"

namespace geometric {

// A plane homography kept as the two matrices that carry line coefficients.
// For the point map H that takes the second list of a correspondence onto the
// first, second holds the transpose of H (a line of the first frame into the
// second: l2 = second · l1) and first holds its inverse. Both row-major.
class VELMO_API ProjectiveMatrix {
public:
    // Both matrices zero until a matrix is estimated or set to the identity.
    ProjectiveMatrix();

    void set_unit_matrix();

    double first[3][3];
    double second[3][3];
};

// The angle in degrees, in [0, 180), of the line after second · (a, b, c); 90
// when the transformed b is (nearly) zero.
VELMO_API double calculate_transformed_line_angle(ProjectiveMatrix const& m, GeolineBase const& line);
// Appends one transformed angle per line.
VELMO_API void calculate_transformed_line_angles(ProjectiveMatrix const& m, std::vector<GeolineBase> const& lines,
                                                 std::vector<double>& angles);

}  // namespace geometric

#endif

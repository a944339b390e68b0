/*
 * Holds a pair of 3 by 3 matrices and uses the second to find the angle of a line after a
 * projective transformation.
 */
#include "velmo/analysis/vpoint/ProjectiveMatrix.h"

#include <cfloat>
#include <cmath>

#include "imaging/detail/Angles.h"

namespace geometric {

ProjectiveMatrix::ProjectiveMatrix() : first{}, second{} {}

void ProjectiveMatrix::set_unit_matrix() {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            first[r][c] = r == c ? 1.0 : 0.0;
            second[r][c] = first[r][c];
        }
    }
}

double calculate_transformed_line_angle(ProjectiveMatrix const& m, GeolineBase const& line) {
    // The product acts on the line's coefficients, not on points. The transformed c is not
    // computed because an offset has no influence on the angle.
    double const a = m.second[0][0] * line.a + m.second[0][1] * line.b + m.second[0][2] * line.c;
    double const b = m.second[1][0] * line.a + m.second[1][1] * line.b + m.second[1][2] * line.c;
    if (std::fabs(b) <= DBL_EPSILON)
        return 90.0;
    double const angle = detail::radians_to_degrees(std::atan(-a / b));
    // atan gives -90 to 90 degrees, so negative slopes are shifted: a = b = 1 gives -45, returned
    // as 135.
    return angle < 0.0 ? angle + 180.0 : angle;
}

void calculate_transformed_line_angles(ProjectiveMatrix const& m, std::vector<GeolineBase> const& lines,
                                       std::vector<double>& angles) {
    for (GeolineBase const& line : lines)
        angles.push_back(calculate_transformed_line_angle(m, line));
}

}  // namespace geometric

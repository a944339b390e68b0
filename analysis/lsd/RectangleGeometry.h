#ifndef VELMO_ANALYSIS_LSD_RECTANGLEGEOMETRY_H
#define VELMO_ANALYSIS_LSD_RECTANGLEGEOMETRY_H

#include <algorithm>
#include <cmath>

#include "analysis/lsd/AngleTolerance.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"

namespace geometric {

inline double distance_between(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

inline double end_point_distance(LineSegmentRect const& rect) {
    return distance_between(rect.x1, rect.y1, rect.x2, rect.y2);
}

// Weighted second moments of points about a centre.
class Inertia {
public:
    void add(double dx, double dy, double weight) {
        ixx_ += dy * dy * weight;
        iyy_ += dx * dx * weight;
        ixy_ -= dx * dy * weight;
    }

    // The main axis, turned by pi when it points against reference by more
    // than tolerance.
    double main_axis(double reference, double tolerance) const {
        double const lambda = (ixx_ + iyy_ - std::sqrt((ixx_ - iyy_) * (ixx_ - iyy_) + 4.0 * ixy_ * ixy_)) / 2.0;
        double theta = std::fabs(ixx_) > std::fabs(iyy_) ? std::atan2(lambda - ixx_, ixy_)
                                                         : std::atan2(ixy_, lambda - iyy_);
        if (std::fabs(signed_angle_difference(theta, reference)) > tolerance)
            theta += detail::pi;
        return theta;
    }

private:
    double ixx_ = 0.0;
    double iyy_ = 0.0;
    double ixy_ = 0.0;
};

// The extent of points along and across an axis through a centre; the
// centre itself always lies inside.
class AxisExtent {
public:
    AxisExtent(double center_x, double center_y, double theta)
        : center_x_(center_x), center_y_(center_y), theta_(theta), cos_(std::cos(theta)), sin_(std::sin(theta)) {}

    void add(double x, double y) {
        double const dx = x - center_x_;
        double const dy = y - center_y_;
        double const l = dx * cos_ + dy * sin_;
        double const w = dy * cos_ - dx * sin_;
        l_min_ = std::min(l_min_, l);
        l_max_ = std::max(l_max_, l);
        w_min_ = std::min(w_min_, w);
        w_max_ = std::max(w_max_, w);
    }

    // End points, width (at least one pixel), centre, direction and the
    // precision with its probability.
    void write(LineSegmentRect& rect, double prec) const {
        rect.x1 = center_x_ + l_min_ * cos_;
        rect.y1 = center_y_ + l_min_ * sin_;
        rect.x2 = center_x_ + l_max_ * cos_;
        rect.y2 = center_y_ + l_max_ * sin_;
        rect.width = std::max(w_max_ - w_min_, 1.0);
        rect.center_x = center_x_;
        rect.center_y = center_y_;
        rect.theta = theta_;
        rect.prec = prec;
        rect.p = prec / detail::pi;
    }

private:
    double center_x_;
    double center_y_;
    double theta_;
    double cos_;
    double sin_;
    double l_min_ = 0.0;
    double l_max_ = 0.0;
    double w_min_ = 0.0;
    double w_max_ = 0.0;
};

}  // namespace geometric

#endif

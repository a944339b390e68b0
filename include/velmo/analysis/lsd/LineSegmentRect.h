#ifndef VELMO_ANALYSIS_LSD_LINESEGMENTRECT_H
#define VELMO_ANALYSIS_LSD_LINESEGMENTRECT_H

namespace geometric {

// Marks a pixel without a level-line angle. Detector angles are radians.
constexpr double NOTDEF = -1024.0;

// A line segment seen as a thin rectangle of aligned pixels.
struct LineSegmentRect {
    double x1 = 0.0;  // end points
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double width = 0.0;
    double center_x = 0.0;
    double center_y = 0.0;
    double theta = 0.0;  // direction from the first to the second end point
    double prec = 0.0;   // angle tolerance
    double p = 0.0;      // prec / pi, the probability of an aligned pixel
    double length = 0.0;
    double log_nfa = 0.0;  // -log10 of the number of false alarms
};

}  // namespace geometric

#endif

#ifndef VELMO_ANALYSIS_LSD_NFAENHANCER_H
#define VELMO_ANALYSIS_LSD_NFAENHANCER_H

#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/export.h"

namespace geometric {

// Relative equality within 100 DBL_EPSILON (scaled at least by DBL_MIN).
VELMO_API bool is_double_equal(double a, double b);

VELMO_API double log_gamma_lanczos(double x);
VELMO_API double log_gamma_windschitl(double x);

// -log10 of the number of false alarms of k aligned pixels among n at
// probability p, with logNT the log10 of the number of tests.
VELMO_API double calculate_nfa(int n, int k, double p, double logNT);

// -log10 NFA of the rectangle over the pixels of the angle image it covers.
VELMO_API double calculate_rectangle_nfa(LineSegmentRect const& rect, ImageObject<double> const& angles);

// Tests a candidate rectangle for significance and tries to make it more
// significant by a finer precision, a smaller width or a shifted side.
class VELMO_API NFAEnhancer {
public:
    NFAEnhancer(ImageObject<double> const& angles, double log_eps);

    // 1 when the rectangle passes as handed in; 2 after a finer precision,
    // 3 a reduced width, 4 and 5 a reduced side, 6 a finer precision once
    // more; -1 when none passes. rect becomes the best rectangle found and
    // log_nfa its -log10 NFA.
    int enhance_nfa(LineSegmentRect& rect, double& log_nfa) const;

private:
    int enhance_via_finer_precision(LineSegmentRect& rect, double& log_nfa) const;
    int enhance_via_reduced_width(LineSegmentRect& rect, double& log_nfa) const;
    int enhance_via_reduced_rectangle_side1(LineSegmentRect& rect, double& log_nfa) const;
    int enhance_via_reduced_rectangle_side2(LineSegmentRect& rect, double& log_nfa) const;
    // Keeps try_rect in rect when it scores strictly higher.
    void keep_if_better(LineSegmentRect const& try_rect, LineSegmentRect& rect, double& log_nfa) const;
    int reduce_side(LineSegmentRect& rect, double& log_nfa, double side) const;
    int passes(double log_nfa) const { return log_nfa > log_eps_ ? 1 : -1; }

    ImageObject<double> const* angles_;
    double log_eps_;
    int tries_;
    double delta_;
};

}  // namespace geometric

#endif

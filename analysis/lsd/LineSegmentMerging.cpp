/*
 * Joins segments that continue one another into longer ones. The list is first sorted by length
 * and rid of short entries; then each segment not yet taken seeds a group, the group is fitted
 * with one rectangle, and that rectangle is tested against the angle image when validation is on.
 * The merged flags are shared by all seeds, so a segment enters exactly one group. Segments and
 * angle image must use the same pixel grid.
 */
#include "velmo/analysis/lsd/LineSegmentMerging.h"

#include <algorithm>
#include <cmath>

#include "analysis/lsd/AngleTolerance.h"
#include "analysis/lsd/RectangleGeometry.h"
#include "imaging/detail/Angles.h"
#include "velmo/analysis/lsd/NFAEnhancer.h"

namespace geometric {

namespace {

// The end of a candidate nearest to an end of a group member.
struct EndPair {
    bool candidate_first;  // the candidate's first end point (else its second)
    bool member_first;     // the member's first end point (else its second)
    double gap;
};

// Nearest ends of candidate j and member m; an overlap instead of a
// continuation counts as a gap beyond max_gap.
EndPair nearest_ends(LineSegmentRect const& j, LineSegmentRect const& m, double max_gap) {
    double const a = distance_between(j.x1, j.y1, m.x1, m.y1);
    double const b = distance_between(j.x2, j.y2, m.x1, m.y1);
    double const c = distance_between(j.x1, j.y1, m.x2, m.y2);
    double const d = distance_between(j.x2, j.y2, m.x2, m.y2);
    EndPair pair{a <= b, true, std::min(a, b)};
    if (c < pair.gap)
        pair = EndPair{true, false, c};
    if (d < pair.gap)
        pair = EndPair{false, false, d};
    // The member's other end decides: if the candidate's far end is nearer to it than the matched
    // end, the two lie side by side. With m from 0 to 10 on a line, j from 1 to 9 has a = 1, c =
    // 9, d = 1 and is an overlap; j from 12 to 20 has c = 2, a = 12, b = 20 and continues m with
    // gap 2.
    bool const overlap = pair.member_first ? (pair.candidate_first ? c > d : d > c)
                                           : (pair.candidate_first ? a > b : b > a);
    if (overlap)
        pair.gap = max_gap + 1.0;
    return pair;
}

// True when every end of j is farther than max_gap from every end of m, as
// the bounding boxes of their end points already show.
bool ends_surely_apart(LineSegmentRect const& j, LineSegmentRect const& m, double max_gap) {
    // A separation along one axis is never larger than the true distance, so a pair rejected here
    // would also fail the gap test of nearest_ends; the check only saves the four square roots.
    auto apart = [max_gap](double a1, double a2, double b1, double b2) {
        return std::min(a1, a2) - std::max(b1, b2) > max_gap || std::min(b1, b2) - std::max(a1, a2) > max_gap;
    };
    return apart(j.x1, j.x2, m.x1, m.x2) || apart(j.y1, j.y2, m.y1, m.y2);
}

}  // namespace

std::vector<int> collect_mergeable_segments(LineSegmentGenerator const& para,
                                            std::vector<LineSegmentRect> const& segments, int seed,
                                            std::vector<char>& merged, double& group_angle) {
    LineSegmentRect const& first = segments[seed];
    double const tolerance = detail::degrees_to_radians(para.merge_angle_tolerance);
    std::vector<int> group{seed};
    merged[seed] = 1;
    group_angle = std::atan2(first.y2 - first.y1, first.x2 - first.x1);
    double sum_x = 0.0;
    double sum_y = 0.0;
    // The group grows while it is walked, so a segment can join through a chain of neighbours. A
    // candidate refused by one member is tried again by later ones, with the angle the group has
    // by then.
    for (std::size_t g = 0; g < group.size(); ++g) {
        LineSegmentRect const& m = segments[group[g]];
        for (std::size_t j = 0; j < segments.size(); ++j) {
            if (merged[j])
                continue;
            LineSegmentRect const& candidate = segments[j];
            if (ends_surely_apart(candidate, m, para.maximum_gap))
                continue;
            EndPair const pair = nearest_ends(candidate, m, para.maximum_gap);
            if (pair.gap > para.maximum_gap || candidate.theta == NOTDEF ||
                !is_within_angle_tolerance(candidate.theta, group_angle, tolerance))
                continue;
            merged[j] = 1;
            group.push_back(static_cast<int>(j));
            // The sign makes each centre-to-centre step run the way the member runs, from first to
            // second end. A candidate centred at -6 before the first end of a member centred at 5
            // gives -1 * (-6 - 5) = 11, not -11, so steps on either side add up instead of
            // cancelling.
            double const sign = pair.member_first ? -1.0 : 1.0;
            sum_x += sign * (candidate.center_x - m.center_x);
            sum_y += sign * (candidate.center_y - m.center_y);
            // From the first joined candidate on, the direction comes from the centre steps alone
            // and no longer from the seed's end points. Later candidates are compared with this
            // new angle, so the order of the segments affects the grouping.
            group_angle = std::atan2(sum_y, sum_x);
        }
    }
    return group;
}

double calculate_merged_segment_angle(std::vector<LineSegmentRect> const& segments, std::vector<int> const& group,
                                      double center_x, double center_y, double group_angle, double tolerance) {
    if (group.size() == 1)
        return segments[group.front()].theta;
    // Each member counts as a point at its centre, weighted by its length. Such an axis has no
    // sense of direction, so group_angle picks which of its two opposite directions is returned.
    Inertia inertia;
    for (int index : group) {
        LineSegmentRect const& member = segments[index];
        inertia.add(member.center_x - center_x, member.center_y - center_y, member.length);
    }
    return inertia.main_axis(group_angle, tolerance);
}

LineSegmentRect formulate_merged_segment(std::vector<LineSegmentRect> const& segments, std::vector<int> const& group,
                                         double group_angle, double tolerance) {
    double sum_x = 0.0;
    double sum_y = 0.0;
    double sum_length = 0.0;
    for (int index : group) {
        LineSegmentRect const& member = segments[index];
        sum_x += member.center_x * member.length;
        sum_y += member.center_y * member.length;
        sum_length += member.length;
    }
    // The total length must be positive. Centres at 0 and 12 with lengths 10 and 5 give 60 / 15 =
    // 4, nearer to the longer member.
    double const center_x = sum_x / sum_length;
    double const center_y = sum_y / sum_length;
    AxisExtent extent(center_x, center_y,
                      calculate_merged_segment_angle(segments, group, center_x, center_y, group_angle, tolerance));
    for (int index : group) {
        extent.add(segments[index].x1, segments[index].y1);
        extent.add(segments[index].x2, segments[index].y2);
    }
    // A lone segment keeps its own length; the significance stays the first
    // member's until a re-validation replaces it.
    LineSegmentRect result = segments[group.front()];
    // This replaces the ends, width, centre, direction, precision and p of the copied member. The
    // width comes from the spread of the end points across the axis, and p from the merge
    // tolerance: 7 degrees give 7 / 180, about 0.039.
    extent.write(result, tolerance);
    if (group.size() > 1)
        result.length = end_point_distance(result);
    return result;
}

void merge_line_segments(LineSegmentGenerator const& para, ImageObject<double> const& angles,
                         std::vector<LineSegmentRect> const& segments, std::vector<LineSegmentRect>& result) {
    double const tolerance = detail::degrees_to_radians(para.merge_angle_tolerance);
    std::vector<char> merged(segments.size(), 0);
    NFAEnhancer const enhancer(angles, para.merge_log_eps);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (merged[i])
            continue;
        double group_angle = 0.0;
        std::vector<int> const group =
            collect_mergeable_segments(para, segments, static_cast<int>(i), merged, group_angle);
        LineSegmentRect segment = formulate_merged_segment(segments, group, group_angle, tolerance);
        if (para.validate_merged_segments) {
            double log_nfa = 0.0;
            // A refused group is lost as a whole: its members stay marked as merged and do not
            // return as single segments. An accepted one may come back narrower, shifted or with a
            // finer precision.
            if (enhancer.enhance_nfa(segment, log_nfa) < 0)
                continue;
            segment.log_nfa = log_nfa;
        }
        result.push_back(segment);
    }
}

void post_process_line_segments(LineSegmentGenerator const& para, ImageObject<double> const& angles,
                                std::vector<LineSegmentRect>& segments, std::vector<LineSegmentRect>& result) {
    // Longer segments come first and so become seeds before shorter ones. The stable sort keeps
    // the search order among equal lengths, which keeps the grouping reproducible.
    std::stable_sort(segments.begin(), segments.end(),
                     [](LineSegmentRect const& a, LineSegmentRect const& b) { return a.length > b.length; });
    // This shortens the caller's list itself; a segment of exactly minimum_length stays.
    segments.erase(std::remove_if(segments.begin(), segments.end(),
                                  [&](LineSegmentRect const& rect) { return rect.length < para.minimum_length; }),
                   segments.end());
    merge_line_segments(para, angles, segments, result);
}

}  // namespace geometric

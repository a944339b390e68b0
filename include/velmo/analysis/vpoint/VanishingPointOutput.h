#ifndef VELMO_ANALYSIS_VPOINT_VANISHINGPOINTOUTPUT_H
#define VELMO_ANALYSIS_VPOINT_VANISHINGPOINTOUTPUT_H

namespace geometric {

// The result of a vanishing-point search.
enum VanishingPointOutput : int {
    // Too few lines, no consensus, a deviation above the threshold, or a
    // boundary pair that fails its tests.
    NO_VANISHING_POINT = 0,
    // Found; the point was written.
    VANISHING_POINT_FOUND = 1,
    // Exactly two lines (or two inliers) that do not meet.
    PARALLEL_LINE_PAIR = 2,
    // The caller's earlier point, handed in among the candidates, stays best and is left as it was.
    EARLIER_VANISHING_POINT_KEPT = 3,
    // The lines as they are lie closer to the reference direction than any
    // candidate makes them, within the threshold; or a boundary pair is parallel.
    PARALLEL_DIRECTION = 4,
    // Within the RANSAC solver only: more than two lines, go on.
    MORE_LINES_TO_SEARCH = 5
};

}  // namespace geometric

#endif

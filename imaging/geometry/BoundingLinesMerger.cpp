/*
 * Merges candidates into lines by side: a longer candidate replaces what is at its side, and one
 * whose side is absent is appended.
 */
#include "velmo/imaging/geometry/BoundingLinesMerger.h"

namespace geometric {

void BoundingLinesMerger::merge_bounding_lines(std::vector<BoundingLine>& lines,
                                               std::vector<BoundingLine> const& candidates) {
    // Held back until the loop ends, so two candidates for the same absent side are both appended.
    std::vector<BoundingLine> waiting;
    for (BoundingLine const& candidate : candidates) {
        bool side_present = false;
        for (BoundingLine& line : lines) {
            if (line.position != candidate.position)
                continue;
            side_present = true;
            // On equal length the line already there stays.
            if (line.segment_length < candidate.segment_length)
                line = candidate;
        }
        if (!side_present)
            waiting.push_back(candidate);
    }
    lines.insert(lines.end(), waiting.begin(), waiting.end());
}

}  // namespace geometric

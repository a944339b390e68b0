#ifndef VELMO_IMAGING_GEOMETRY_BOUNDINGLINESMERGER_H
#define VELMO_IMAGING_GEOMETRY_BOUNDINGLINESMERGER_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/geometry/BoundingLine.h"

namespace geometric {

class VELMO_API BoundingLinesMerger {
public:
    // A candidate replaces every line of its side with a shorter segment; the
    // candidates of sides the set lacks are appended, in order, all of them.
    static void merge_bounding_lines(std::vector<BoundingLine>& lines, std::vector<BoundingLine> const& candidates);
};

}  // namespace geometric

#endif

/*
 * Grows a stroke run by run, starting with init() and then update() for each further run, while
 * keeping its box and pixel count current.
 */
#include "velmo/imaging/components/BinaryStroke.h"

#include <algorithm>

namespace geometric {

void BinaryStroke::init(BinaryRun const& run, int row, bool keep) {
    box_ = Geobox<int>(run.last, row, run.first, row);
    pixel_count_ = static_cast<unsigned int>(run.size());
    // Only the address is stored, so the run must outlive the stroke and not move.
    if (keep)
        run_entries_.push_back({&run, row});
}

void BinaryStroke::update(BinaryRun const& run, int row, bool keep) {
    // Assigned without a comparison: runs must arrive in order of non-decreasing row.
    box_.max_y = row;
    box_.max_x = std::max(box_.max_x, run.last);
    box_.min_x = std::min(box_.min_x, run.first);
    pixel_count_ += static_cast<unsigned int>(run.size());
    if (keep)
        run_entries_.push_back({&run, row});
}

}  // namespace geometric

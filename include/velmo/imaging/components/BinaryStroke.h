#ifndef VELMO_IMAGING_COMPONENTS_BINARYSTROKE_H
#define VELMO_IMAGING_COMPONENTS_BINARYSTROKE_H

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "velmo/imaging/components/BinaryRun.h"
#include "velmo/imaging/geometry/Geobox.h"

namespace geometric {

// A vertical stroke of runs, rows arriving in increasing order: its pixel
// count, its box and, when runs are kept, one entry per run.
class BinaryStroke {
public:
    struct RunEntry {
        BinaryRun const* run;
        int row;
    };
    using RunEntries = std::pmr::vector<RunEntry>;

    BinaryStroke() = default;
    // Entries are allocated from `memory` (a labelling's arena).
    explicit BinaryStroke(std::pmr::memory_resource* memory) : run_entries_(memory) {}

    void init(BinaryRun const& run, int row, bool keep) {
        box_ = Geobox<int>(run.last, row, run.first, row);
        pixel_count_ = static_cast<unsigned int>(run.size());
        if (keep)
            append_entry(run, row);
    }

    void update(BinaryRun const& run, int row, bool keep) {
        box_.max_y = row;
        box_.max_x = std::max(box_.max_x, run.last);
        box_.min_x = std::min(box_.min_x, run.first);
        pixel_count_ += static_cast<unsigned int>(run.size());
        if (keep)
            append_entry(run, row);
    }

    // Entries alone, for a labelling that records them once it knows how
    // many each stroke gets.
    void reserve_entries(std::size_t count) { run_entries_.reserve(count); }
    void append_entry(BinaryRun const& run, int row) { run_entries_.push_back({&run, row}); }

    unsigned int pixel_count() const { return pixel_count_; }
    RunEntries const& run_entries() const { return run_entries_; }
    Geobox<int> const& box() const { return box_; }

private:
    unsigned int pixel_count_ = 0;
    RunEntries run_entries_;
    Geobox<int> box_;
};

static_assert(sizeof(BinaryStroke::RunEntry) == 16, "run entries are a pointer and a row");

}  // namespace geometric

#endif

#ifndef VELMO_IMAGING_COMPONENTS_BINARYSTROKE_H
#define VELMO_IMAGING_COMPONENTS_BINARYSTROKE_H

#include <memory_resource>
#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/components/BinaryRun.h"
#include "velmo/imaging/geometry/Geobox.h"

namespace geometric {

// A vertical stroke of runs, rows arriving in increasing order: its pixel
// count, its box and, when runs are kept, one entry per run.
class VELMO_API BinaryStroke {
public:
    struct RunEntry {
        BinaryRun const* run;
        int row;
    };
    using RunEntries = std::pmr::vector<RunEntry>;

    BinaryStroke() = default;
    // Entries are allocated from `memory` (a labelling's arena).
    explicit BinaryStroke(std::pmr::memory_resource* memory) : run_entries_(memory) {}

    void init(BinaryRun const& run, int row, bool keep);
    void update(BinaryRun const& run, int row, bool keep);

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

#ifndef VELMO_IMAGING_COMPONENTS_RUNSINLINE_H
#define VELMO_IMAGING_COMPONENTS_RUNSINLINE_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/components/BinaryRun.h"

namespace geometric {

// The runs of one row in increasing column order; two runs are always
// separated by at least one background pixel.
class VELMO_API RunsInLine {
public:
    RunsInLine();

    int size() const { return static_cast<int>(runs_.size()); }
    bool empty() const { return runs_.empty(); }
    void clear() { runs_.clear(); }
    BinaryRun const& operator[](int i) const { return runs_[static_cast<std::size_t>(i)]; }
    std::vector<BinaryRun> const& runs() const { return runs_; }

    // Runs of set bits of a packed bitonal row (bit 7 of byte 0 is column 0)
    // within columns start ... start + length - 1, reported relative to start.
    // Bits at or past the window's end are never read as pixels.
    void formulate_runs(unsigned char const* row, int start, int length);
    // Runs of non-zero bytes of an 8-bit row within the same kind of window.
    void formulate_gray_runs(unsigned char const* row, int start, int length);

private:
    std::vector<BinaryRun> runs_;
};

}  // namespace geometric

#endif

#ifndef VELMO_IMAGING_COMPONENTS_RUNSINIMAGE_H
#define VELMO_IMAGING_COMPONENTS_RUNSINIMAGE_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/components/RunsInLine.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The runs of every row of an image, row 0 first; rows without foreground
// hold no runs. Components keep pointers to the runs, so the object must not
// change while they are in use.
class VELMO_API RunsInImage {
public:
    // Bitonal images are read as packed bits, every other type as one byte per
    // pixel (non-zero is foreground). Throws Geometricexception for an image
    // whose rows are missing or shorter than its width.
    explicit RunsInImage(Geoimage const& image);

    int size() const { return static_cast<int>(rows_.size()); }
    RunsInLine const& front() const { return rows_.front(); }
    RunsInLine const& operator[](int row) const { return rows_[static_cast<std::size_t>(row)]; }

    // The runs of one image row by the rule above.
    static void scan_row(Geoimage const& image, int row, RunsInLine& runs);
    // Throws unless the image's rows can be read across its width.
    static void check_readable(Geoimage const& image);

private:
    std::vector<RunsInLine> rows_;
};

}  // namespace geometric

#endif

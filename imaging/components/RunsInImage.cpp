/*
 * Splits an image into runs of set pixels, one RunsInLine per row, picking the bit or byte scan by
 * image type.
 */
#include "velmo/imaging/components/RunsInImage.h"

#include "imaging/detail/Checks.h"

namespace geometric {

RunsInImage::RunsInImage(Geoimage const& image) {
    check_readable(image);
    // Each row is scanned into one buffer and copied out at its exact size.
    RunsInLine scanned;
    rows_.reserve(static_cast<std::size_t>(image.Height() > 0 ? image.Height() : 0));
    for (int y = 0; y < image.Height(); ++y) {
        scan_row(image, y, scanned);
        rows_.push_back(scanned);
    }
}

// Does no checking itself, so callers run check_readable first.
void RunsInImage::scan_row(Geoimage const& image, int row, RunsInLine& runs) {
    if (image.obtain_type() == Geoimage::BITONAL)
        runs.formulate_runs(image.get_nth_line(row), 0, image.Width());
    else
        runs.formulate_gray_runs(image.get_nth_line(row), 0, image.Width());
}

// Compares in bits: width 10 needs 10 bits per row when bitonal and 80 otherwise. Images without
// rows or columns pass, as nothing is read.
void RunsInImage::check_readable(Geoimage const& image) {
    if (image.Height() <= 0 || image.Width() <= 0)
        return;
    long long const row_bits = 8LL * image.byte_width();
    long long const needed = image.obtain_type() == Geoimage::BITONAL ? image.Width() : 8LL * image.Width();
    detail::require(!image.Empty() && row_bits >= needed, detail::Fact::short_rows);
}

}  // namespace geometric

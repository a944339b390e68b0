#ifndef VELMO_IMAGING_BINARIZATION_SAUVOLASMOOTHING_H
#define VELMO_IMAGING_BINARIZATION_SAUVOLASMOOTHING_H

#include <cstdint>
#include <vector>

#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The binarizer's 3 x 3 smoothing of a packed grey page of at least 3 x 3
// pixels into dst (a grey image of its size, or src itself), row by row and
// left to right, as if src were smoothed in place: interior pixels become
// (weight g + their 3 x 3 sum) / (weight + 9) of unsmoothed values, the
// border pixels of the first rows average 6 or 10 weighted neighbours, those
// above and to the left already smoothed; the last row stays as it is.
// row_sums is scratch space (three rows of horizontal sums).
void smooth_grey_page(Geoimage const& src, Geoimage& dst, int weight, std::vector<std::uint16_t>& row_sums);

}  // namespace geometric

#endif

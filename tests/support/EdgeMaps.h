#ifndef VELMO_TESTS_SUPPORT_EDGEMAPS_H
#define VELMO_TESTS_SUPPORT_EDGEMAPS_H

#include <vector>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

// The edge map of a grey photo as the corner search prepares it: a
// window x window mean (no smoothing for a window of 1), Canny edges at 4 and
// 8 per cent of the smoothed page's mean, and, when asked, one 3 x 3 dilation.
// 255 on an edge, 0 elsewhere.
geometric::Geoimage prepared_edges(geometric::Geoimage const& grey, int window, bool dilate);

// The coordinates of the pixels of value 255, rows outer.
void marked_points(geometric::Geoimage const& map, std::vector<int>& xs, std::vector<int>& ys);

}  // namespace velmo_test

#endif

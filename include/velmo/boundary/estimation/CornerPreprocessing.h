#ifndef VELMO_BOUNDARY_ESTIMATION_CORNERPREPROCESSING_H
#define VELMO_BOUNDARY_ESTIMATION_CORNERPREPROCESSING_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The bitonal images the corner searches look for page sides in. Inputs are
// packed grey pages with pixels (anything else throws
// Geometricexception); out becomes bitonal of the page's size and may be
// the page itself.
class VELMO_API CornerPreprocessing {
public:
    // The page less its window x window mean (never below 0), split by
    // Otsu's threshold without despeckling or reversal: regions brighter than
    // their surroundings are set. window must be odd and positive.
    static void perform_adaptive_binarization(Geoimage const& grey, Geoimage& out, int window);
    // Canny edges, dilated `dilations` times with the padding columns
    // cleared. The page is first smoothed by its background deviation s: a
    // 7 x 7 mean above 5 (smoothed_7 then true), a 5 x 5 mean above 3, the
    // weighted 3 x 3 filter above 2, nothing at 2 or below. The thresholds are
    // 4 and 8 per cent of the smoothed page's mean, or 5 and 10 per cent of
    // the page's mean without smoothing, truncated. Returns true.
    static bool perform_edge_detection(Geoimage const& grey, Geoimage& out, bool& smoothed_7, int dilations);
};

}  // namespace geometric

namespace geometric_test {

// The variant of the test namespace: a 3 x 3 mean in place of the weighted
// filter, a switch for no smoothing at all, and one dilation.
class VELMO_API CornerPreprocessing {
public:
    // As geometric::CornerPreprocessing::perform_adaptive_binarization.
    static void perform_adaptive_binarization(geometric::Geoimage const& grey, geometric::Geoimage& out, int window);
    // As geometric::CornerPreprocessing::perform_edge_detection with one
    // dilation, except that a deviation above 2 and at most 3 gives a 3 x 3
    // mean, and no_smoothing keeps the page unsmoothed whatever its
    // deviation. Returns true.
    static bool perform_edge_detection(geometric::Geoimage const& grey, geometric::Geoimage& out, bool no_smoothing);
};

}  // namespace geometric_test

#endif

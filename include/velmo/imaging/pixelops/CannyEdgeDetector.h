#ifndef VELMO_IMAGING_PIXELOPS_CANNYEDGEDETECTOR_H
#define VELMO_IMAGING_PIXELOPS_CANNYEDGEDETECTOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Canny edges of a packed grey page: Sobel gradients clamped to signed bytes,
// rounded magnitudes, non-maximum suppression in 16.16 fixed point and
// hysteresis by depth-first edge following that reaches at most 65 steps from
// the strong pixel it starts at.
class VELMO_API CannyEdgeDetector {
public:
    // out becomes a new owned grey map of in's size and resolution: 255 on an
    // edge, 0 elsewhere. The pixels out held before are never written: an
    // owned buffer is released, a wrapped one left as it was. Candidates need
    // a magnitude of at least low (and above 0); chains start at magnitudes of
    // at least high and continue through magnitudes above low. Pages narrower
    // or shorter than 4 pixels give an all-zero map. in may be out or share
    // its pixels. Throws Geometricexception for a page that is not grey or
    // holds no pixels. When memory runs out, std::bad_alloc passes and out
    // holds no part of a new map.
    static void perform_edge_detect(int low, int high, Geoimage const& in, Geoimage& out);
};

}  // namespace geometric

#endif

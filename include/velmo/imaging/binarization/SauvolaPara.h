#ifndef VELMO_IMAGING_BINARIZATION_SAUVOLAPARA_H
#define VELMO_IMAGING_BINARIZATION_SAUVOLAPARA_H

#include "velmo/export.h"

namespace geometric {

// Settings of the fast Sauvola binarizer. Nothing checks them when they are
// written; the run makes do with windows below 2 (it takes 2) and fails on a
// negative smoothing weight.
class VELMO_API SauvolaPara {
public:
    SauvolaPara()
        : smoothing_weight(2),
          smoothing_flag(true),
          low_grey_level(50),
          high_grey_level(200),
          window(35),
          k(0.2f),
          border_flag(true) {}

    int smoothing_weight;  // weight of the centre pixel in the 3 x 3 smoothing
    bool smoothing_flag;   // smooth the grey page before thresholding
    int low_grey_level;    // darker pixels are black without a threshold
    int high_grey_level;   // brighter pixels are white without a threshold
    int window;            // side of the square window, pixels
    float k;
    bool border_flag;      // wide border bands and a ring of 4 windows' rows
};

}  // namespace geometric

#endif

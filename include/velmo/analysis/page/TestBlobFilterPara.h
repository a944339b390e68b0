#ifndef VELMO_ANALYSIS_PAGE_TESTBLOBFILTERPARA_H
#define VELMO_ANALYSIS_PAGE_TESTBLOBFILTERPARA_H

#include "velmo/analysis/page/SimplePageanalysisPara.h"
#include "velmo/export.h"

namespace geometric {

// Settings of the text-blob filter.
class VELMO_API TestBlobFilterPara {
public:
    TestBlobFilterPara()
        : minimum_blob_count(10),
          minimum_area(0),
          angle_tolerance(20.0f),
          eccentricity(0.975),
          low_area_ratio(0.3f),
          high_area_ratio(5.0f),
          use_median(false) {}

    // Takes the ratios, eccentricity, tolerance and count; the median is
    // used for any measure but MEAN; the minimum area stays.
    TestBlobFilterPara& operator=(SimplePageanalysisPara const& simple) {
        minimum_blob_count = simple.minimum_blob_count;
        angle_tolerance = simple.angle_tolerance;
        eccentricity = simple.eccentricity;
        low_area_ratio = simple.low_area_ratio;
        high_area_ratio = simple.high_area_ratio;
        use_median = simple.measure != SimplePageanalysisPara::MEAN;
        return *this;
    }

    // The horizontal selection succeeds with more regular blobs than this.
    int minimum_blob_count;
    // Only areas above this enter the reference area.
    int minimum_area;
    // Degrees; a slim blob leans at most this far from vertical.
    float angle_tolerance;
    // The smallest eccentricity of a slim blob.
    double eccentricity;
    // The kept area band, as multiples of the reference area.
    float low_area_ratio;
    float high_area_ratio;
    // Reference area: the median (true) or the mean.
    bool use_median;
};

}  // namespace geometric

#endif

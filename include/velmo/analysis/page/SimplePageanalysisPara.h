#ifndef VELMO_ANALYSIS_PAGE_SIMPLEPAGEANALYSISPARA_H
#define VELMO_ANALYSIS_PAGE_SIMPLEPAGEANALYSISPARA_H

#include "velmo/export.h"

namespace geometric {

// Blob-filter settings in the older form; a TestBlobFilterPara takes them
// by assignment. No analysis builds one.
class VELMO_API SimplePageanalysisPara {
public:
    // Any value other than MEAN asks for the median.
    enum MeasureType : int { MEAN = 0, MEDIAN = 1 };

    SimplePageanalysisPara()
        : angle_tolerance(20.0f),
          minimum_blob_count(10),
          eccentricity(0.95),
          low_area_ratio(0.3f),
          high_area_ratio(5.0f),
          measure(MEAN) {}
    SimplePageanalysisPara(MeasureType measure_type, float low_ratio, float high_ratio, double smallest_eccentricity,
                           float tolerance, int blob_count)
        : angle_tolerance(tolerance),
          minimum_blob_count(blob_count),
          eccentricity(smallest_eccentricity),
          low_area_ratio(low_ratio),
          high_area_ratio(high_ratio),
          measure(measure_type) {}

    float angle_tolerance;
    int minimum_blob_count;
    double eccentricity;
    float low_area_ratio;
    float high_area_ratio;
    MeasureType measure;
};

}  // namespace geometric

#endif

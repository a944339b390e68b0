#ifndef VELMO_ANALYSIS_PAGE_TEXTBLOBEXAMINER_H
#define VELMO_ANALYSIS_PAGE_TEXTBLOBEXAMINER_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/components/TextBlob.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"

namespace geometric {

// The second moments of a blob, its orientation and its eccentricity (that
// of the ellipse of equal moments): slim, near-vertical blobs give lines
// for the vertical vanishing point.
class VELMO_API TextBlobExaminer {
public:
    // Pixel sums, then the central moments with 1/12 added to the two
    // variances (pixels are unit squares); mu_xy is the negated covariance.
    struct TextBlobFeature {
        unsigned int pixel_count = 0;
        double sum_x = 0.0;
        double sum_y = 0.0;
        double sum_xy = 0.0;
        double sum_xx = 0.0;
        double sum_yy = 0.0;
        double mu_xx = 0.0;
        double mu_yy = 0.0;
        double mu_xy = 0.0;
    };

    // Slim blobs lean at most tolerance degrees from vertical and have at
    // least the eccentricity.
    TextBlobExaminer(double eccentricity, float tolerance);

    // For a slim blob, the line through its centroid at its orientation and
    // its eccentricity; false (nothing written) for any other blob, and for
    // one whose runs were not kept.
    bool extract_line_from_blob(TextBlob const& blob, GeolineBasePoints<float>& line, double& eccentricity);

    // Adds the points to the sums already in the record and sets the
    // central moments from them.
    static void get_features_from_blob(std::vector<Geocoordinate<int>> const& points, TextBlobFeature& feature);
    // sqrt(a^2 - b^2) / a for the ellipse axes a >= b: 0 for a round blob,
    // near 1 for a slim one.
    static double get_blob_eccentricity(TextBlobFeature& feature);

    double eccentricity_threshold;
    float angle_tolerance;
    float low_angle;   // 90 - tolerance
    float high_angle;  // 90 + tolerance

private:
    // The same over every pixel of the blob's component.
    void get_features_from_blob(TextBlob const& blob, TextBlobFeature& feature);
    // Degrees in [0, 180]: 90 for a vertical stroke, about 0 or 180 for a
    // horizontal one.
    float get_blob_angle(TextBlobFeature& feature);
};

}  // namespace geometric

#endif

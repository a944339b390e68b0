#ifndef VELMO_BOUNDARY_ESTIMATION_BLOBBOUNDARYESTIMATOR_H
#define VELMO_BOUNDARY_ESTIMATION_BLOBBOUNDARYESTIMATOR_H

#include <vector>

#include "velmo/boundary/model/BoundingLineArrayWrapper.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/geometry/GeolineBasePoints.h"

namespace geometric_test {

// Finds a page's boundaries among the large blobs of an objects image: the
// lines fitted to a blob's contour are assigned to the sides of a
// four-boundary model. The contours, boxes and model are the caller's and
// must outlive the estimator.
class VELMO_API BlobBoundaryEstimator {
public:
    enum BlobLineEstimationStatus : int {
        FOUR_BOUNDARIES = 0,        // four ready boundaries stand in the model
        NO_ANALYSIS_BLOB = -1,      // (the registration's: there was no blob)
        CROSS_BOUNDARIES = -2,      // two crossing boundaries stand
        AT_MOST_ONE_BOUNDARY = -3,  // one boundary or none
    };

    // A blob chosen for boundary estimation: its index into the contours and
    // boxes, whether its box touches two image borders, its usability (0 not
    // used, 1 used, 2 used though elongated) and whether it is small.
    struct SelectedBlob {
        int blob_index;
        bool touches_two_borders;
        int usability;
        bool small;
    };

    // Contour i belongs to box i; the size is the model's.
    BlobBoundaryEstimator(std::vector<std::vector<geometric::Geocoordinate<int>>> const& contours,
                          std::vector<geometric::Geobox<int>> const& boxes, BoundingLineArrayWrapper& model);

    // The page's boundaries from the analysis blobs, into the model. The
    // blobs most likely to be the page are chosen: at most two by box area,
    // then at most two by box height and two by box width among the others
    // (a blob inside the box of the first of its list is left out, an inner
    // blob is tried before one that runs along two image borders, and a
    // thin elongated blob picked by height or width is skipped). Each chosen
    // blob's contour is simplified within the tolerance and every piece
    // longer than the segment share of the smaller image side gets a line
    // fitted to the contour points near it; estimate_blob_boundaries places
    // those lines, blob after blob, until one blob gives four ready
    // boundaries. Failing that, the smallest complete candidate set the
    // blobs left in the model stands, unless the candidate sets (with the
    // previous model's boundaries) combine into four ready boundaries.
    //
    // FOUR_BOUNDARIES: four boundaries stand, with their vertices and score;
    // status becomes 0 (from one blob, or the smallest complete set) or 2
    // (combined from candidate sets). CROSS_BOUNDARIES: two crossing
    // boundaries stand. AT_MOST_ONE_BOUNDARY: one strong boundary or none
    // stands. status changes only with FOUR_BOUNDARIES.
    //
    // The run takes the model as it stands: boundaries and candidate sets
    // already in it, and its previous model, take part, so a second run on
    // the same model builds on what the first left; hand a fresh model for
    // an estimate of its own. Boundary contrast is measured on the model's
    // image, the grey page the blobs come from (a bitonal objects image
    // reads 0 and 1 and never gives a strong boundary). Throws
    // geometric::Geometricexception when the contours and the boxes differ
    // in number.
    BlobLineEstimationStatus estimate_blob_lines();

    // Places the lines of one blob (each a segment of its contour with its
    // two end points) as the model's boundaries and tries to complete them.
    // FOUR_BOUNDARIES when four ready boundaries stand, CROSS_BOUNDARIES for
    // a corner (kept as a candidate set when no fourth side completes it),
    // AT_MOST_ONE_BOUNDARY otherwise (a strong single side is kept). Throws
    // geometric::Geometricexception for a blob index outside the boxes or a
    // line with fewer than two points.
    BlobLineEstimationStatus estimate_blob_boundaries(SelectedBlob const& entry,
                                                      std::vector<geometric::GeolineBasePoints<int>> const& lines);
    // Splits the lines (as indices, in line order) into those within 45
    // degrees of the reference angle and the others, and returns the
    // reference: the angle of the longest line within 45 degrees of the
    // horizontal (the first of equal lengths), 0 without one. Of three or
    // more near-reference lines only those within twice the top-bottom angle
    // limit stay.
    double separate_lines_by_orientation(std::vector<geometric::GeolineBasePoints<int>> const& lines,
                                         std::vector<int>& horizontal, std::vector<int>& vertical) const;

    int status;
    float blob_share;
    int tolerance;
    float segment_share;
    int width;
    int height;
    std::vector<std::vector<geometric::Geocoordinate<int>>> const& contours;
    std::vector<geometric::Geobox<int>> const& boxes;
    BoundingLineArrayWrapper& model;

private:
    // After the last blob: the smallest complete candidate set, or the
    // candidate sets combined; a corner or a single boundary otherwise.
    BlobLineEstimationStatus choose_among_candidate_sets();
    // Appends the lines fitted to the long straight pieces of a contour.
    void estimate_lines_from_contour(std::vector<geometric::Geocoordinate<int>> const& contour,
                                     std::vector<geometric::GeolineBasePoints<int>>& lines) const;
};

}  // namespace geometric_test

#endif

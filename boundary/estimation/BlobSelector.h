#ifndef VELMO_BOUNDARY_ESTIMATION_BLOBSELECTOR_H
#define VELMO_BOUNDARY_ESTIMATION_BLOBSELECTOR_H

#include <cstdint>
#include <vector>

#include "velmo/boundary/estimation/BlobBoundaryEstimator.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric_test {

// Chooses the analysis blobs most likely to be the page, in the order they
// are tried: at most two by box area, then at most two by box height and
// two by box width among the rest. A blob inside the box of the first blob
// of its list is dropped; an inner blob goes before one that runs along two
// image borders. Blobs picked by height or width that are thin and elongated
// are marked unusable.
class BlobSelector {
public:
    using SelectedBlob = BlobBoundaryEstimator::SelectedBlob;

    // Contour i belongs to box i; share is the share of the image area,
    // height and width a blob must reach, thinness the smallest relative
    // thickness of an elongated blob.
    BlobSelector(std::vector<std::vector<geometric::Geocoordinate<int>>> const& contours,
                 std::vector<geometric::Geobox<int>> const& boxes, int width, int height, float share,
                 float thinness);

    std::vector<SelectedBlob> select() const;

    // How many of the four image borders the box reaches (within 5 pixels).
    int border_count(geometric::Geobox<int> const& box) const;
    // 1 for a blob that is not elongated (eccentricity below 0.99); for an
    // elongated one 0 when it is thinner than the thinness, 2 when thicker.
    int usability(int blob) const;

private:
    enum class Measure { area, height, width };

    // One pass over the blobs not yet used: the best and the second by the
    // measure, appended to (or, for the second, put before) the list.
    void pick(Measure measure, std::int64_t threshold, std::vector<char> const& used,
              std::vector<SelectedBlob>& list) const;
    std::int64_t measure_of(Measure measure, int blob) const;
    SelectedBlob entry(int blob, std::int64_t m, std::int64_t threshold) const;

    std::vector<std::vector<geometric::Geocoordinate<int>>> const& contours_;
    std::vector<geometric::Geobox<int>> const& boxes_;
    int width_;
    int height_;
    float share_;
    float thinness_;
};

}  // namespace geometric_test

#endif

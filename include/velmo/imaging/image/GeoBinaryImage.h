#ifndef VELMO_IMAGING_IMAGE_GEOBINARYIMAGE_H
#define VELMO_IMAGING_IMAGE_GEOBINARYIMAGE_H

#include <vector>

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// A Geoimage meant for bitonal pixels; it adds no fields.
class VELMO_API GeoBinaryImage : public Geoimage {
public:
    GeoBinaryImage() = default;
    GeoBinaryImage(GeoBinaryImage const& other) = default;
    // Aliases the image's buffer without owning it.
    explicit GeoBinaryImage(Geoimage const& image);
    GeoBinaryImage& operator=(GeoBinaryImage const& other) = default;

    // True when a black pixel lies on the image border. This and the
    // coordinates throw Geometricexception for an image that claims pixels it
    // does not hold.
    bool is_image_bordring_contain_texts() const;
    // Appends the coordinates of every black pixel, row by row.
    void obtain_object_coordinates(std::vector<int>& xs, std::vector<int>& ys) const;
};

}  // namespace geometric

#endif

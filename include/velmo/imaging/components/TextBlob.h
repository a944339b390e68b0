#ifndef VELMO_IMAGING_COMPONENTS_TEXTBLOB_H
#define VELMO_IMAGING_COMPONENTS_TEXTBLOB_H

#include "velmo/imaging/components/BinaryConnectedComponent.h"
#include "velmo/imaging/geometry/Geobox.h"

namespace geometric {

// A labelled component as the page analyses see it: its box, its pixel
// count and its root piece (not owned; valid while the calculator lives).
class TextBlob {
public:
    TextBlob(Geobox<int> const& blob_box, unsigned int blob_area, BinaryConnectedComponent* blob_component)
        : box(blob_box), area(blob_area), component(blob_component) {}

    Geobox<int> box;
    unsigned int area;
    BinaryConnectedComponent* component;
};

}  // namespace geometric

#endif

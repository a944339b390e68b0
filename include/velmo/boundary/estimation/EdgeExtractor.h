#ifndef VELMO_BOUNDARY_ESTIMATION_EDGEEXTRACTOR_H
#define VELMO_BOUNDARY_ESTIMATION_EDGEEXTRACTOR_H

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// First step of a bounding-edge registration: the grey working image becomes
// a bitonal edge image. Strategies are owned through boost::shared_ptr made
// with their own type, so the destructor is not virtual and deleting through
// this interface is not allowed.
class VELMO_API EdgeExtractor {
public:
    virtual int extract_edges(geometric::Geoimage const& grey, geometric::Geoimage& edges) = 0;

protected:
    EdgeExtractor() = default;
    EdgeExtractor(EdgeExtractor const&) = default;
    EdgeExtractor& operator=(EdgeExtractor const&) = default;
    ~EdgeExtractor() = default;
};

}  // namespace geometric_test

#endif

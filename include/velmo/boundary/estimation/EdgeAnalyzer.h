#ifndef VELMO_BOUNDARY_ESTIMATION_EDGEANALYZER_H
#define VELMO_BOUNDARY_ESTIMATION_EDGEANALYZER_H

#include "velmo/boundary/estimation/BoundingLines.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// Second step of a bounding-edge registration: the page sides found in the
// edge image; a negative result on failure. Strategies are owned through
// boost::shared_ptr made with their own type, so the destructor is not
// virtual and deleting through this interface is not allowed.
class VELMO_API EdgeAnalyzer {
public:
    virtual int extract_bounding_lines(geometric::Geoimage const& edges, BoundingLines& lines) = 0;

protected:
    EdgeAnalyzer() = default;
    EdgeAnalyzer(EdgeAnalyzer const&) = default;
    EdgeAnalyzer& operator=(EdgeAnalyzer const&) = default;
    ~EdgeAnalyzer() = default;
};

}  // namespace geometric_test

#endif

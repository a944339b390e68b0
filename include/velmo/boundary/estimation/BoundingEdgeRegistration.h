#ifndef VELMO_BOUNDARY_ESTIMATION_BOUNDINGEDGEREGISTRATION_H
#define VELMO_BOUNDARY_ESTIMATION_BOUNDINGEDGEREGISTRATION_H

#include <vector>

#include <boost/shared_ptr.hpp>

#include "velmo/boundary/estimation/ProjectiveRegistration.h"
#include "velmo/boundary/estimation/RegistrationOutputType.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

// An edge extractor, an edge analyzer and a corner estimator (defined inside
// the library).
class BoundingCornerFactory;

// The corner search of one strategy triple: edges of the working image, the
// page sides in them, the corners where the sides meet. Copies share the
// strategies.
class VELMO_API BoundingEdgeRegistration : public ProjectiveRegistration {
public:
    // Throws geometric::Geometricexception for a null factory.
    explicit BoundingEdgeRegistration(boost::shared_ptr<BoundingCornerFactory> triple);

    // 1 with the four corners in working-image coordinates; -1 when the
    // analyzer or the estimator fails (the corners then hold what the
    // estimator wrote), or when the factory lacks a strategy.
    geometric::RegistrationOutputType implement_registration(
        geometric::Geoimage const& working, std::vector<geometric::Geocoordinate<float>>& corners) override;

    boost::shared_ptr<BoundingCornerFactory> factory;  // the triple that runs
};

// Several triples, tried in order from the first on every run until one
// gives 1.
class VELMO_API CombinedBoundingEdgeRegistration : public BoundingEdgeRegistration {
public:
    // An empty list gives a registration whose runs fail (-1). Throws
    // geometric::Geometricexception for a null factory in the list.
    explicit CombinedBoundingEdgeRegistration(std::vector<boost::shared_ptr<BoundingCornerFactory>> triples);

    // Each triple becomes the current factory before it runs; after a run
    // that failed throughout, the last one stays current.
    geometric::RegistrationOutputType implement_registration(
        geometric::Geoimage const& working, std::vector<geometric::Geocoordinate<float>>& corners) override;

    std::vector<boost::shared_ptr<BoundingCornerFactory>> factories;  // in trial order
};

}  // namespace geometric_test

#endif

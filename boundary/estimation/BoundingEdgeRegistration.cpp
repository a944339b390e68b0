/*
 * Finds page corners by running three strategies in a chain: edges from the image, bounding lines
 * from the edges, corners from the lines. The basic registration runs one such triple and reports
 * failure as soon as a step fails. The combined one tries a list of triples in order by putting
 * each into the inherited factory member and running the basic chain on it.
 */
#include "velmo/boundary/estimation/BoundingEdgeRegistration.h"

#include <algorithm>
#include <utility>

#include <boost/make_shared.hpp>

#include "boundary/estimation/BoundingCornerFactory.h"
#include "imaging/detail/Checks.h"
#include "velmo/boundary/estimation/BoundingLines.h"

namespace geometric_test {

using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric::RegistrationOutputType;

namespace {

char const* const kNoFactory = "a bounding-edge registration needs a factory";

boost::shared_ptr<BoundingCornerFactory> required(boost::shared_ptr<BoundingCornerFactory> triple) {
    geometric::detail::require(static_cast<bool>(triple), kNoFactory);
    return triple;
}

// The first triple of the list; an empty list gets a triple without strategies.
boost::shared_ptr<BoundingCornerFactory> first_of(std::vector<boost::shared_ptr<BoundingCornerFactory>> const& list) {
    // Method 0 has no strategies, so with an empty list the base class still gets a non-null
    // factory, and is_complete() makes its run fail.
    return list.empty() ? boost::make_shared<BoundingCornerFactory>(0) : list.front();
}

}  // namespace

BoundingEdgeRegistration::BoundingEdgeRegistration(boost::shared_ptr<BoundingCornerFactory> triple)
    : factory(required(std::move(triple))) {}

RegistrationOutputType BoundingEdgeRegistration::implement_registration(Geoimage const& working,
                                                                        std::vector<Geocoordinate<float>>& corners) {
    // This check comes first because the three pointers are used below without further tests.
    if (!factory->is_complete())
        return geometric::REGISTRATION_FAILED;
    Geoimage edges;
    factory->extractor->extract_edges(working, edges);
    BoundingLines lines;
    // A negative result means failure; zero and positive values let the chain go on.
    if (factory->analyzer->extract_bounding_lines(edges, lines) < 0)
        return geometric::REGISTRATION_FAILED;
    if (factory->estimator->estimate_corners(lines, corners) < 0)
        return geometric::REGISTRATION_FAILED;
    return geometric::TWO_VANISHING_POINTS;
}

CombinedBoundingEdgeRegistration::CombinedBoundingEdgeRegistration(
    std::vector<boost::shared_ptr<BoundingCornerFactory>> triples)
    : BoundingEdgeRegistration(first_of(triples)), factories(std::move(triples)) {
    // The base constructor has checked only the first triple; this covers the rest, and an empty
    // list passes.
    geometric::detail::require(std::all_of(factories.begin(), factories.end(), [](auto const& triple) { return !!triple; }),
                               kNoFactory);
}

RegistrationOutputType CombinedBoundingEdgeRegistration::implement_registration(
    Geoimage const& working, std::vector<Geocoordinate<float>>& corners) {
    for (boost::shared_ptr<BoundingCornerFactory> const& triple : factories) {
        // After a success, factory still refers to the triple that found the corners.
        factory = triple;
        // The qualified name calls the base version; an unqualified call would come back to this
        // function.
        if (BoundingEdgeRegistration::implement_registration(working, corners) == geometric::TWO_VANISHING_POINTS)
            return geometric::TWO_VANISHING_POINTS;
    }
    return geometric::REGISTRATION_FAILED;
}

}  // namespace geometric_test

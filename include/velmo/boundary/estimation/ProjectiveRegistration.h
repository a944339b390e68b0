#ifndef VELMO_BOUNDARY_ESTIMATION_PROJECTIVEREGISTRATION_H
#define VELMO_BOUNDARY_ESTIMATION_PROJECTIVEREGISTRATION_H

#include <vector>

#include <boost/shared_ptr.hpp>

#include "velmo/boundary/estimation/RegistrationOutputType.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric_test {

struct VELMO_API ProjectiveRegistrationPara {
    ProjectiveRegistrationPara();

    bool flag;
    bool within_image;            // corners outside the page fail with -3
    int working_size_limit;       // longest side of the working image
    float minimum_angle;          // degrees
    float minimum_area;           // share of the page area
    double minimum_largest_dimension_ratio;  // stored for the flat setter only
};

// The corner-search frame: qualifies the page, reduces it to a grey working
// image, runs the strategy on it, scales the corners back to the page and
// checks them.
class VELMO_API ProjectiveRegistration {
public:
    ProjectiveRegistration();
    ProjectiveRegistration(ProjectiveRegistration const& other) = default;
    ProjectiveRegistration& operator=(ProjectiveRegistration const& other) = default;
    virtual ~ProjectiveRegistration();

    // The strategy: four corners in working-image coordinates, 1 or -1.
    virtual geometric::RegistrationOutputType implement_registration(
        geometric::Geoimage const& working, std::vector<geometric::Geocoordinate<float>>& corners) = 0;

    // 1, or -1 (not qualified, or the strategy failed), -3, -5, -4 from the
    // checks in that order. The corners stay scaled also when a check fails.
    geometric::RegistrationOutputType run_projective_registration(
        geometric::Geoimage const& page, std::vector<geometric::Geocoordinate<float>>& corners);
    geometric::RegistrationOutputType run_projective_registration_without_pre_post_processing(
        geometric::Geoimage const& image, std::vector<geometric::Geocoordinate<float>>& corners);

    ProjectiveRegistrationPara para;

protected:
    bool is_input_qualified(geometric::Geoimage const& page) const;
    // The grey page reduced by the working rate; a grey page at rate 1 is aliased.
    boost::shared_ptr<geometric::Geoimage> preprocessing_projective(geometric::Geoimage const& page, int& rate) const;
};

}  // namespace geometric_test

#endif

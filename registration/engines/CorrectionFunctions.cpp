/*
 * Backs the two corner-correction calls of the flat interface with the class library. Both pass
 * the corners through one size helper, so they refuse the same corners. The correction call checks
 * its headers and sizes first, then wraps both headers as images, hands them to the correction
 * with the corner list and turns its answer into 0 or -1.
 */
#include <optional>
#include <vector>

#include "imaging/detail/FlatArguments.h"
#include "velmo/boundary/correction/ControlPointsTransformer.h"
#include "velmo/boundary/correction/ProjectiveCorrection.h"
#include "velmo/boundary/correction/QuadrangleDimension.h"
#include "velmo/imaging/image/Geoimage.h"
#include "velmo/velmo.h"

namespace {

using geometric::Geoimage;
using geometric::detail::FlatImage;
using geometric::detail::PixelFormats;

// Every buffer of a corrected page, four bytes per pixel at most, must fit
// the image container.
bool corrected_size(ControlPointCorners const& corners, int& width, int& height) {
    std::vector<geometric::Geocoordinate<float>> quadrangle;
    geometric::ControlPointsTransformer<float>::transform(corners, quadrangle);
    geometric::calculate_quadrangle_dimension(quadrangle, width, height, nullptr, nullptr);
    // The test assumes four bytes per pixel whatever the source holds, because the size query
    // knows no source. width and height are already set when it fails.
    return geometric::detail::image_fits(Geoimage::BGRA, width, height);
}

// A bitonal page is resampled from a grey copy of itself.
bool working_copy_fits(FlatImage const& source, GeoImageHeader const& header) {
    // A row of 32 pixels takes 4 bytes as bits but 32 as grey, so a bitonal source that fits can
    // have a grey copy that does not.
    return source.type != Geoimage::BITONAL ||
           geometric::detail::image_fits(Geoimage::GREY, header.width, header.height);
}

}  // namespace

extern "C" {

int obtain_output_image_dimension(const ControlPointCorners* corners, int* width, int* height) {
    if (!corners || !width || !height)
        return -1;
    // Locals keep the caller's width and height untouched when the size is refused.
    int w = 0;
    int h = 0;
    if (!corrected_size(*corners, w, h))
        return -1;
    *width = w;
    *height = h;
    return 0;
}

int perform_projective_correction(const ControlPointCorners* corners, const GeoImageHeader* source,
                                  const GeoImageHeader* destination) {
    std::optional<FlatImage> const from = geometric::detail::readable_header(source, PixelFormats::any());
    std::optional<FlatImage> const to = geometric::detail::readable_header(destination, PixelFormats::any());
    int width = 0;
    int height = 0;
    // The tests for corners, from and to must stay in front, since the later operands dereference
    // them.
    if (!corners || !from || !to || !corrected_size(*corners, width, height) || !working_copy_fits(*from, *source))
        return -1;

    std::vector<geometric::Geocoordinate<float>> quadrangle;
    geometric::ControlPointsTransformer<float>::transform(*corners, quadrangle);
    // Both images are declared before the correction that holds their addresses, so they are
    // destroyed after it.
    Geoimage source_image(*source);
    Geoimage destination_image(*destination);
    geometric::ProjectiveCorrection correction(&source_image, &destination_image);
    correction.set_control_points(quadrangle);
    // The correction refuses, writing nothing, a destination of another size
    // or format than it produces.
    return correction.run_correction() ? 0 : -1;
}

}

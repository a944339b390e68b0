#include <cstdint>
#include <limits>
#include <vector>

#include "velmo/boundary/correction/ControlPointsTransformer.h"
#include "velmo/boundary/correction/ProjectiveCorrection.h"
#include "velmo/boundary/correction/QuadrangleDimension.h"
#include "velmo/imaging/image/Geoimage.h"
#include "velmo/velmo.h"

namespace {

using geometric::Geoimage;

// Every buffer of a corrected page, four bytes per pixel at most, must fit
// the image container's int sizes.
bool corrected_size_is_usable(int width, int height) {
    return width >= 1 && height >= 1 &&
           static_cast<std::int64_t>(width) * height * 4 <= std::numeric_limits<int>::max();
}

bool corrected_size(ControlPointCorners const& corners, int& width, int& height) {
    std::vector<geometric::Geocoordinate<float>> quadrangle;
    geometric::ControlPointsTransformer<float>::transform(corners, quadrangle);
    geometric::calculate_quadrangle_dimension(quadrangle, width, height, nullptr, nullptr);
    return corrected_size_is_usable(width, height);
}

bool header_has_pixels(GeoImageHeader const& header) {
    if (!header.data || header.width < 1 || header.height < 1)
        return false;
    Geoimage::ImageType const type = Geoimage::header_type(header);
    std::int64_t const width = header.width;
    std::int64_t const row_bytes = type == Geoimage::BITONAL ? (width + 31) / 32 * 4 : width * Geoimage::stride_of(type, 1);
    return row_bytes * header.height <= std::numeric_limits<int>::max();
}

bool destination_fits(GeoImageHeader const& source, GeoImageHeader const& destination, int width, int height) {
    if (destination.width != width || destination.height != height)
        return false;
    Geoimage::ImageType const from = Geoimage::header_type(source);
    Geoimage::ImageType const to = Geoimage::header_type(destination);
    if (from == Geoimage::BITONAL)
        return to == Geoimage::BITONAL || to == Geoimage::GREY;
    return to == from;
}

}  // namespace

extern "C" {

int obtain_output_image_dimension(const ControlPointCorners* corners, int* width, int* height) {
    if (!corners || !width || !height)
        return -1;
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
    if (!corners || !source || !destination)
        return -1;
    int width = 0;
    int height = 0;
    if (!header_has_pixels(*source) || !header_has_pixels(*destination) || !corrected_size(*corners, width, height) ||
        !destination_fits(*source, *destination, width, height))
        return -1;

    std::vector<geometric::Geocoordinate<float>> quadrangle;
    geometric::ControlPointsTransformer<float>::transform(*corners, quadrangle);
    Geoimage source_image(*source);
    Geoimage destination_image(*destination);
    geometric::ProjectiveCorrection correction(&source_image, &destination_image);
    correction.set_control_points(quadrangle);
    correction.run_correction();
    return 0;
}

}

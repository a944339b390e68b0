#include <algorithm>
#include <cstdlib>
#include <vector>

#include "imaging/detail/FlatArguments.h"
#include "velmo/analysis/lsd/ImageObject.h"
#include "velmo/analysis/lsd/LineSegmentGenerator.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/imaging/image/Geoimage.h"
#include "velmo/velmo.h"

namespace {

constexpr int kValuesPerSegment = 7;


double* refuse(int* count) {
    if (count != nullptr)
        *count = 0;
    return nullptr;
}

// The caller's array: x1, y1, x2, y2, width, p, log_nfa per segment. Never
// null for zero segments; null with *count 0 when memory runs out.
double* pack_segments(std::vector<geometric::LineSegmentRect> const& segments, int* count) {
    std::size_t const values = std::max<std::size_t>(1, segments.size() * kValuesPerSegment);
    double* const lines = static_cast<double*>(std::malloc(values * sizeof(double)));
    if (lines == nullptr)
        return refuse(count);
    double* out = lines;
    for (geometric::LineSegmentRect const& rect : segments) {
        *out++ = rect.x1;
        *out++ = rect.y1;
        *out++ = rect.x2;
        *out++ = rect.y2;
        *out++ = rect.width;
        *out++ = rect.p;
        *out++ = rect.log_nfa;
    }
    *count = static_cast<int>(segments.size());
    return lines;
}

}  // namespace

extern "C" {

void* lsd_create(void) {
    return new geometric::LineSegmentGenerator();
}

double* search_for_line_segments(void* handle, GeoImageHeader const* image, int* count) {
    // Only packed 8-bit grey rows can be read as the detector's input.
    if (handle == nullptr || count == nullptr ||
        !geometric::detail::readable_header(image, geometric::Geoimage::GREY))
        return refuse(count);
    geometric::ImageObject<unsigned char> pixels;
    pixels.initialize(image->width, image->height, image->data);
    std::vector<geometric::LineSegmentRect> segments;
    static_cast<geometric::LineSegmentGenerator const*>(handle)->generate_line_segments(pixels, segments);
    return pack_segments(segments, count);
}

void clean_lines(double* lines) {
    std::free(lines);
}

void destroy_lsd(void* handle) {
    delete static_cast<geometric::LineSegmentGenerator*>(handle);
}

}  // extern "C"

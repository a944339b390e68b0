#ifndef VELMO_IMAGING_DETAIL_CHECKS_H
#define VELMO_IMAGING_DETAIL_CHECKS_H

#include "velmo/imaging/image/Geoimage.h"

namespace geometric {
namespace detail {

// The one vocabulary of argument checks. A class-level function that refuses
// its arguments throws geometric::Geometricexception with the message its
// Part gives, else with the standard words for one of the facts below, else
// with its own words for a fact of its own. Running out of memory is not a
// refusal: std::bad_alloc passes to the caller unchanged, except where a Part
// names a message for it (the container's pixel buffers). The flat functions
// refuse with their failure value instead.

// The facts with standard words (text_of gives them):
//   unknown_type    "Unknown image data type" (the Parts' words): a pixel format outside the known ones
//   no_output       "the output image is empty" (the Parts' words): a null output image
//   no_input        "the input image is empty": a null input image
//   no_pixels       "the image holds no pixels": rows and columns without a buffer, or no byte at all
//   needs_grey      "the operation needs a grey image"
//   needs_bitonal   "the operation needs a bitonal image"
//   needs_colour    "the operation needs a colour image"
//   short_rows      "the image rows do not hold its width": a buffer or row shorter than the width says
//   unpadded_rows   "bitonal rows must be padded to whole 32-bit words"
//   layouts_differ  "the images differ in size or layout": two images that must match
//   outside_image   "the pixels lie outside the image": pixels, seeds or components beyond the image
//   four_corners    "four corners are needed": quadrangles and control points
enum class Fact {
    unknown_type, no_output, no_input, no_pixels, needs_grey, needs_bitonal, needs_colour,
    short_rows, unpadded_rows, layouts_differ, outside_image, four_corners
};

char const* text_of(Fact fact);

[[noreturn]] void fail(char const* message);
[[noreturn]] void fail(Fact fact);

inline void require(bool condition, char const* message) {
    if (!condition)
        fail(message);
}

inline void require(bool condition, Fact fact) {
    if (!condition)
        fail(fact);
}

// An image with rows and columns holds its pixel buffer (no_pixels).
void require_pixels(Geoimage const& image);
// The image holds at least one byte (no_pixels).
void require_some_pixels(Geoimage const& image);
// The image has the type (else the fact) and holds its pixels.
void require_type(Geoimage const& image, Geoimage::ImageType type, Fact wrong_type);
inline void require_grey(Geoimage const& image) { require_type(image, Geoimage::GREY, Fact::needs_grey); }
inline void require_bitonal(Geoimage const& image) { require_type(image, Geoimage::BITONAL, Fact::needs_bitonal); }
// The buffer holds width x height bytes, as packed byte rows do (short_rows).
void require_byte_rows(Geoimage const& image);
// b has a's bytes per row and rows (layouts_differ).
void require_same_layout(Geoimage const& a, Geoimage const& b);

}  // namespace detail
}  // namespace geometric

#endif

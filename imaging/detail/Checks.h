#ifndef VELMO_IMAGING_DETAIL_CHECKS_H
#define VELMO_IMAGING_DETAIL_CHECKS_H

#include "velmo/imaging/image/Geoimage.h"

namespace geometric {
namespace detail {

// The one vocabulary of argument checks. A class-level function that refuses
// its arguments throws geometric::Geometricexception with the message its
// Part gives, else with one of the standard messages below for the facts
// they name, else with its own words for a fact of its own. Running out of
// memory is not a refusal: std::bad_alloc passes to the caller unchanged,
// except where a Part names a message for it (the container's pixel
// buffers). The flat functions refuse with their failure value instead.
namespace message {

// Given by the Parts.
constexpr char const unknown_type[] = "Unknown image data type";
constexpr char const no_output[] = "the output image is empty";

constexpr char const no_input[] = "the input image is empty";
constexpr char const no_pixels[] = "the image holds no pixels";
constexpr char const needs_grey[] = "the operation needs a grey image";
constexpr char const needs_bitonal[] = "the operation needs a bitonal image";
constexpr char const needs_colour[] = "the operation needs a colour image";
constexpr char const short_rows[] = "the image rows do not hold its width";
constexpr char const unpadded_rows[] = "bitonal rows must be padded to whole 32-bit words";
constexpr char const layouts_differ[] = "the images differ in size or layout";
constexpr char const outside_image[] = "the pixels lie outside the image";
constexpr char const four_corners[] = "four corners are needed";

}  // namespace message

[[noreturn]] void fail(char const* message);

inline void require(bool condition, char const* message) {
    if (!condition)
        fail(message);
}

// An image with rows and columns holds its pixel buffer (no_pixels).
void require_pixels(Geoimage const& image);
// The image holds at least one byte (no_pixels).
void require_some_pixels(Geoimage const& image);
// The image has the type (else the message) and holds its pixels.
void require_type(Geoimage const& image, Geoimage::ImageType type, char const* message);
inline void require_grey(Geoimage const& image) { require_type(image, Geoimage::GREY, message::needs_grey); }
inline void require_bitonal(Geoimage const& image) { require_type(image, Geoimage::BITONAL, message::needs_bitonal); }
// The buffer holds width x height bytes, as packed byte rows do (short_rows).
void require_byte_rows(Geoimage const& image);
// b has a's bytes per row and rows (layouts_differ).
void require_same_layout(Geoimage const& a, Geoimage const& b);

}  // namespace detail
}  // namespace geometric

#endif

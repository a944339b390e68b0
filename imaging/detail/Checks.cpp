/*
 * Turns failed argument checks into a Geometricexception, with the message looked up by Fact or
 * given by the caller.
 */
#include "imaging/detail/Checks.h"

#include "imaging/detail/Sizes.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {
namespace detail {

char const* text_of(Fact fact) {
    // In the order of Fact.
    static char const* const texts[] = {
        "Unknown image data type", "the output image is empty", "the input image is empty",
        "the image holds no pixels", "the operation needs a grey image", "the operation needs a bitonal image",
        "the operation needs a colour image", "the image rows do not hold its width",
        "bitonal rows must be padded to whole 32-bit words", "the images differ in size or layout",
        "the pixels lie outside the image", "four corners are needed"};
    // Catches a fact added without its text only while four_corners stays the last enumerator.
    static_assert(sizeof texts / sizeof texts[0] == static_cast<int>(Fact::four_corners) + 1, "a text per fact");
    return texts[static_cast<int>(fact)];
}

void fail(char const* message) { throw Geometricexception(message); }

void fail(Fact fact) { fail(text_of(fact)); }

// An image with zero width or height passes without a buffer, unlike in require_some_pixels.
void require_pixels(Geoimage const& image) {
    require(!(image.Width() > 0 && image.Height() > 0 && image.Empty()), Fact::no_pixels);
}

void require_some_pixels(Geoimage const& image) { require(!image.Empty() && image.size() > 0, Fact::no_pixels); }

// The type is tested first, so a wrong type is reported even when the buffer is missing too.
void require_type(Geoimage const& image, Geoimage::ImageType type, Fact wrong_type) {
    require(image.obtain_type() == type, wrong_type);
    require_pixels(image);
}

// Tests the total size only, not the length of a row; zero pixels need no buffer.
void require_byte_rows(Geoimage const& image) {
    std::size_t const needed = pixel_count(image);
    require(needed == 0 || (!image.Empty() && to_size(image.size()) >= needed), Fact::short_rows);
}

// Neither Width() nor the image type is compared.
void require_same_layout(Geoimage const& a, Geoimage const& b) {
    require(a.byte_width() == b.byte_width() && a.Height() == b.Height(), Fact::layouts_differ);
}

}  // namespace detail
}  // namespace geometric

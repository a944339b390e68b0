/*
 * Compares two images for a gtest predicate and explains the first difference. The checks go from
 * cheap to detailed: header, presence of pixels, then each channel value in row order. Each step
 * relies on the one before, since the pixel loop indexes both images with the size of the expected
 * one.
 */
#include "support/ImageAssertions.h"

#include <sstream>
#include <string>
#include <vector>

#include "support/TestImages.h"

namespace velmo_test {

namespace {

using geometric::Geoimage;

std::string describe(Geoimage const& image) {
    std::ostringstream text;
    text << image.Width() << " x " << image.Height() << " type " << image.obtain_type() << " at "
         << image.X_Resolution() << " x " << image.Y_Resolution() << " dpi";
    return text.str();
}

// Channel value c of pixel (x, y): the bit of a bitonal pixel, else its byte c.
int channel(Geoimage const& image, int x, int y, int c) {
    if (image.obtain_type() == Geoimage::BITONAL)
        return image.fast_get_pixel_binary_image(x, y);
    return image.get_nth_line(y)[x * bytes_per_pixel(image.obtain_type()) + c];
}

// An image of type NONE has no channels, so the innermost comparison loop does not run for it.
int channels(Geoimage const& image) {
    Geoimage::ImageType const type = image.obtain_type();
    return type == Geoimage::NONE ? 0 : bytes_per_pixel(type);
}

// Limits the text drawing to 64 columns and 32 rows, which keeps two drawings side by side
// readable in a test log.
bool is_drawable(Geoimage const& image) {
    return image.obtain_type() == Geoimage::BITONAL && image.Width() <= 64 && image.Height() <= 32;
}

// Walks both drawings by the row count of the left one, so the two images must have the same
// height; same_image has checked that before it calls this.
void draw_side_by_side(std::ostream& out, Geoimage const& expected, Geoimage const& actual) {
    std::vector<std::string> const left = drawing(expected);
    std::vector<std::string> const right = drawing(actual);
    out << "\nexpected | actual\n";
    for (std::size_t y = 0; y < left.size(); ++y)
        out << left[y] << " | " << right[y] << "\n";
}

}  // namespace

::testing::AssertionResult same_image(char const* expected_expression, char const* actual_expression,
                                      Geoimage const& expected, Geoimage const& actual) {
    std::ostringstream failure;
    failure << actual_expression << " differs from " << expected_expression;
    bool const same_header = expected.obtain_type() == actual.obtain_type() && expected.Width() == actual.Width() &&
                             expected.Height() == actual.Height() &&
                             expected.X_Resolution() == actual.X_Resolution() &&
                             expected.Y_Resolution() == actual.Y_Resolution();
    // Must come before the pixel loop, which would otherwise read the actual image at positions it
    // may not have.
    if (!same_header)
        return ::testing::AssertionFailure() << failure.str() << ": " << describe(actual) << " instead of "
                                             << describe(expected);
    // Two images with equal headers and a width or height of 0 count as the same; a positive size
    // without a buffer is a failure even when both lack one.
    bool const has_pixels = expected.Width() > 0 && expected.Height() > 0;
    if (has_pixels && (expected.Empty() || actual.Empty()))
        return ::testing::AssertionFailure() << failure.str() << ": an image of " << describe(expected)
                                             << " holds no pixels";
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            for (int c = 0; c < channels(expected); ++c) {
                int const want = channel(expected, x, y, c);
                int const got = channel(actual, x, y, c);
                if (want == got)
                    continue;
                // The loop returns at the first mismatch, so the message names the topmost row
                // and, within it, the leftmost pixel.
                failure << ": first at pixel (" << x << ", " << y << ") byte " << c << ", " << got << " instead of "
                        << want;
                if (is_drawable(expected))
                    draw_side_by_side(failure, expected, actual);
                return ::testing::AssertionFailure() << failure.str();
            }
    return ::testing::AssertionSuccess();
}

}  // namespace velmo_test

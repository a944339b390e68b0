/*
 * Adds searches for set pixels to an image whose rows are packed bits. Constructing one from
 * another image shares the pixels instead of copying them, so the source's buffer must outlive it.
 * Both searches check that pixels are present and then walk the rows through get_nth_line.
 */
#include "velmo/imaging/image/GeoBinaryImage.h"

#include "imaging/detail/Checks.h"

namespace geometric {

GeoBinaryImage::GeoBinaryImage(Geoimage const& image) { shallow_copy_from(image); }

bool GeoBinaryImage::is_image_bordring_contain_texts() const {
    int const w = Width();
    int const h = Height();
    if (w <= 0 || h <= 0)
        return false;
    detail::require_pixels(*this);
    unsigned char const* top = get_nth_line(0);
    unsigned char const* bottom = get_nth_line(h - 1);
    for (int x = 0; x < w; ++x)
        if (fast_get_pixel_binary_image(top, x) || fast_get_pixel_binary_image(bottom, x))
            return true;
    // The first and last rows were searched in full, so only the two end pixels of the rows
    // between remain.
    for (int y = 1; y < h - 1; ++y) {
        unsigned char const* row = get_nth_line(y);
        if (fast_get_pixel_binary_image(row, 0) || fast_get_pixel_binary_image(row, w - 1))
            return true;
    }
    return false;
}

// Appends the positions row by row; entries with the same index in xs and ys belong together when
// both start at equal length.
void GeoBinaryImage::obtain_object_coordinates(std::vector<int>& xs, std::vector<int>& ys) const {
    detail::require_pixels(*this);
    // Only a guess at the capacity; the vectors still grow beyond it.
    std::size_t const expected = static_cast<std::size_t>(PixelNum() / 100);
    xs.reserve(expected);
    ys.reserve(expected);
    // Rows of no pixels hold no black pixel, however many there are.
    for (int y = 0; y < Height() && Width() > 0; ++y) {
        unsigned char const* row = get_nth_line(y);
        for (int x = 0; x < Width(); ++x) {
            if (fast_get_pixel_binary_image(row, x)) {
                xs.push_back(x);
                ys.push_back(y);
            }
        }
    }
}

}  // namespace geometric

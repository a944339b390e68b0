#ifndef VELMO_TESTS_SUPPORT_TESTIMAGES_H
#define VELMO_TESTS_SUPPORT_TESTIMAGES_H

// Small images that tests build their cases from.

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

int bytes_per_pixel(geometric::Geoimage::ImageType type);

// A flat functions' header over the image's own rows, at 300 dpi: channels
// and two_level as they tell its pixel format.
GeoImageHeader header_of(geometric::Geoimage const& image);

// An image whose channel c of pixel (x, y) is value(x, y, c), cut to a byte;
// a bitonal pixel is black where the value is odd.
template <class Value>
geometric::Geoimage make_image(int width, int height, geometric::Geoimage::ImageType type, Value value) {
    geometric::Geoimage image(height, width, type);
    int const bytes = bytes_per_pixel(type);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.get_nth_line(y);
        for (int x = 0; x < width; ++x) {
            if (type == geometric::Geoimage::BITONAL) {
                image.fast_set_pixel_binary_image(row, x, value(x, y, 0) & 1);
                continue;
            }
            for (int c = 0; c < bytes; ++c)
                row[x * bytes + c] = static_cast<unsigned char>(value(x, y, c));
        }
    }
    return image;
}

// A grey image whose pixel (x, y) is level(x, y), clamped to 0..255.
geometric::Geoimage grey_image(int width, int height, std::function<int(int, int)> const& level);

// An owned image holding the given bytes as its rows (one byte per pixel for
// bitonal images, as create_image takes them).
geometric::Geoimage image_of(int width, int height, geometric::Geoimage::ImageType type,
                             std::vector<unsigned char> const& bytes);
geometric::Geoimage grey_of(int width, int height, std::vector<unsigned char> const& pixels);

std::vector<unsigned char> random_bytes(std::size_t n, unsigned seed);
geometric::Geoimage random_grey(int width, int height, unsigned seed);

// Every buffer byte, row padding included.
std::vector<unsigned char> bytes_of(geometric::Geoimage const& image);

// Bytes that differ from pixel to pixel and channel to channel.
int scrambled(int x, int y, int c);

// A bitonal image drawn as text rows, '#' black and anything else white.
geometric::Geoimage picture(std::vector<std::string> const& rows);

// A bitonal image's pixels as text rows, '#' black and '.' white.
std::vector<std::string> drawing(geometric::Geoimage const& image);

// Random black pixels with the given probability; the padding bits after the
// last column are set, so code that reads them as pixels shows it.
geometric::Geoimage random_bitonal(int height, int width, double black, std::mt19937& random);

}  // namespace velmo_test

#endif

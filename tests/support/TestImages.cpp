/*
 * Builds small images from callables, byte vectors, text rows or seeded random numbers, and turns
 * images back into bytes or text for comparison. Callables and text rows go through make_image,
 * byte vectors through create_image. Most functions here take width before height, but the
 * Geoimage constructor, create_image and random_bitonal take height first.
 */
#include "support/TestImages.h"

#include <algorithm>
#include <cstdint>

namespace velmo_test {

using geometric::Geoimage;

int bytes_per_pixel(Geoimage::ImageType type) {
    return type == Geoimage::COLOR ? 3 : (type == Geoimage::BGRA ? 4 : 1);
}

// The header holds a pointer to the image's buffer, so the image must outlive it.
GeoImageHeader header_of(Geoimage const& image) {
    Geoimage::ImageType const type = image.obtain_type();
    return GeoImageHeader{image.Width(), image.Height(), 300, 300, bytes_per_pixel(type),
                          type == Geoimage::BITONAL ? 1 : 0, image.obtain_buffer()};
}

Geoimage grey_image(int width, int height, std::function<int(int, int)> const& level) {
    // Clamping comes before make_image's cast to a byte, which would wrap a level of 260 to 4.
    return make_image(width, height, Geoimage::GREY,
                      [&](int x, int y, int) { return std::min(std::max(level(x, y), 0), 255); });
}

Geoimage image_of(int width, int height, Geoimage::ImageType type, std::vector<unsigned char> const& bytes) {
    Geoimage image;
    image.create_image(height, width, type, 300, 300, bytes.data());
    return image;
}

Geoimage grey_of(int width, int height, std::vector<unsigned char> const& pixels) {
    return image_of(width, height, Geoimage::GREY, pixels);
}

std::vector<unsigned char> random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 generator(seed);
    // The standard fixes the output of mt19937 but not of this distribution, so one seed can give
    // other bytes under another standard library.
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<unsigned char> bytes(n);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(level(generator));
    return bytes;
}

Geoimage random_grey(int width, int height, unsigned seed) {
    return grey_of(width, height, random_bytes(static_cast<std::size_t>(width) * height, seed));
}

std::vector<unsigned char> bytes_of(Geoimage const& image) {
    return std::vector<unsigned char>(image.begin(), image.end());
}

int scrambled(int x, int y, int c) {
    // The casts make the products wrap on overflow, which is undefined for int.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h & 0xff);
}

Geoimage picture(std::vector<std::string> const& rows) {
    int const height = static_cast<int>(rows.size());
    // The first row sets the width, so later rows must be at least as long.
    int const width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    return make_image(width, height, Geoimage::BITONAL, [&](int x, int y, int) { return rows[y][x] == '#'; });
}

std::vector<std::string> drawing(Geoimage const& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.Height(); ++y) {
        std::string row;
        for (int x = 0; x < image.Width(); ++x)
            row += image.fast_get_pixel_binary_image(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

Geoimage random_bitonal(int height, int width, double black, std::mt19937& random) {
    Geoimage image(height, width, Geoimage::BITONAL);
    std::bernoulli_distribution is_black(black);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.get_nth_line(y);
        // Runs to the end of the last byte: with width 10 in a 2-byte row, columns 10 to 15 are
        // set. Testing x first means that padding draws no random numbers.
        for (int x = 0; x < 8 * image.byte_width(); ++x)
            image.fast_set_pixel_binary_image(row, x, x >= width || is_black(random));
    }
    return image;
}

}  // namespace velmo_test

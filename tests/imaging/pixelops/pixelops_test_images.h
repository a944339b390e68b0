/*
 * Builds small images from byte vectors for tests and turns an image back into bytes for
 * comparison. The grey and random helpers go through image_of, so they share its argument order,
 * width before height. Random content depends only on the size and the seed, which lets a test
 * create the same image twice.
 */
#ifndef VELMO_TESTS_IMAGING_PIXELOPS_PIXELOPS_TEST_IMAGES_H
#define VELMO_TESTS_IMAGING_PIXELOPS_PIXELOPS_TEST_IMAGES_H

#include <random>
#include <vector>

#include <velmo/imaging/image/Geoimage.h>

namespace pixelops_test {

// An owned image holding the given bytes as its rows.
inline geometric::Geoimage image_of(int width, int height, geometric::Geoimage::ImageType type,
                                    std::vector<unsigned char> const& bytes) {
    geometric::Geoimage image;
    // create_image takes the height first, the reverse of this function's own order.
    image.create_image(height, width, type, 300, 300, bytes.data());
    return image;
}

inline geometric::Geoimage grey_of(int width, int height, std::vector<unsigned char> const& pixels) {
    return image_of(width, height, geometric::Geoimage::GREY, pixels);
}

inline std::vector<unsigned char> random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 generator(seed);
    // Draws int values because the standard does not allow unsigned char as the type of this
    // distribution.
    std::uniform_int_distribution<int> level(0, 255);
    std::vector<unsigned char> bytes(n);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(level(generator));
    return bytes;
}

inline geometric::Geoimage random_grey(int width, int height, unsigned seed) {
    // The cast comes before the product, so it is computed in size_t and not in int.
    return grey_of(width, height, random_bytes(static_cast<std::size_t>(width) * height, seed));
}

inline std::vector<unsigned char> bytes_of(geometric::Geoimage const& image) {
    return std::vector<unsigned char>(image.begin(), image.end());
}

}  // namespace pixelops_test

#endif

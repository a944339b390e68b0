#ifndef VELMO_TESTS_IMAGING_COMPONENTS_BITONALTESTIMAGE_H
#define VELMO_TESTS_IMAGING_COMPONENTS_BITONALTESTIMAGE_H

#include <random>
#include <string>
#include <vector>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

// A bitonal image drawn as text rows, '#' black and anything else white.
inline geometric::Geoimage picture(std::vector<std::string> const& rows) {
    int const height = static_cast<int>(rows.size());
    int const width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    geometric::Geoimage image(height, width, geometric::Geoimage::BITONAL);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.fast_set_pixel_binary_image(image.get_nth_line(y), x, rows[y][x] == '#');
    return image;
}

// The image's pixels as text rows, '#' black and '.' white.
inline std::vector<std::string> drawing(geometric::Geoimage const& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.Height(); ++y) {
        std::string row;
        for (int x = 0; x < image.Width(); ++x)
            row += image.fast_get_pixel_binary_image(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Random black pixels with the given probability; the padding bits after the
// last column are set, so code that reads them as pixels shows it.
inline geometric::Geoimage random_bitonal(int height, int width, double black, std::mt19937& random) {
    geometric::Geoimage image(height, width, geometric::Geoimage::BITONAL);
    std::bernoulli_distribution is_black(black);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.get_nth_line(y);
        for (int x = 0; x < 8 * image.byte_width(); ++x)
            image.fast_set_pixel_binary_image(row, x, x >= width || is_black(random));
    }
    return image;
}

}  // namespace velmo_test

#endif

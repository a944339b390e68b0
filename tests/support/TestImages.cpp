#include "support/TestImages.h"

#include <algorithm>

namespace velmo_test {

geometric::Geoimage grey_image(int width, int height, std::function<int(int, int)> const& level) {
    geometric::Geoimage image(height, width, geometric::Geoimage::GREY);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.get_nth_line(y);
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<unsigned char>(std::min(std::max(level(x, y), 0), 255));
    }
    return image;
}

}  // namespace velmo_test

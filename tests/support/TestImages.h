#ifndef VELMO_TESTS_SUPPORT_TESTIMAGES_H
#define VELMO_TESTS_SUPPORT_TESTIMAGES_H

#include <functional>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

// A grey image whose pixel (x, y) is level(x, y), clamped to 0..255.
geometric::Geoimage grey_image(int width, int height, std::function<int(int, int)> const& level);

}  // namespace velmo_test

#endif

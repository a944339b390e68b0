#ifndef VELMO_TESTS_SUPPORT_PNG_H
#define VELMO_TESTS_SUPPORT_PNG_H

#include <string>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

// Reads an 8-bit grey, grey+alpha, RGB or RGBA PNG as grey or colour.
// Throws std::runtime_error on failure.
geometric::Geoimage read_png(std::string const& path);

// Writes bitonal, grey, colour or four-byte images. Throws std::runtime_error.
void write_png(std::string const& path, geometric::Geoimage const& image);

}  // namespace velmo_test

#endif

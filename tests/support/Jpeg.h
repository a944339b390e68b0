#ifndef VELMO_TESTS_SUPPORT_JPEG_H
#define VELMO_TESTS_SUPPORT_JPEG_H

#include <string>

#include <velmo/imaging/image/Geoimage.h>

namespace velmo_test {

// Reads a grey or colour JPEG as grey or colour. Throws std::runtime_error on failure.
geometric::Geoimage read_jpeg(std::string const& path);

// Writes a grey or colour image at the quality (1 to 100). Throws std::runtime_error.
void write_jpeg(std::string const& path, geometric::Geoimage const& image, int quality);

// Reads a PNG or a JPEG, told apart by the file's first bytes. Throws std::runtime_error.
geometric::Geoimage read_image(std::string const& path);

}  // namespace velmo_test

#endif

/*
 * Reads and writes PNG files through libpng. Reading lets libpng reduce its input to 8-bit grey or
 * RGB and decodes straight into the image's rows; writing converts each row to PNG's channel order
 * first. Errors inside libpng jump back to the setjmp of the running call, which frees the libpng
 * structures and throws a std::runtime_error.
 */
#include "support/Png.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "support/OpenFile.h"

namespace velmo_test {

using geometric::Geoimage;

namespace {

// Rows as PNG wants them: grey or RGB(A) bytes.
std::vector<unsigned char> png_row(Geoimage const& image, int y) {
    int const w = image.Width();
    unsigned char const* in = image.get_nth_line(y);
    switch (image.obtain_type()) {
    case Geoimage::BITONAL: {
        std::vector<unsigned char> row(static_cast<std::size_t>(w));
        // A set bit is ink and becomes black: bitonal images are written as 8-bit grey with the
        // values 0 and 255 only.
        for (int x = 0; x < w; ++x)
            row[x] = image.fast_get_pixel_binary_image(in, x) ? 0 : 255;
        return row;
    }
    case Geoimage::BGRA: {
        std::vector<unsigned char> row(static_cast<std::size_t>(w) * 4);
        for (int x = 0; x < w; ++x) {
            // Bytes 0 and 2 change places, as PNG stores red first: 10, 20, 30, 255 becomes 30,
            // 20, 10, 255.
            row[4 * x] = in[4 * x + 2];
            row[4 * x + 1] = in[4 * x + 1];
            row[4 * x + 2] = in[4 * x];
            row[4 * x + 3] = in[4 * x + 3];
        }
        return row;
    }
    default:
        // Grey and colour rows are copied as they stand, without a change of channel order.
        return std::vector<unsigned char>(in, in + image.byte_width());
    }
}

// Has to agree with png_row on the bytes per pixel: one for bitonal and grey, three for colour,
// four for BGRA.
int png_colour_type(Geoimage::ImageType type) {
    switch (type) {
    case Geoimage::COLOR:
        return PNG_COLOR_TYPE_RGB;
    case Geoimage::BGRA:
        return PNG_COLOR_TYPE_RGBA;
    case Geoimage::BITONAL:
    case Geoimage::GREY:
        return PNG_COLOR_TYPE_GRAY;
    default:
        throw std::runtime_error("image type cannot be written as PNG");
    }
}

}  // namespace

Geoimage read_png(std::string const& path) {
    File f = open_file(path, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Covers a failure of either create call; libpng's destroy function accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        throw std::runtime_error("libpng unavailable");
    }
    Geoimage image;
    std::vector<png_bytep> rows;
    // With no handlers passed above, libpng's default error handler jumps here, so this must be
    // set before the first call that can fail.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw std::runtime_error("cannot read PNG " + path);
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    // These requests count only between png_read_info and png_read_update_info. Together they turn
    // 16-bit, palette and low-depth input into 8-bit samples and drop alpha, which leaves one or
    // three channels.
    png_set_strip_16(png);
    png_set_packing(png);
    png_set_palette_to_rgb(png);
    png_set_expand_gray_1_2_4_to_8(png);
    png_set_strip_alpha(png);
    png_read_update_info(png, info);
    int const w = static_cast<int>(png_get_image_width(png, info));
    int const h = static_cast<int>(png_get_image_height(png, info));
    // Asked after the update, so this is the channel count of the converted rows and not that of
    // the file.
    int const channels = png_get_channels(png, info);
    image.reset(h, w, channels >= 3 ? Geoimage::COLOR : Geoimage::GREY, 300, 300);
    // png_read_image wants one pointer per row and fills the whole image, interlaced files
    // included. The pointers lead into the image's buffer, so the image must not be reset after
    // this.
    rows.resize(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[y] = image.get_nth_line(y);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

void write_png(std::string const& path, Geoimage const& image) {
    // Comes before opening the file: an unsupported type throws here and leaves an existing file
    // as it was.
    int const colour_type = png_colour_type(image.obtain_type());
    File f = open_file(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng unavailable");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write PNG " + path);
    }
    png_init_io(png, f.get());
    // The depth is 8 for each supported type, bitonal included, because png_row widens bits to
    // bytes.
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()), static_cast<png_uint_32>(image.Height()), 8,
                 colour_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y) {
        std::vector<unsigned char> row = png_row(image, y);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

}  // namespace velmo_test

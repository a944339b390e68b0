/*
 * Reads and writes JPEG files through libjpeg, one scanline at a time between the codec and the
 * image's own rows, and picks a reader by a file's first bytes. A fatal libjpeg error goes through
 * jump_back to the setjmp of the running call, which frees the codec state and throws a
 * std::runtime_error.
 */
#include "support/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <stdexcept>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "support/OpenFile.h"
#include "support/Png.h"

namespace velmo_test {

using geometric::Geoimage;

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it
// jumps back to the setjmp of the call that failed.
struct JpegError {
    // Has to stay the first member: libjpeg hands back a pointer to this part, and jump_back casts
    // it to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jump_back(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

}  // namespace

Geoimage read_jpeg(std::string const& path) {
    File f = open_file(path, "rb");
    Geoimage image;
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jump_back;
    // setjmp gives 0 when it is set and 1 after jump_back. The file was opened before this point,
    // so the throw closes it.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error("cannot read JPEG " + path);
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f.get());
    jpeg_read_header(&info, TRUE);
    // Belongs between reading the header, which fills in num_components and a default colour
    // space, and starting the decompression, which fixes the output format.
    info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is known only after the start call. The resolution is set to 300 dpi
    // whatever density the file states.
    image.reset(static_cast<int>(info.output_height), static_cast<int>(info.output_width),
                info.output_components == 1 ? Geoimage::GREY : Geoimage::COLOR, 300, 300);
    // libjpeg advances output_scanline itself with the rows it delivers, so it serves as both loop
    // counter and row index.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.get_nth_line(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

void write_jpeg(std::string const& path, Geoimage const& image, int quality) {
    // Checked before the file is opened, so a refused type does not truncate an existing file.
    if (image.obtain_type() != Geoimage::GREY && image.obtain_type() != Geoimage::COLOR)
        throw std::runtime_error("image type cannot be written as JPEG");
    File f = open_file(path, "wb");
    jpeg_compress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jump_back;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        throw std::runtime_error("cannot write JPEG " + path);
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f.get());
    info.image_width = static_cast<JDIMENSION>(image.Width());
    info.image_height = static_cast<JDIMENSION>(image.Height());
    bool const grey = image.obtain_type() == Geoimage::GREY;
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, which is therefore set first, and they include a
    // quality, so the caller's quality has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = image.get_nth_line(static_cast<int>(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

Geoimage read_image(std::string const& path) {
    unsigned char head[8] = {};
    {
        // The inner block closes the file before a reader opens the same path again. A file
        // shorter than eight bytes is refused here.
        File f = open_file(path, "rb");
        if (std::fread(head, 1, sizeof head, f.get()) != sizeof head)
            throw std::runtime_error("cannot read " + path);
    }
    static unsigned char const png_signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (std::memcmp(head, png_signature, sizeof png_signature) == 0)
        return read_png(path);
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF)
        return read_jpeg(path);
    throw std::runtime_error("neither PNG nor JPEG: " + path);
}

}  // namespace velmo_test

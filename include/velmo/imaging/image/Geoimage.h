#ifndef VELMO_IMAGING_IMAGE_GEOIMAGE_H
#define VELMO_IMAGING_IMAGE_GEOIMAGE_H

#include <cstdint>
#include <vector>

#include "velmo/export.h"
#include "velmo/records.h"

namespace geometric {

class Geoimage;

namespace detail {
// Internal: reset (height, width, type, 300, 300) without clearing the pixels,
// for operations that write every byte of their output.
void reset_for_overwrite(Geoimage& image, int height, int width, int type);
}  // namespace detail

// A page image: owned pixels from the heap, or a caller's rows wrapped without
// copying. Bitonal rows are padded to 32-bit words, most significant bit first,
// a set bit black; all other rows are packed. Pixel accessors check no
// coordinates: access outside the image is the caller's error.
class VELMO_API Geoimage {
public:
    enum ImageType { NONE = 0, BITONAL = 1, GREY = 2, COLOR = 3, BGRA = 4 };

    Geoimage();
    // Wraps the caller's rows; the image never frees them.
    explicit Geoimage(GeoImageHeader const& header);
    Geoimage(Geoimage const& other);
    // Owned, zero-filled pixels at 300 x 300 dpi.
    Geoimage(int height, int width, ImageType type);
    // Wraps the given rows (which may be null); not owned.
    Geoimage(int height, int width, ImageType type, int x_res, int y_res, unsigned char* pixels);
    virtual ~Geoimage();

    Geoimage& operator=(GeoImageHeader const& header);
    Geoimage& operator=(Geoimage const& other);

    int Height() const { return height_; }
    int Width() const { return width_; }
    int byte_width() const { return byte_width_; }
    int X_Resolution() const { return x_resolution_; }
    int Y_Resolution() const { return y_resolution_; }
    ImageType obtain_type() const { return type_; }
    unsigned char* begin() const { return buffer_; }
    unsigned char* obtain_buffer() const { return buffer_; }
    unsigned char* end() const { return buffer_ + size_; }
    bool Empty() const { return buffer_ == nullptr; }
    std::int64_t PixelNum() const { return static_cast<std::int64_t>(width_) * height_; }
    int DimHighest() const { return width_ > height_ ? width_ : height_; }
    int band_number() const { return type_ == COLOR ? 3 : 1; }
    int computer_single_pixel_byte() const { return type_ == GREY ? 1 : (type_ == COLOR ? 3 : 0); }
    unsigned int mem_volume_in_byte() const {
        return static_cast<unsigned int>(byte_width_) * static_cast<unsigned int>(height_);
    }
    int compute_byte_width(int width) const { return stride_of(type_, width); }
    unsigned char* get_nth_line(int n) const { return buffer_ + static_cast<std::ptrdiff_t>(n) * byte_width_; }
    bool owns_buffer() const { return owns_buffer_; }
    int size() const { return size_; }

    // Bytes per row of a type: bitonal rows are padded to whole 32-bit words;
    // -1 for a negative width or a row longer than an int counts.
    static int stride_of(ImageType type, int width);
    // Buffer bytes of an image of this type and size; -1 when a dimension is
    // negative or the buffer would exceed INT_MAX bytes. Every operation that
    // takes dimensions refuses what gives -1.
    static int buffer_size_of(ImageType type, int width, int height);
    // The pixel format a header is wrapped with by construction.
    static ImageType header_type(GeoImageHeader const& header);
    // The pixel format a header is wrapped with by assignment.
    static ImageType assigned_header_type(GeoImageHeader const& header);

    unsigned char obtain_pixel(int x, int y, int channel) const;
    unsigned char* obtain_pixel_pointer(int x, int y) const;
    void set_pixel(int x, int y, unsigned int value);

    int fast_get_pixel_binary_image(int x, int y) const {
        return fast_get_pixel_binary_image(get_nth_line(y), x);
    }
    int fast_get_pixel_binary_image(unsigned char const* row, int x) const {
        return (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    void fast_set_pixel_binary_image(unsigned char* row, int x, int value) const {
        unsigned char const bit = static_cast<unsigned char>(0x80u >> (x & 7));
        if (value)
            row[x >> 3] |= bit;
        else
            row[x >> 3] &= static_cast<unsigned char>(~bit);
    }

    // Throws Geometricexception for an image that claims pixels it does not hold.
    void obtain_band_data(std::vector<unsigned char>& out, int band) const;

    // Largest and smallest byte of the whole buffer, row padding included;
    // throw for an image without pixels.
    unsigned char max() const;
    unsigned char min() const;
    void reverse_pixels();
    void set_all_pixels_to_white();
    void change_dimension_info(int width, int height);
    void color_2_gray_type();
    void shallow_copy_from(Geoimage const& src);
    void shallow_copy_to(Geoimage& dst) const;

    void reset(int height, int width, ImageType type, int x_res, int y_res);
    void new_bi_img(int height, int width);
    void new_grey_img(int height, int width);
    void new_color_img(int height, int width);
    void new_bgra_image(int height, int width);
    // For bitonal images `pixels` holds one byte per pixel, width bytes per row;
    // for the others it holds the rows as stored.
    void create_image(int height, int width, ImageType type, int x_res, int y_res,
                      unsigned char const* pixels);

    // Fills the zero pixels of a grey label image from their labelled neighbours.
    void propagate();

private:
    friend void detail::reset_for_overwrite(Geoimage& image, int height, int width, int type);

    void delete_buffer();
    void wrap_header(GeoImageHeader const& header, ImageType type);
    // Releases the present buffer and takes a new owned one.
    void adopt_buffer(unsigned char* buffer, int size);
    // Shows pixels the image does not own; an allocation of its own that they
    // point into stays until the image is released, reshaped or destroyed.
    void show_view(unsigned char* pixels, int size);
    void set_header(ImageType type, int height, int width, int x_res, int y_res);
    // Takes the other image's dimensions, stride, resolutions and type.
    void copy_header_from(Geoimage const& other);

    unsigned char* buffer_;
    int height_;
    int width_;
    int byte_width_;
    int x_resolution_;
    int y_resolution_;
    ImageType type_;
    bool owns_buffer_;
    int size_;
    // The block this image frees: the buffer it owns, or one that the pixels
    // it now only shows point into.
    unsigned char* allocation_;
    int allocation_size_;
};

// Equal when type, size and resolutions agree and every byte of every pixel
// does (the padding bits of bitonal rows are not compared). Throws
// Geometricexception when either image claims pixels it does not hold.
VELMO_API bool operator==(Geoimage const& a, Geoimage const& b);
VELMO_API bool operator!=(Geoimage const& a, Geoimage const& b);

}  // namespace geometric

#endif

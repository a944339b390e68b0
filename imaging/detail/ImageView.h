#ifndef VELMO_IMAGING_DETAIL_IMAGEVIEW_H
#define VELMO_IMAGING_DETAIL_IMAGEVIEW_H

#include <cstddef>

#include "velmo/imaging/image/Geoimage.h"

namespace geometric {
namespace detail {

// Rows of pixels as a kernel reads or writes them: the first element, the
// width and height in elements and the stride from one row to the next in
// elements. A kernel takes views instead of pointers and counts, and
// addresses pixels only through row(y).
template <class T>
struct ImageView {
    T* data;
    int width;
    int height;
    std::ptrdiff_t stride;

    T* row(int y) const { return data + static_cast<std::ptrdiff_t>(y) * stride; }

    // The same rows, only read.
    operator ImageView<T const>() const { return ImageView<T const>{data, width, height, stride}; }
};

// Rows that follow each other without padding.
template <class T>
ImageView<T> packed_view(T* data, int width, int height) {
    return ImageView<T>{data, width, height, width};
}

// An image's rows as bytes: width and stride are its bytes per row.
inline ImageView<unsigned char> byte_rows(Geoimage& image) {
    return ImageView<unsigned char>{image.obtain_buffer(), image.byte_width(), image.Height(), image.byte_width()};
}

inline ImageView<unsigned char const> byte_rows(Geoimage const& image) {
    return ImageView<unsigned char const>{image.obtain_buffer(), image.byte_width(), image.Height(),
                                          image.byte_width()};
}

}  // namespace detail
}  // namespace geometric

#endif

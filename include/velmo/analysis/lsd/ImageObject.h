#ifndef VELMO_ANALYSIS_LSD_IMAGEOBJECT_H
#define VELMO_ANALYSIS_LSD_IMAGEOBJECT_H

#include <cstddef>

#include <boost/shared_array.hpp>

#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

// A packed row-major image of the line-segment detector: element (x, y) at
// data[y * width + x]. It either owns its elements (storage) or points at a
// buffer it does not own. Copies share the storage.
template <typename T>
class ImageObject {
public:
    boost::shared_array<T> storage;
    T* data = nullptr;
    int width = 0;
    int height = 0;

    // With a buffer the object points at it without owning it; otherwise it
    // allocates width x height elements and leaves them unset.
    void initialize(int new_width, int new_height, T* buffer = nullptr) {
        if (new_width < 0 || new_height < 0)
            throw Geometricexception("Negative image size");
        if (buffer == nullptr) {
            storage.reset(new T[element_count(new_width, new_height)]);
            buffer = storage.get();
        }
        data = buffer;
        width = new_width;
        height = new_height;
    }

    std::size_t size() const { return element_count(width, height); }
    bool empty() const { return width <= 0 || height <= 0 || data == nullptr; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    T& operator()(int x, int y) const { return data[index(x, y)]; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

private:
    static std::size_t element_count(int w, int h) {
        return w <= 0 || h <= 0 ? 0 : static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    }
};

}  // namespace geometric

#endif

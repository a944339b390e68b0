#ifndef VELMO_IMAGING_DETAIL_ALIASING_H
#define VELMO_IMAGING_DETAIL_ALIASING_H

#include <cstddef>
#include <functional>
#include <vector>

#include "imaging/detail/Sizes.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {
namespace detail {

// The one aliasing rule: an output may share any of its input's bytes (the
// same image, a shallow copy, a view of some of its rows). An operation that
// writes or reshapes its output before it has read all of its input runs
// through produce_apart; one that can work in place says so and handles
// same_pixels itself.

// True when [a, a + a_bytes) and [b, b + b_bytes) share a byte.
inline bool bytes_overlap(unsigned char const* a, std::size_t a_bytes, unsigned char const* b, std::size_t b_bytes) {
    if (a == nullptr || b == nullptr || a_bytes == 0 || b_bytes == 0)
        return false;
    std::less<unsigned char const*> const before;
    return before(a, b + b_bytes) && before(b, a + a_bytes);
}

// The raw form of produce_apart: in's `bytes` bytes, or a copy of them held
// in `apart` when out's bytes overlap them.
inline unsigned char const* bytes_apart(unsigned char const* in, unsigned char const* out, std::size_t bytes,
                                        std::vector<unsigned char>& apart) {
    if (!bytes_overlap(in, bytes, out, bytes))
        return in;
    apart.assign(in, in + bytes);
    return apart.data();
}

// True when writing one image may change the other's pixels.
inline bool shares_pixels(Geoimage const& a, Geoimage const& b) {
    return &a == &b || bytes_overlap(a.begin(), to_size(a.size()), b.begin(), to_size(b.size()));
}

// True when both are the same pixels: the same image, or a shallow copy of
// it (the same buffer with the same type, size and rows).
inline bool same_pixels(Geoimage const& a, Geoimage const& b) {
    return &a == &b || (!a.Empty() && a.begin() == b.begin() && a.size() == b.size() &&
                        a.obtain_type() == b.obtain_type() && a.Width() == b.Width() && a.Height() == b.Height());
}

// produce (in, out) with an input that nothing done to out reaches: when out
// shares in's pixels, produce reads a copy of in. out is then treated exactly
// as an output apart from the input (kept, reshaped or replaced as produce
// decides), and in is not read again.
template <class Produce>
void produce_apart(Geoimage const& in, Geoimage& out, Produce produce) {
    if (!shares_pixels(in, out)) {
        produce(in, out);
        return;
    }
    Geoimage const copy(in);
    produce(copy, out);
}

}  // namespace detail
}  // namespace geometric

#endif

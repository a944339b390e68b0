#ifndef VELMO_IMAGING_PIXELOPS_GEOMORPHOLOGICALROWS_H
#define VELMO_IMAGING_PIXELOPS_GEOMORPHOLOGICALROWS_H

#include <cstdint>

#include "imaging/detail/Words.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Writes into `mask` the bits of `row` that have a black 8-neighbour among
// `up`, `row` and `down` (null rows are white; so is everything left and right
// of the row's bytes). Works on big-endian 32-bit words, so `bytes` must be a
// multiple of 4.
inline void neighbour_mask(unsigned char const* up, unsigned char const* row, unsigned char const* down, int bytes,
                           unsigned char* mask) {
    auto load = [](unsigned char const* p, int word) -> std::uint32_t {
        return p == nullptr ? 0 : detail::load_be32(p + 4 * word);
    };
    int const words = bytes / 4;
    std::uint32_t before = 0;
    std::uint32_t vertical = load(up, 0) | load(down, 0);
    std::uint32_t all = words > 0 ? vertical | load(row, 0) : 0;
    for (int i = 0; i < words; ++i) {
        std::uint32_t next_vertical = 0;
        std::uint32_t next_all = 0;
        if (i + 1 < words) {
            next_vertical = load(up, i + 1) | load(down, i + 1);
            next_all = next_vertical | load(row, i + 1);
        }
        std::uint32_t const m = vertical | (all >> 1) | (before << 31) | (all << 1) | (next_all >> 31);
        detail::store_be32(m, mask + 4 * i);
        before = all;
        vertical = next_vertical;
        all = next_all;
    }
}

// Makes `out` a white bitonal image of `in`'s size unless it already has
// that size and layout.
void shape_like(Geoimage const& in, Geoimage& out);

}  // namespace geometric

#endif

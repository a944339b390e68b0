/*
 * Smooths a grey page from top to bottom, keeping the horizontal three-pixel sums of three rows in
 * a ring, so that an interior pixel needs only its own value, three sums and one division. Sums
 * are taken before their row is overwritten, which lets dst be src. run() fills the ring, writes
 * the first row, then hands inner_rows() the cheapest division that is still exact for the weight.
 * Border pixels are computed apart, partly from values read back from dst.
 */
#include "imaging/binarization/SauvolaSmoothing.h"

#include <cstddef>
#include <cstring>

#include "imaging/detail/ConstantDivisor.h"

namespace geometric {

namespace {

// r(x) = g(x - 1) + g(x) + g(x + 1) for x = 1 ... width - 2.
void horizontal_sums(unsigned char const* g, int width, std::uint16_t* r) {
    // The two end columns of r are not written; readers must stay within 1 ... width - 2.
    for (int x = 1; x < width - 1; ++x)
        r[x] = static_cast<std::uint16_t>(g[x - 1] + g[x] + g[x + 1]);
}

// floor(n / d) as the high half of a 16 x 16-bit product, which vectorizes,
// for every n up to a bound; exact() says whether it holds there. With
// m = ceil(2^16 / d) and e = m d - 2^16 it does when bound * e < 2^16.
class ShortDivisor {
public:
    ShortDivisor(std::int64_t divisor, std::int64_t bound) {
        // A divisor of 1 would need m = 65536, which does not fit the 16-bit multiplier. Returning
        // here leaves exact_ false, so the caller has to divide another way.
        if (divisor < 2 || bound > 0xffff)
            return;
        std::int64_t const m = (0x10000 + divisor - 1) / divisor;
        // For divisor 10 and bound 2550, m = 6554 and e = 4; 2550 * 4 = 10200 is below 65536, so
        // the result is exact: 2550 * 6554 >> 16 = 255.
        exact_ = bound * (m * divisor - 0x10000) < 0x10000;
        multiplier_ = static_cast<std::uint16_t>(m);
    }

    bool exact() const { return exact_; }
    std::uint16_t operator()(std::uint16_t n) const {
        return static_cast<std::uint16_t>((static_cast<std::uint32_t>(n) * multiplier_) >> 16);
    }

private:
    std::uint16_t multiplier_ = 0;
    bool exact_ = false;
};

class Smoothing {
public:
    Smoothing(Geoimage const& src, Geoimage& dst, int weight, std::vector<std::uint16_t>& row_sums)
        : src_(src), dst_(dst), width_(src.Width()), height_(src.Height()), weight_(weight) {
        std::size_t const w = static_cast<std::size_t>(width_);
        // ring_ points into row_sums, so the pointers are taken after assign(), which may
        // reallocate, and the vector must not be resized while this object is in use.
        row_sums.assign(3 * w, 0);
        for (int k = 0; k < 3; ++k)
            ring_[k] = row_sums.data() + k * w;
    }

    void run() {
        // This has to come before first_row(): with dst = src that call overwrites row 0, whose
        // unsmoothed sums row 1 still needs. Rows 0 to 2 are read without a test.
        for (int y = 0; y < 3; ++y)
            horizontal_sums(src_.get_nth_line(y), width_, sums_of(y));
        first_row();
        // Interior sums never exceed 255 (weight + 9).
        std::int64_t const divisor = weight_ + 9;
        std::int64_t const bound = 255 * divisor;
        ShortDivisor const shortest(divisor, bound);
        // Divisors above 257 fail here, because 255 * 258 exceeds 0xffff; below that the weighted
        // sum fits in 16 bits.
        if (shortest.exact()) {
            std::uint16_t const weight = static_cast<std::uint16_t>(weight_);
            inner_rows([weight, shortest](unsigned char const* g, std::uint16_t const* a, std::uint16_t const* b,
                                          std::uint16_t const* c, int x) {
                return shortest(static_cast<std::uint16_t>(weight * g[x] + a[x] + b[x] + c[x]));
            });
        } else if (bound <= 0xffffffffll) {
            // Up to a divisor of 16843009 the largest sum, 255 times the divisor, still fits in 32
            // bits.
            detail::ConstantDivisor const fast(static_cast<std::uint32_t>(divisor), static_cast<std::uint64_t>(bound));
            std::uint32_t const weight = static_cast<std::uint32_t>(weight_);
            inner_rows([weight, fast](unsigned char const* g, std::uint16_t const* a, std::uint16_t const* b,
                                      std::uint16_t const* c, int x) {
                return fast(weight * g[x] + a[x] + b[x] + c[x]);
            });
        } else {
            // The sum may exceed 32 bits here, so it is formed and divided in 64 bits.
            std::int64_t const weight = weight_;
            inner_rows([weight, divisor](unsigned char const* g, std::uint16_t const* a, std::uint16_t const* b,
                                         std::uint16_t const* c, int x) {
                return (weight * g[x] + a[x] + b[x] + c[x]) / divisor;
            });
        }
        // In place the last row already holds its values, and memcpy must not be given overlapping
        // ranges.
        if (src_.begin() != dst_.begin())
            std::memcpy(dst_.get_nth_line(height_ - 1), src_.get_nth_line(height_ - 1),
                        static_cast<std::size_t>(width_));
    }

private:
    // Three consecutive rows occupy three different slots; the sums of row y + 1 replace those of
    // row y - 2, which no later row reads.
    std::uint16_t* sums_of(int row) { return ring_[row % 3]; }

    void first_row() {
        unsigned char const* g0 = src_.get_nth_line(0);
        unsigned char const* g1 = src_.get_nth_line(1);
        unsigned char* out = dst_.get_nth_line(0);
        int const last = width_ - 1;
        out[0] = static_cast<unsigned char>((3 * g0[0] + g0[1] + g1[0] + g1[1]) / 6);
        std::uint16_t const* r0 = sums_of(0);
        std::uint16_t const* r1 = sums_of(1);
        // r0 already contains g0[x] once, so the centre counts five times and its five neighbours
        // once each, which gives the divisor 10.
        for (int x = 1; x < last; ++x)
            out[x] = static_cast<unsigned char>((4 * g0[x] + r0[x] + r1[x]) / 10);
        // Its left neighbour is already smoothed.
        out[last] = static_cast<unsigned char>((3 * g0[last] + out[last - 1] + g1[last - 1] + g1[last]) / 6);
    }

    // Interior pixels read only the unsmoothed sums and their own unsmoothed
    // value, so with dst = src each is read before it is written.
    template <class Smooth>
    void inner_rows(Smooth const& smooth) {
        int const last = width_ - 1;
        for (int y = 1; y < height_ - 1; ++y) {
            // Row y + 1 is still unsmoothed when its sums are taken.
            if (y >= 2)
                horizontal_sums(src_.get_nth_line(y + 1), width_, sums_of(y + 1));
            unsigned char const* up = dst_.get_nth_line(y - 1);
            unsigned char const* g = src_.get_nth_line(y);
            unsigned char const* down = src_.get_nth_line(y + 1);
            unsigned char* out = dst_.get_nth_line(y);
            std::uint16_t const* above = sums_of(y - 1);
            std::uint16_t const* here = sums_of(y);
            std::uint16_t const* below = sums_of(y + 1);
            // Computed before the loop because in place the loop overwrites g[1], which is needed
            // unsmoothed here.
            unsigned char const first =
                static_cast<unsigned char>((5 * g[0] + up[0] + up[1] + g[1] + down[0] + down[1]) / 10);
            for (int x = 1; x < last; ++x)
                out[x] = static_cast<unsigned char>(smooth(g, above, here, below, x));
            out[0] = first;
            // Has to follow the loop, since it takes the smoothed left neighbour from out.
            out[last] = static_cast<unsigned char>(
                (5 * g[last] + up[last - 1] + up[last] + out[last - 1] + down[last - 1] + down[last]) / 10);
        }
    }

    Geoimage const& src_;
    Geoimage& dst_;
    int width_;
    int height_;
    std::int64_t weight_;
    std::uint16_t* ring_[3];
};

}  // namespace

void smooth_grey_page(Geoimage const& src, Geoimage& dst, int weight, std::vector<std::uint16_t>& row_sums) {
    Smoothing(src, dst, weight, row_sums).run();
}

}  // namespace geometric

#include "imaging/pixelops/RowDilation.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "imaging/detail/BitRows.h"
#include "imaging/detail/Words.h"

namespace geometric {
namespace detail {

namespace {

// The window's columns as words, column x0 + c in bit 63 - c % 64 of word c / 64.

void or_be(unsigned char* p, int bytes, std::uint64_t word) {
    if (bytes == 8) {
        store_be64(load_be64(p) | word, p);
        return;
    }
    for (int k = 0; k < bytes; ++k)
        p[k] = static_cast<unsigned char>(p[k] | (word >> (56 - 8 * k)));
}

// Zero past the window; byte by byte when the window starts on a byte.
void load_window(unsigned char const* row, int x0, int n, std::uint64_t* words, std::size_t count) {
    std::fill(words, words + count, 0);
    if (x0 % 8 == 0) {
        unsigned char const* first = row + x0 / 8;
        int const bytes = (n + 7) / 8;
        for (std::size_t i = 0; i < count; ++i)
            words[i] = load_be64_prefix(first + 8 * i, bytes - static_cast<int>(8 * i));
        if (n % 64 != 0)
            words[count - 1] &= ~std::uint64_t{0} << (64 - n % 64);
        return;
    }
    for (int c = 0; c < n; ++c)
        if (bit_is_set(row, x0 + c))
            words[c / 64] |= std::uint64_t{1} << (63 - c % 64);
}

void store_window(unsigned char* row, int x0, int n, std::uint64_t const* words, std::size_t count) {
    if (x0 % 8 == 0) {
        // The last byte may hold columns past the window: they are clear in
        // its word only up to the window's end, so mask them here.
        unsigned char* first = row + x0 / 8;
        int const bytes = (n + 7) / 8;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint64_t word = words[i];
            if (i + 1 == count && n % 64 != 0)
                word &= ~std::uint64_t{0} << (64 - n % 64);
            or_be(first + 8 * i, std::min(8, bytes - static_cast<int>(8 * i)), word);
        }
        return;
    }
    for (int c = 0; c < n; ++c)
        if ((words[c / 64] >> (63 - c % 64)) & 1u) {
            int const x = x0 + c;
            row[x / 8] = static_cast<unsigned char>(row[x / 8] | (0x80u >> (x % 8)));
        }
}

// to = from | from shifted by d columns towards either end (d < 64 * count).
void spread(std::uint64_t const* from, std::uint64_t* to, std::size_t count, long long d) {
    if (d < 64) {
        int const r = static_cast<int>(d);
        for (std::size_t i = 0; i < count; ++i) {
            std::uint64_t const before = i > 0 ? from[i - 1] : 0;
            std::uint64_t const after = i + 1 < count ? from[i + 1] : 0;
            to[i] = from[i] | (from[i] >> r) | (before << (64 - r)) | (from[i] << r) | (after >> (64 - r));
        }
        return;
    }
    std::size_t const q = static_cast<std::size_t>(d / 64);
    int const r = static_cast<int>(d % 64);
    auto word = [&](std::size_t i) { return i < count ? from[i] : 0; };  // i wraps below 0
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t right = word(i - q) >> r;
        std::uint64_t left = word(i + q) << r;
        if (r != 0) {
            right |= word(i - q - 1) << (64 - r);
            left |= word(i + q + 1) >> (64 - r);
        }
        to[i] = from[i] | right | left;
    }
}

}  // namespace

void dilate_bit_row(unsigned char* row, int x0, int x1, int L, std::vector<std::uint64_t>& words) {
    int const n = x1 - x0;
    if (n <= 0 || L <= 0)
        return;
    std::size_t const count = static_cast<std::size_t>(n + 63) / 64;
    words.resize(2 * count);
    std::uint64_t* from = words.data();
    std::uint64_t* to = from + count;
    load_window(row, x0, n, from, count);
    // Each step spreads by at most one more than the radius covered so far,
    // so the covered radius grows without gaps: 1, 3, 7, ... up to L.
    long long const radius = std::min<long long>(L, n);
    for (long long covered = 0; covered < radius;) {
        long long const d = std::min(covered + 1, radius - covered);
        spread(from, to, count, d);
        std::swap(from, to);
        covered += d;
    }
    store_window(row, x0, n, from, count);
}

}  // namespace detail
}  // namespace geometric

#include "velmo/imaging/components/RunsInLine.h"

#include <cstdint>

#include "imaging/detail/Intrinsics.h"
#include "imaging/detail/Words.h"

namespace geometric {

namespace {

// Up to 64 bits of a packed row from bit position `bit` on, the first of them
// in the most significant place; bits past `count` are zero. Reads only the
// bytes that hold the requested bits.
std::uint64_t load_bits(unsigned char const* row, long long bit, int count) {
    unsigned char const* p = row + bit / 8;
    int const skip = static_cast<int>(bit % 8);
    int const bytes = (skip + count + 7) / 8;
    std::uint64_t word = detail::load_be64_prefix(p, bytes) << skip;
    if (bytes > 8)
        word |= std::uint64_t{p[8]} >> (8 - skip);
    return count < 64 ? word & ~(~std::uint64_t{0} >> count) : word;
}

}  // namespace

RunsInLine::RunsInLine() { runs_.reserve(10); }

// Works 64 pixels at a time: the set bits of (word XOR word shifted right by
// one, carrying the previous word's last pixel) are where runs start and end.
void RunsInLine::formulate_runs(unsigned char const* row, int start, int length) {
    runs_.clear();
    int open = -1;
    std::uint64_t previous_last = 0;
    for (int base = 0; base < length; base += 64) {
        int const count = length - base < 64 ? length - base : 64;
        std::uint64_t const word = load_bits(row, static_cast<long long>(start) + base, count);
        std::uint64_t changes = word ^ ((word >> 1) | (previous_last << 63));
        previous_last = word & 1;
        while (changes != 0) {
            int const at = base + detail::count_leading_zeros(changes);
            changes &= ~(std::uint64_t{1} << (63 - (at - base)));
            if (open < 0) {
                open = at;
            } else {
                runs_.emplace_back(open, at - 1);
                open = -1;
            }
        }
    }
    if (open >= 0)
        runs_.emplace_back(open, length - 1);
}

void RunsInLine::formulate_gray_runs(unsigned char const* row, int start, int length) {
    runs_.clear();
    unsigned char const* window = row + start;
    int open = -1;
    for (int i = 0; i < length; ++i) {
        if (window[i] != 0) {
            if (open < 0)
                open = i;
        } else if (open >= 0) {
            runs_.emplace_back(open, i - 1);
            open = -1;
        }
    }
    if (open >= 0)
        runs_.emplace_back(open, length - 1);
}

}  // namespace geometric

#ifndef VELMO_IMAGING_DETAIL_BITROWS_H
#define VELMO_IMAGING_DETAIL_BITROWS_H

#include <cstddef>
#include <cstring>

#include "imaging/detail/InstructionSets.h"

namespace geometric {
namespace detail {

// Packed bitonal rows: column c is bit 7 - c % 8 of byte c / 8, a set bit black.

inline bool bit_is_set(unsigned char const* row, int x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

// Sets or clears columns first ... last (inclusive). Short spans are masked
// byte by byte; the whole bytes of long ones are filled at once.
inline void set_bit_span(unsigned char* row, int first, int last, bool set) {
    if (first > last)
        return;
    int first_byte = first / 8;
    int const last_byte = last / 8;
    unsigned char const head = static_cast<unsigned char>(0xFFu >> (first % 8));
    unsigned char const tail = static_cast<unsigned char>(0xFFu << (7 - last % 8));
    auto apply = [&](int byte, unsigned char mask) {
        row[byte] = set ? (row[byte] | mask) : (row[byte] & ~mask);
    };
    if (last_byte - first_byte > 16) {
        apply(first_byte, head);
        std::memset(row + first_byte + 1, set ? 0xFF : 0x00, static_cast<std::size_t>(last_byte - first_byte - 1));
        apply(last_byte, tail);
        return;
    }
    unsigned char mask = head;
    for (; first_byte < last_byte; ++first_byte, mask = 0xFF)
        apply(first_byte, mask);
    apply(last_byte, mask & tail);
}

// A row of byte pixels as a bitonal row: column i (i < count) is set where
// bytes[i] >= t (1 ... 255) and cleared elsewhere; the bits of the last byte
// past count keep their value. The plain form takes eight columns at a time,
// SSE2 sixteen and AVX2 thirty-two.
void pack_bits_at_least(InstructionSet set, unsigned char const* bytes, int count, unsigned char* bits, unsigned t);

// The same in the widest instruction set this processor runs.
inline void pack_bits_at_least(unsigned char const* bytes, int count, unsigned char* bits, unsigned t) {
    pack_bits_at_least(best_instruction_set(), bytes, count, bits, t);
}

}  // namespace detail
}  // namespace geometric

#endif

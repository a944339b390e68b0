#ifndef VELMO_IMAGING_COMPONENTS_BITSPAN_H
#define VELMO_IMAGING_COMPONENTS_BITSPAN_H

#include <cstring>

namespace geometric {

// Sets or clears columns first ... last (inclusive) of a packed bitonal row,
// most significant bit first, touching whole bytes where it can.
inline void set_bit_span(unsigned char* row, int first, int last, bool set) {
    if (first > last)
        return;
    int const first_byte = first / 8;
    int const last_byte = last / 8;
    unsigned char const head = static_cast<unsigned char>(0xFFu >> (first % 8));
    unsigned char const tail = static_cast<unsigned char>(0xFFu << (7 - last % 8));
    if (first_byte == last_byte) {
        unsigned char const mask = head & tail;
        row[first_byte] = set ? (row[first_byte] | mask) : (row[first_byte] & ~mask);
        return;
    }
    row[first_byte] = set ? (row[first_byte] | head) : (row[first_byte] & ~head);
    std::memset(row + first_byte + 1, set ? 0xFF : 0x00, static_cast<std::size_t>(last_byte - first_byte - 1));
    row[last_byte] = set ? (row[last_byte] | tail) : (row[last_byte] & ~tail);
}

}  // namespace geometric

#endif

#ifndef VELMO_IMAGING_COMPONENTS_BITSPAN_H
#define VELMO_IMAGING_COMPONENTS_BITSPAN_H

#include <cstring>

namespace geometric {

// Sets or clears columns first ... last (inclusive) of a packed bitonal row,
// most significant bit first. Short spans are masked byte by byte; the whole
// bytes of long ones are filled at once.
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

}  // namespace geometric

#endif

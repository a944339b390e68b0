#include "velmo/imaging/components/RunsInLine.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace geometric {

namespace {

using ByteTable = std::array<signed char, 256>;

// Position of the first set (or clear) bit counted from the most significant
// bit; -1 when the byte has none.
constexpr ByteTable make_first_bit_table(bool set) {
    ByteTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = -1;
        for (int bit = 0; bit < 8; ++bit) {
            bool const is_set = (byte >> (7 - bit)) & 1;
            if (is_set == set) {
                table[byte] = static_cast<signed char>(bit);
                break;
            }
        }
    }
    return table;
}

constexpr ByteTable first_set_bit = make_first_bit_table(true);
constexpr ByteTable first_clear_bit = make_first_bit_table(false);
// Keeps the bits from an offset on; forces the bits before an offset to 1.
constexpr unsigned char bits_from[8] = {255, 127, 63, 31, 15, 7, 3, 1};
constexpr unsigned char ones_before[9] = {0, 128, 192, 224, 240, 248, 252, 254, 255};

std::uint32_t load_word(unsigned char const* p) {
    std::uint32_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Walks a packed row bit by bit position without testing single bits: `pos`
// is the window position of bit `offset` of the byte under `byte`.
class BitCursor {
public:
    BitCursor(unsigned char const* row, int start)
        : byte_(row + start / 8), offset_(start % 8), pos_(0) {}

    int pos() const { return pos_; }

    // Moves to the next set bit; false when none lies before `length`.
    bool seek_set(int length) {
        int bit = first_set_bit[*byte_ & bits_from[offset_]];
        while (bit < 0) {
            next_byte();
            if (pos_ >= length)
                return false;
            while (length - pos_ >= 32 && load_word(byte_) == 0) {
                byte_ += 4;
                pos_ += 32;
            }
            bit = first_set_bit[*byte_];
        }
        move_to(bit);
        return pos_ < length;
    }

    // Moves to the next clear bit, or to `length` when the run reaches it.
    void seek_clear(int length) {
        int bit = first_clear_bit[*byte_ | ones_before[offset_]];
        while (bit < 0) {
            next_byte();
            if (pos_ >= length) {
                pos_ = length;
                return;
            }
            bit = first_clear_bit[*byte_];
        }
        move_to(bit);
        if (pos_ > length)
            pos_ = length;
    }

private:
    void next_byte() {
        pos_ += 8 - offset_;
        offset_ = 0;
        ++byte_;
    }
    void move_to(int bit) {
        pos_ += bit - offset_;
        offset_ = bit;
    }

    unsigned char const* byte_;
    int offset_;
    int pos_;
};

}  // namespace

RunsInLine::RunsInLine() { runs_.reserve(10); }

void RunsInLine::formulate_runs(unsigned char const* row, int start, int length) {
    runs_.clear();
    if (length <= 0)
        return;
    BitCursor cursor(row, start);
    while (cursor.seek_set(length)) {
        int const first = cursor.pos();
        cursor.seek_clear(length);
        runs_.emplace_back(first, cursor.pos() - 1);
        if (cursor.pos() >= length)
            return;
    }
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

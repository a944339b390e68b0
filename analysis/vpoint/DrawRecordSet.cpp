/*
 * Remembers fixed-length index lists and reports whether a list is new. An insert hashes the list,
 * walks the slots from there until it meets an equal record or a free slot, and appends to the
 * flat array only in the second case.
 */
#include "analysis/vpoint/DrawRecordSet.h"

#include <algorithm>

namespace geometric {

DrawRecordSet::DrawRecordSet(std::size_t record_length) : length_(record_length), count_(0), slots_(64, 0) {}

std::size_t DrawRecordSet::hash_of(unsigned int const* record) const {
    std::size_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < length_; ++i) {
        h ^= record[i];
        h *= 1099511628211ull;
    }
    // Slots are picked by the low bits alone, so the high bits are folded into them.
    return h ^ (h >> 29);
}

bool DrawRecordSet::equals(std::size_t stored, unsigned int const* record) const {
    return std::equal(record, record + length_, records_.begin() + static_cast<std::ptrdiff_t>(stored * length_));
}

bool DrawRecordSet::insert(std::vector<unsigned int> const& record) {
    // The mask replaces a modulo and needs a power-of-two slot count, which 64 and doubling
    // preserve.
    std::size_t const mask = slots_.size() - 1;
    std::size_t slot = hash_of(record.data()) & mask;
    while (slots_[slot] != 0) {
        if (equals(slots_[slot] - 1, record.data()))
            return false;
        slot = (slot + 1) & mask;
    }
    records_.insert(records_.end(), record.begin(), record.begin() + static_cast<std::ptrdiff_t>(length_));
    slots_[slot] = ++count_;
    // Growing at half full, first from 64 to 128 at the 32nd record, guarantees the free slot that
    // ends each probe.
    if (2 * count_ >= slots_.size())
        grow();
    return true;
}

void DrawRecordSet::grow() {
    std::vector<std::size_t> slots(2 * slots_.size(), 0);
    std::size_t const mask = slots.size() - 1;
    for (std::size_t number = 0; number < count_; ++number) {
        std::size_t slot = hash_of(records_.data() + number * length_) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = number + 1;
    }
    slots_.swap(slots);
}

}  // namespace geometric

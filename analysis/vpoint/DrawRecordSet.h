#ifndef VELMO_ANALYSIS_VPOINT_DRAWRECORDSET_H
#define VELMO_ANALYSIS_VPOINT_DRAWRECORDSET_H

#include <cstddef>
#include <vector>

namespace geometric {

// The draws RANSAC has tried, each an ascending list of a fixed number of
// indices, so that a repeated draw is not estimated again. Records are kept in
// one flat array with an open-addressing index, so a try allocates nothing
// beyond the occasional doubling.
class DrawRecordSet {
public:
    explicit DrawRecordSet(std::size_t record_length);

    // True when the record was new (it is kept); false when seen before.
    bool insert(std::vector<unsigned int> const& record);

private:
    std::size_t hash_of(unsigned int const* record) const;
    bool equals(std::size_t stored, unsigned int const* record) const;
    void grow();

    std::size_t length_;
    std::size_t count_;
    std::vector<unsigned int> records_;
    // 0 marks a free slot, otherwise the record's number plus one.
    std::vector<std::size_t> slots_;
};

}  // namespace geometric

#endif

#ifndef VELMO_IMAGING_COMPONENTS_BINARYRUN_H
#define VELMO_IMAGING_COMPONENTS_BINARYRUN_H

namespace geometric {

// A maximal stretch of foreground pixels in one row: columns first ... last,
// both inclusive.
class BinaryRun {
public:
    BinaryRun(int first_column, int last_column) : first(first_column), last(last_column) {}

    int begin() const { return first; }
    // One past the last column.
    int end() const { return last + 1; }
    int size() const { return last - first + 1; }

    int first;
    int last;
};

}  // namespace geometric

#endif

#ifndef VELMO_IMAGING_GEOMETRY_TRUNCATINGSUM_H
#define VELMO_IMAGING_GEOMETRY_TRUNCATINGSUM_H

namespace geometric {

// A sum kept in an int that is truncated toward zero after every addition, the
// addition done in R (float or double). When a step leaves the int range (an
// empty or broken line gives infinite or NaN distances) the sum stops there and
// reports that step's value instead of converting it.
template <class R>
class TruncatingSum {
public:
    void add(R value) {
        if (out_of_range_)
            return;
        R const sum = static_cast<R>(total_) + value;
        if (sum >= static_cast<R>(-2147483648.0) && sum < static_cast<R>(2147483648.0)) {
            total_ = static_cast<int>(sum);
            return;
        }
        out_of_range_ = true;
        last_ = sum;
    }

    R value() const { return out_of_range_ ? last_ : static_cast<R>(total_); }

private:
    int total_ = 0;
    bool out_of_range_ = false;
    R last_ = 0;
};

}  // namespace geometric

#endif

/*
 * Turns a walk over pooled pieces into one over components by stepping past pieces that have a
 * previous one.
 */
#ifndef VELMO_IMAGING_COMPONENTS_BINARYCONNECTEDCOMPONENTITERATOR_H
#define VELMO_IMAGING_COMPONENTS_BINARYCONNECTEDCOMPONENTITERATOR_H

#include "velmo/imaging/components/BinaryConnectedComponent.h"
#include "velmo/imaging/components/NoDeletePoolAllocator.h"

namespace geometric {

// Visits the roots of a component pool, one per component, in pool order.
class BinaryConnectedComponentIterator : public NoDeletePoolAllocatorIterator<BinaryConnectedComponent> {
public:
    using PoolIterator = NoDeletePoolAllocatorIterator<BinaryConnectedComponent>;

    // Nothing is skipped here: a start on a non-root piece is visited too.
    explicit BinaryConnectedComponentIterator(PoolIterator const& at) : PoolIterator(at) {}

    BinaryConnectedComponentIterator& operator++() {
        // The end test must precede the dereference, since no piece stands there.
        do
            PoolIterator::operator++();
        while (!is_end() && !(**this).is_top_level());
        return *this;
    }
};

}  // namespace geometric

#endif

#ifndef VELMO_IMAGING_COMPONENTS_NODELETEPOOLALLOCATOR_H
#define VELMO_IMAGING_COMPONENTS_NODELETEPOOLALLOCATOR_H

#include <cstddef>
#include <list>
#include <utility>
#include <vector>

namespace geometric {

// Steps through a pool's elements block by block in creation order; empty
// blocks (the first block of an empty pool) are passed over.
template <class T>
class NoDeletePoolAllocatorIterator {
public:
    using Node = typename std::list<std::vector<T>>::iterator;

    NoDeletePoolAllocatorIterator(Node node, Node list_end) : node_(node), list_end_(list_end) {
        enter_block();
    }

    bool is_end() const { return node_ == list_end_; }
    T& operator*() const { return *current_; }
    T* operator->() const { return current_; }

    NoDeletePoolAllocatorIterator& operator++() {
        if (++current_ == block_end_) {
            ++node_;
            enter_block();
        }
        return *this;
    }

    bool operator==(NoDeletePoolAllocatorIterator const& other) const {
        if (is_end() || other.is_end())
            return is_end() == other.is_end();
        return current_ == other.current_;
    }
    bool operator!=(NoDeletePoolAllocatorIterator const& other) const { return !(*this == other); }

private:
    void enter_block() {
        while (!is_end() && node_->empty())
            ++node_;
        if (is_end()) {
            current_ = block_end_ = nullptr;
            return;
        }
        current_ = node_->data();
        block_end_ = current_ + node_->size();
    }

    T* current_ = nullptr;
    T* block_end_ = nullptr;
    Node node_;
    Node list_end_;
};

// A pool whose elements never move: blocks of fixed capacity (10, then twice
// the previous block) are appended, never reallocated, and released together.
template <class T>
class NoDeletePoolAllocator {
public:
    using Block = std::vector<T>;
    using iterator = NoDeletePoolAllocatorIterator<T>;

    NoDeletePoolAllocator() { clear(); }
    NoDeletePoolAllocator(NoDeletePoolAllocator const& other) { copy_blocks(other); }
    NoDeletePoolAllocator& operator=(NoDeletePoolAllocator const& other) {
        if (this != &other) {
            blocks_.clear();
            copy_blocks(other);
        }
        return *this;
    }

    // Exchanges the blocks; no element moves.
    void swap(NoDeletePoolAllocator& other) { blocks_.swap(other.blocks_); }

    // Releases every element and starts again with one empty block.
    void clear() {
        blocks_.clear();
        append_block(first_capacity);
    }

    template <class... Args>
    T* create(Args&&... args) {
        Block* last = &blocks_.back();
        if (last->size() == last->capacity())
            last = &append_block(2 * last->size());
        last->emplace_back(std::forward<Args>(args)...);
        return &last->back();
    }

    bool first_block_empty() const { return blocks_.front().empty(); }
    iterator begin() { return iterator(blocks_.begin(), blocks_.end()); }
    iterator end() { return iterator(blocks_.end(), blocks_.end()); }
    std::list<Block> const& blocks() const { return blocks_; }

    // The element of this pool at the place `p` has in `source`, a pool with
    // the same block layout; null stays null.
    T* counterpart(NoDeletePoolAllocator const& source, T const* p) {
        if (p == nullptr)
            return nullptr;
        auto mine = blocks_.begin();
        for (Block const& block : source.blocks_) {
            if (!block.empty() && p >= block.data() && p < block.data() + block.size())
                return mine->data() + (p - block.data());
            ++mine;
        }
        return nullptr;
    }

    static constexpr std::size_t first_capacity = 10;

private:
    Block& append_block(std::size_t capacity) {
        blocks_.emplace_back();
        blocks_.back().reserve(capacity);
        return blocks_.back();
    }

    void copy_blocks(NoDeletePoolAllocator const& other) {
        for (Block const& block : other.blocks_)
            append_block(block.capacity()).assign(block.begin(), block.end());
    }

    std::list<Block> blocks_;
};

}  // namespace geometric

#endif

#ifndef VELMO_FUZZ_SUPPORT_FUZZINPUT_H
#define VELMO_FUZZ_SUPPORT_FUZZINPUT_H

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace velmo_fuzz {

// A failed expectation of a caller: the fuzzer reports it as a crash.
#define VELMO_FUZZ_CHECK(condition)                                                          \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: expectation failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

// Reads the fuzzer's bytes as the choices of a caller; past the end every
// choice is 0.
class FuzzInput {
public:
    FuzzInput(std::uint8_t const* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }
    bool flag() { return (byte() & 1) != 0; }

    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i)
            w = (w << 8) | byte();
        return w;
    }

    // lo .. hi, both included.
    int in_range(int lo, int hi) {
        std::uint32_t const span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo) + 1u;
        std::uint32_t const value = span == 0 ? word() : word() % span;
        return static_cast<int>(static_cast<std::int64_t>(lo) + value);
    }

    // Mostly small sizes, sometimes the values at the edges of the int range
    // that size arithmetic gets wrong.
    int hostile_int(int small_limit) {
        static int const edges[] = {0,          -1,          1,          2,           3,
                                    INT_MAX,    INT_MIN,     INT_MAX - 1, INT_MAX / 2, INT_MAX / 2 + 1,
                                    INT_MAX / 3 + 1, INT_MAX / 4 + 1, 46340, 46341, 65536,
                                    1 << 30,    -31,         -32,        1000001,     2000000000};
        std::uint8_t const pick = byte();
        if (pick < 200)
            return in_range(0, small_limit);
        return edges[pick % (sizeof(edges) / sizeof(edges[0]))];
    }

    std::vector<std::uint8_t> bytes(std::size_t n) {
        std::vector<std::uint8_t> out(n);
        for (std::uint8_t& b : out)
            b = byte();
        return out;
    }

    std::size_t remaining() const { return position_ < size_ ? size_ - position_ : 0; }

private:
    std::uint8_t const* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// A caller's buffer with guard bytes on both sides that nothing may write.
class GuardedBuffer {
public:
    static constexpr std::size_t kGuard = 64;
    static constexpr std::uint8_t kGuardByte = 0xA5;

    GuardedBuffer() : GuardedBuffer(0) {}
    explicit GuardedBuffer(std::size_t size) : size_(size), storage_(size + 2 * kGuard, kGuardByte) {}

    std::uint8_t* data() { return storage_.data() + kGuard; }
    std::uint8_t const* data() const { return storage_.data() + kGuard; }
    std::size_t size() const { return size_; }
    std::vector<std::uint8_t> contents() const { return std::vector<std::uint8_t>(data(), data() + size_); }

    void fill(FuzzInput& in) {
        for (std::size_t i = 0; i < size_; ++i)
            data()[i] = in.byte();
    }

    bool guards_intact() const {
        for (std::size_t i = 0; i < kGuard; ++i)
            if (storage_[i] != kGuardByte || storage_[kGuard + size_ + i] != kGuardByte)
                return false;
        return true;
    }

private:
    std::size_t size_;
    std::vector<std::uint8_t> storage_;
};

// What a call left behind, compared between two identical calls.
class Outcome {
public:
    void add(std::int64_t value) {
        for (int i = 0; i < 8; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }
    void add(std::uint8_t const* data, std::size_t size) {
        add(static_cast<std::int64_t>(size));
        if (size > 0)
            bytes_.insert(bytes_.end(), data, data + size);
    }
    void add(std::string const& text) { add(reinterpret_cast<std::uint8_t const*>(text.data()), text.size()); }
    bool operator==(Outcome const& other) const { return bytes_ == other.bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Runs the same call twice on the same bytes: each run checks what a caller
// relies on, and both must leave the same outcome.
template <typename Run>
int run_twice(std::uint8_t const* data, std::size_t size, Run run) {
    Outcome const first = run(data, size);
    Outcome const second = run(data, size);
    VELMO_FUZZ_CHECK(first == second);
    return 0;
}

}  // namespace velmo_fuzz

// The entry point of a target whose run takes the bytes and gives an Outcome.
#define VELMO_FUZZ_TARGET(run)                                                      \
    extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) { \
        return velmo_fuzz::run_twice(data, size, run);                               \
    }

#endif

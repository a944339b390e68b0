#include "velmo/imaging/binarization/OtsuBinarization.h"

#include <array>
#include <cstdint>

#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

using Histogram = std::array<std::uint32_t, 256>;

// Four interleaved partial histograms keep successive increments of one
// level from waiting on each other.
Histogram grey_histogram(unsigned char const* pixels, std::size_t count) {
    std::array<Histogram, 4> part{};
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        ++part[0][pixels[i]];
        ++part[1][pixels[i + 1]];
        ++part[2][pixels[i + 2]];
        ++part[3][pixels[i + 3]];
    }
    for (; i < count; ++i)
        ++part[0][pixels[i]];
    Histogram hist{};
    for (int level = 0; level < 256; ++level)
        hist[level] = part[0][level] + part[1][level] + part[2][level] + part[3][level];
    return hist;
}

std::size_t pixel_count(Geoimage const& image) {
    return static_cast<std::size_t>(image.Height()) * static_cast<std::size_t>(image.Width());
}

// Byte of up to eight columns: bit 7 for the first, set where the grey
// level is above the threshold.
unsigned char threshold_bits(unsigned char const* grey, int columns, unsigned threshold) {
    unsigned bits = 0;
    for (int b = 0; b < 8; ++b)
        bits = (bits << 1) | (b < columns && grey[b] > threshold ? 1u : 0u);
    return static_cast<unsigned char>(bits);
}

// The same for eight whole columns, all compared at once in a 64-bit word
// (column k in byte k).
class WordThreshold {
public:
    // The threshold must be below 255.
    explicit WordThreshold(unsigned threshold) : bound_((threshold + 1) * kLow) {}

    unsigned char operator()(unsigned char const* grey) const {
        std::uint64_t word = 0;
        for (int k = 7; k >= 0; --k)
            word = (word << 8) | grey[k];
        // High bit of each byte: grey >= threshold + 1, from the low seven
        // bits (no borrow leaves a byte) and the high bits.
        std::uint64_t const low = (word | kHigh) - (bound_ & ~kHigh);
        std::uint64_t const above = ((word & ~bound_) | (~(word ^ bound_) & low)) & kHigh;
        // Gathers the eight flags into the top byte, column 0 at its bit 7.
        return static_cast<unsigned char>(((above >> 7) * 0x8040201008040201ull) >> 56);
    }

private:
    static constexpr std::uint64_t kLow = 0x0101010101010101ull;
    static constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    std::uint64_t bound_;
};

// Sets the bits of columns 1 ... width - 2 of a zeroed row; columns 0 and
// width - 1 stay clear. The threshold is below 255, as splitting off no
// bright class never gives the largest variance.
void threshold_row(unsigned char const* grey, int width, unsigned threshold, unsigned char* row) {
    WordThreshold const whole_byte(threshold);
    int const end = width - 1;
    int x = 0;
    for (; x + 8 <= end; x += 8)
        row[x / 8] = whole_byte(grey + x);
    if (x < end)
        row[x / 8] = threshold_bits(grey + x, end - x, threshold);
    row[0] &= 0x7f;
}

}  // namespace

OtsuBinarization::OtsuBinarization(Geoimage const* input, Geoimage* output) : Binarization(input, output) {}

unsigned char OtsuBinarization::calculate_otsu_threshold(unsigned char const* pixels, std::size_t count) {
    Histogram const hist = grey_histogram(pixels, count);
    double n = 0.0;
    double sum = 0.0;
    for (int level = 0; level < 256; ++level) {
        n += hist[level];
        sum += static_cast<double>(level) * hist[level];
    }
    double const mean = n > 0.0 ? sum / n : 0.0;

    double best = 0.0;
    int threshold = 0;
    double w0 = 0.0;
    double s0 = 0.0;
    for (int t = 0; t < 256; ++t) {
        w0 += hist[t];
        s0 += static_cast<double>(t) * hist[t];
        double const w1 = n - w0;
        double const m0 = w0 > 0.0 ? s0 / w0 : 0.0;
        double const m1 = w1 > 0.0 ? (sum - s0) / w1 : 0.0;
        double const between = (m0 - mean) * (m0 - mean) * w0 + (m1 - mean) * (m1 - mean) * w1;
        if (between > best) {
            best = between;
            threshold = t;
        }
    }
    return static_cast<unsigned char>(threshold);
}

void OtsuBinarization::obtain_threshold(Geoimage const& image, unsigned char& threshold) {
    std::size_t const count = pixel_count(image);
    if (count > 0 && (image.Empty() || static_cast<std::size_t>(image.size()) < count))
        throw Geometricexception("the image holds fewer than height x width bytes");
    threshold = calculate_otsu_threshold(image.begin(), count);
}

bool OtsuBinarization::run_binarization_imp(Geoimage* grey) {
    int const height = input_image->Height();
    int const width = input_image->Width();
    if (grey == nullptr || grey->Height() != height || grey->Width() != width)
        throw Geometricexception("the grey image does not match the input image");
    unsigned char threshold = 0;
    obtain_threshold(*grey, threshold);
    // The first and last rows and columns stay white, as do pages of fewer
    // than three rows or columns (whose rows may hold no byte at all).
    for (int y = 1; y < height - 1 && width > 2; ++y)
        threshold_row(grey->get_nth_line(y), width, threshold, output_image->get_nth_line(y));
    if (reverse_flag)
        output_image->reverse_pixels();
    return true;
}

}  // namespace geometric

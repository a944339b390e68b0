#include "velmo/imaging/binarization/OtsuBinarization.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "imaging/detail/BitRows.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/Sizes.h"

namespace geometric {

namespace {

using Histogram = std::array<std::uint32_t, 256>;

// Eight partial histograms keep successive increments of one level from
// waiting on each other: four for the first half of the pixels and four for
// the second, counted side by side.
Histogram grey_histogram(unsigned char const* pixels, std::size_t count) {
    std::array<Histogram, 8> part{};
    std::size_t const half = count / 2 / 4 * 4;
    unsigned char const* second = pixels + half;
    for (std::size_t i = 0; i < half; i += 4) {
        ++part[0][pixels[i]];
        ++part[1][pixels[i + 1]];
        ++part[2][pixels[i + 2]];
        ++part[3][pixels[i + 3]];
        ++part[4][second[i]];
        ++part[5][second[i + 1]];
        ++part[6][second[i + 2]];
        ++part[7][second[i + 3]];
    }
    for (std::size_t i = 2 * half; i < count; ++i)
        ++part[0][pixels[i]];
    Histogram hist{};
    for (Histogram const& h : part)
        for (int level = 0; level < 256; ++level)
            hist[level] += h[level];
    return hist;
}

// Bitonal rows hold whole 32-bit words.
void invert_row(unsigned char* row, int bytes) {
    for (int b = 0; b + 4 <= bytes; b += 4) {
        std::uint32_t word;
        std::memcpy(&word, row + b, sizeof word);
        word = ~word;
        std::memcpy(row + b, &word, sizeof word);
    }
}

// Sets the bits of columns 1 ... width - 2 of a zeroed row where the grey
// level is above the threshold; columns 0 and width - 1 stay clear. The
// threshold is below 255, as splitting off no bright class never gives the
// largest variance. Reversed, every byte of the row is inverted.
void threshold_row(unsigned char const* grey, int width, unsigned threshold, bool reverse, unsigned char* row,
                   int byte_width) {
    if (width >= 2) {
        detail::pack_bits_at_least(grey, width - 1, row, threshold + 1);
        row[0] &= 0x7f;
    }
    if (reverse)
        invert_row(row, byte_width);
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
    detail::require_byte_rows(image);
    threshold = calculate_otsu_threshold(image.begin(), detail::pixel_count(image));
}

bool OtsuBinarization::run_binarization_imp(Geoimage* grey) {
    int const height = input_image->Height();
    int const width = input_image->Width();
    detail::require(grey != nullptr && grey->Height() == height && grey->Width() == width,
                    detail::Fact::layouts_differ);
    unsigned char threshold = 0;
    obtain_threshold(*grey, threshold);
    // The first and last rows stay white, as do pages of fewer than three
    // rows; reversed, every byte is inverted, each row while it is at hand.
    int const stride = output_image->byte_width();
    for (int y = 0; y < height; ++y) {
        unsigned char* const row = output_image->get_nth_line(y);
        if (y > 0 && y < height - 1)
            threshold_row(grey->get_nth_line(y), width, threshold, reverse_flag, row, stride);
        else if (reverse_flag)
            invert_row(row, stride);
    }
    return true;
}

}  // namespace geometric

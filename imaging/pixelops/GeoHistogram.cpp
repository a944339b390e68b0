/*
 * Counts the levels of one byte channel of an image and finds where its dark and bright tails end.
 * HistogramChannel::of turns the image type into an offset, step and count, calculate_histogram
 * walks those bytes, and calculate_range walks the 256 counts inward from both ends.
 */
#include "velmo/imaging/pixelops/GeoHistogram.h"

#include <cmath>
#include <cstdint>

#include "imaging/detail/Checks.h"
#include "imaging/pixelops/HistogramChannel.h"

namespace geometric {

HistogramChannel HistogramChannel::of(Geoimage const& image) {
    std::size_t const size = static_cast<std::size_t>(image.size());
    switch (image.obtain_type()) {
    case Geoimage::GREY:
        return {0, 1, size};
    case Geoimage::COLOR:
        return {0, 3, size / 3};
    case Geoimage::BGRA:
        // Red is byte 2 of a BGRA pixel, the same band that offset 0 picks from an RGB one.
        return {2, 4, size / 4};
    case Geoimage::BITONAL:
        detail::fail("a histogram needs grey levels, not a bitonal image");
    default:
        return {0, 1, 0};
    }
}

void GeoHistogram::calculate_histogram(Geoimage const& image, std::vector<unsigned>& hist) {
    HistogramChannel const channel = HistogramChannel::of(image);
    hist.assign(256, 0u);
    unsigned char const* p = image.begin() + channel.offset;
    for (std::size_t i = 0; i < channel.count; ++i, p += channel.step)
        ++hist[*p];
}

namespace {

// width * height * fraction truncated, kept inside 0 .. pixel count + 1 so
// that a NaN or an excessive fraction never reaches an integer conversion.
std::uint64_t count_threshold(Geoimage const& image, double fraction) {
    double const pixels = static_cast<double>(image.Width()) * static_cast<double>(image.Height());
    double const t = pixels * fraction;
    // Negated so that a NaN, which fails every comparison, also ends here.
    if (!(t > 0.0))
        return 0;
    if (t > pixels)
        return static_cast<std::uint64_t>(pixels) + 1;
    return static_cast<std::uint64_t>(t);
}

}  // namespace

// With 30 pixels at level 10, 70 at level 200 and t = 25, low is 10, high is 200 and the result
// 190. With t = 75 the ends cross: low is 200, high is 10 and the result -190, so callers must
// expect a negative range.
int GeoHistogram::calculate_range(Geoimage const& image, unsigned char* low, unsigned char* high, double fraction) {
    std::vector<unsigned> hist;
    calculate_histogram(image, hist);
    std::uint64_t const t = count_threshold(image, fraction);

    int lo = 0;
    std::uint64_t running = hist[0];
    while (running < t && lo < 255)
        running += hist[++lo];

    int hi = 255;
    running = hist[255];
    while (running < t && hi > 0)
        running += hist[--hi];

    *low = static_cast<unsigned char>(lo);
    *high = static_cast<unsigned char>(hi);
    return hi - lo;
}

}  // namespace geometric

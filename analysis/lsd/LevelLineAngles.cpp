#include "velmo/analysis/lsd/LevelLineAngles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "velmo/analysis/lsd/LineSegmentRect.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

constexpr int kMaxBins = 1 << 16;
// Columns binned together, so that the column-major walk of the seed order
// reads whole cache lines of the row-major gradient image.
constexpr int kColumnStrip = 8;

// Gradient norms and angles of every pixel but the last row and column;
// returns the largest norm above the threshold (0 when there is none).
template <typename Pixel>
double compute_gradient(ImageObject<Pixel> const& image, double threshold, LevelLineField& field) {
    double max_grad = 0.0;
    for (int y = 0; y + 1 < image.height; ++y) {
        Pixel const* const row = image.data + image.index(0, y);
        Pixel const* const next = image.data + image.index(0, y + 1);
        double* const gradient = field.gradient.data + field.gradient.index(0, y);
        double* const angles = field.angles.data + field.angles.index(0, y);
        for (int x = 0; x + 1 < image.width; ++x) {
            double const com1 = static_cast<double>(next[x + 1]) - static_cast<double>(row[x]);
            double const com2 = static_cast<double>(row[x + 1]) - static_cast<double>(next[x]);
            double const gx = com1 + com2;
            double const gy = com1 - com2;
            double const norm = std::sqrt((gx * gx + gy * gy) / 4.0);
            gradient[x] = norm;
            if (norm <= threshold) {
                angles[x] = NOTDEF;
            } else {
                angles[x] = std::atan2(gx, -gy);
                max_grad = std::max(max_grad, norm);
            }
        }
    }
    return max_grad;
}

// Bucket order of the interior pixels: bins by norm, read from the highest
// down, each bin in the order x outer, y inner. A counting pass replaces any
// sort, so equal bins keep their insertion order.
void order_pixels(LevelLineField& field, int n_bins, double max_grad, double threshold) {
    int const columns = field.gradient.width - 1;
    int const rows = field.gradient.height - 1;
    field.ordered_pixels.clear();
    field.defined_seed_count = 0;
    if (columns <= 0 || rows <= 0)
        return;
    // Without any gradient above the threshold every pixel is undefined and
    // they all share the lowest bin.
    double const factor = max_grad > 0.0 ? n_bins / max_grad : 0.0;
    auto bin_of = [&](double norm) {
        return std::min(static_cast<unsigned>(norm * factor), static_cast<unsigned>(n_bins - 1));
    };
    std::size_t const count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    std::vector<std::uint16_t> bins(count);  // column-major
    std::vector<std::size_t> starts(static_cast<std::size_t>(n_bins) + 1, 0);
    for (int strip = 0; strip < columns; strip += kColumnStrip) {
        int const strip_end = std::min(columns, strip + kColumnStrip);
        for (int y = 0; y < rows; ++y) {
            double const* const gradient = field.gradient.data + field.gradient.index(0, y);
            for (int x = strip; x < strip_end; ++x) {
                unsigned const bin = bin_of(gradient[x]);
                bins[static_cast<std::size_t>(x) * rows + y] = static_cast<std::uint16_t>(bin);
                ++starts[bin];
            }
        }
    }
    std::size_t next = 0;
    for (int bin = n_bins - 1; bin >= 0; --bin) {
        std::size_t const size = starts[bin];
        starts[bin] = next;
        next += size;
    }
    // A defined norm exceeds the threshold, so its bin is at least the
    // threshold's; lower bins hold undefined pixels only.
    if (max_grad > 0.0) {
        unsigned const lowest = threshold > 0.0 ? bin_of(threshold) : 0;
        field.defined_seed_count = lowest == 0 ? count : starts[lowest - 1];
    }
    field.ordered_pixels.resize(count);
    RegionPoint* const ordered = field.ordered_pixels.data();
    std::size_t k = 0;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y, ++k)
            ordered[starts[bins[k]]++] = RegionPoint(x, y);
    }
}

template <typename Pixel>
void compute_field(ImageObject<Pixel> const& image, double threshold, int n_bins, LevelLineField& field) {
    if (n_bins < 1 || n_bins > kMaxBins)
        throw Geometricexception("Number of gradient bins out of range");
    int const width = std::max(image.width, 0);
    int const height = std::max(image.height, 0);
    if (width > 0 && height > 0 && image.data == nullptr)
        throw Geometricexception("Image without pixels");
    field.angles.initialize(width, height);
    field.gradient.initialize(width, height);
    set_undefined_border(field.angles);
    set_undefined_border(field.gradient);
    double const max_grad = compute_gradient(image, threshold, field);
    order_pixels(field, n_bins, max_grad, threshold);
}

}  // namespace

void set_undefined_border(ImageObject<double>& image) {
    if (image.width <= 0 || image.height <= 0)
        return;
    for (int x = 0; x < image.width; ++x)
        image(x, image.height - 1) = NOTDEF;
    for (int y = 0; y < image.height; ++y)
        image(image.width - 1, y) = NOTDEF;
}

void calculate_level_line_angles(ImageObject<unsigned char> const& image, double threshold, int n_bins,
                                 LevelLineField& field) {
    compute_field(image, threshold, n_bins, field);
}

void calculate_level_line_angles(ImageObject<double> const& image, double threshold, int n_bins,
                                 LevelLineField& field) {
    compute_field(image, threshold, n_bins, field);
}

}  // namespace geometric

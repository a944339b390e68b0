#include "analysis/lsd/LevelLineAngles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "imaging/detail/Checks.h"
#include "velmo/analysis/lsd/LineSegmentRect.h"

namespace geometric {

namespace {

constexpr int kMaxBins = 1 << 16;
constexpr int kTile = 64;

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

// Seed order: the interior pixels binned by norm, the bins read from the
// highest down, each in the order x outer, y inner. A counting pass replaces
// any sort, so equal bins keep their insertion order. A defined norm exceeds
// the threshold, so its bin is at least the threshold's: the order ends with
// that bin, as every lower one holds undefined pixels only.
void order_pixels(LevelLineField& field, int n_bins, double max_grad, double threshold) {
    int const columns = field.gradient.width - 1;
    int const rows = field.gradient.height - 1;
    field.ordered_pixels.clear();
    // Without a norm above the threshold no pixel has an angle.
    if (columns <= 0 || rows <= 0 || max_grad <= 0.0)
        return;
    double const factor = n_bins / max_grad;
    // Norms at or above max_grad go to the top bin; a norm that is not a
    // number (from a double image holding one) to the lowest.
    auto bin_of = [&](double norm) {
        double const scaled = norm * factor;
        if (scaled >= n_bins)
            return static_cast<unsigned>(n_bins - 1);
        return scaled > 0.0 ? static_cast<unsigned>(scaled) : 0u;
    };
    unsigned const lowest = threshold > 0.0 ? bin_of(threshold) : 0;
    std::size_t const count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // Bins in column-major order, filled tile by tile so that both the row
    // reads and the column writes stay within a few pages at a time.
    std::unique_ptr<std::uint16_t[]> const bins(new std::uint16_t[count]);
    std::vector<std::size_t> starts(static_cast<std::size_t>(n_bins), 0);
    for (int tile_y = 0; tile_y < rows; tile_y += kTile) {
        int const y_end = std::min(rows, tile_y + kTile);
        for (int tile_x = 0; tile_x < columns; tile_x += kTile) {
            int const x_end = std::min(columns, tile_x + kTile);
            for (int y = tile_y; y < y_end; ++y) {
                double const* const gradient = field.gradient.data + field.gradient.index(0, y);
                for (int x = tile_x; x < x_end; ++x) {
                    unsigned const bin = bin_of(gradient[x]);
                    bins[static_cast<std::size_t>(x) * rows + y] = static_cast<std::uint16_t>(bin);
                    if (bin >= lowest)
                        ++starts[bin];
                }
            }
        }
    }
    std::size_t next = 0;
    for (int bin = n_bins - 1; bin >= static_cast<int>(lowest); --bin) {
        std::size_t const size = starts[bin];
        starts[bin] = next;
        next += size;
    }
    field.ordered_pixels.resize(next);
    RegionPoint* const ordered = field.ordered_pixels.data();
    std::size_t k = 0;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y, ++k) {
            if (bins[k] >= lowest)
                ordered[starts[bins[k]]++] = RegionPoint(x, y);
        }
    }
}

template <typename Pixel>
void compute_field(ImageObject<Pixel> const& image, double threshold, int n_bins, LevelLineField& field) {
    detail::require(n_bins >= 1 && n_bins <= kMaxBins, "the number of gradient bins lies outside 1 ... 65536");
    int const width = std::max(image.width, 0);
    int const height = std::max(image.height, 0);
    detail::require(width == 0 || height == 0 || image.data != nullptr, detail::Fact::no_pixels);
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

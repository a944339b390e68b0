#include "analysis/lsd/GaussianSampling.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "imaging/detail/Checks.h"

namespace geometric {

namespace {

// For every output position along one axis: the kernel taps and the mirrored
// input positions they weigh, stored tap by tap.
struct AxisSampling {
    int taps = 0;
    int outputs = 0;
    std::vector<double> weights;  // [tap * outputs + output]
    std::vector<int> positions;   // [tap * outputs + output]

    double const* tap_weights(int tap) const { return &weights[static_cast<std::size_t>(tap) * outputs]; }
    int const* tap_positions(int tap) const { return &positions[static_cast<std::size_t>(tap) * outputs]; }
};

int mirror(long long j, int size) {
    long long const period = 2LL * size;
    while (j < 0)
        j += period;
    while (j >= period)
        j -= period;
    return static_cast<int>(j >= size ? period - 1 - j : j);
}

AxisSampling plan_axis(int input_size, int output_size, double scale, double sigma, int half) {
    AxisSampling plan;
    plan.taps = 2 * half + 1;
    plan.outputs = output_size;
    std::size_t const total = static_cast<std::size_t>(output_size) * static_cast<std::size_t>(plan.taps);
    plan.weights.resize(total);
    plan.positions.resize(total);
    std::vector<double> kernel(static_cast<std::size_t>(plan.taps));
    for (int out = 0; out < output_size; ++out) {
        double const source = out / scale;
        int const nearest = static_cast<int>(std::floor(source + 0.5));
        generate_gaussian_kernel(kernel, sigma, half + source - nearest);
        for (int i = 0; i < plan.taps; ++i) {
            std::size_t const at = static_cast<std::size_t>(i) * output_size + out;
            plan.weights[at] = kernel[i];
            plan.positions[at] = mirror(static_cast<long long>(nearest) - half + i, input_size);
        }
    }
    return plan;
}

// The rows sampled along x, kept for the few outputs along y that weigh
// them. Outputs move down the image, so a window of slightly more rows than
// there are taps always holds every row still needed.
class RowCache {
public:
    RowCache(ImageObject<unsigned char> const& image, AxisSampling const& along_x)
        : image_(image),
          along_x_(along_x),
          slots_(along_x.taps + 3),
          rows_(static_cast<std::size_t>(slots_) * along_x.outputs),
          held_(static_cast<std::size_t>(slots_), -1),
          line_(static_cast<std::size_t>(image.width)) {}

    double const* row(int y) {
        int const slot = y % slots_;
        double* const out = &rows_[static_cast<std::size_t>(slot) * along_x_.outputs];
        if (held_[slot] != y) {
            sample_row(y, out);
            held_[slot] = y;
        }
        return out;
    }

private:
    // Each output sums its taps in order from zero; running the taps outside
    // the pixels keeps that order and lets neighbouring outputs overlap.
    void sample_row(int y, double* out) {
        unsigned char const* const in = image_.data + image_.index(0, y);
        for (int x = 0; x < image_.width; ++x)
            line_[x] = in[x];
        std::fill(out, out + along_x_.outputs, 0.0);
        for (int i = 0; i < along_x_.taps; ++i) {
            double const* const weights = along_x_.tap_weights(i);
            int const* const positions = along_x_.tap_positions(i);
            for (int x = 0; x < along_x_.outputs; ++x)
                out[x] += line_[positions[x]] * weights[x];
        }
    }

    ImageObject<unsigned char> const& image_;
    AxisSampling const& along_x_;
    int slots_;
    std::vector<double> rows_;
    std::vector<int> held_;
    std::vector<double> line_;
};

int sampled_size(int size, double scale) {
    double const sampled = std::ceil(size * scale);
    detail::require(!(sampled > INT_MAX), "the sampled image would be too large");
    return static_cast<int>(sampled);
}

}  // namespace

void generate_gaussian_kernel(std::vector<double>& kernel, double sigma, double mean) {
    double sum = 0.0;
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        double const value = (static_cast<double>(i) - mean) / sigma;
        kernel[i] = std::exp(-0.5 * value * value);
        sum += kernel[i];
    }
    if (sum >= 0.0) {
        for (double& weight : kernel)
            weight /= sum;
    }
}

void perform_gaussian_sampling(ImageObject<unsigned char> const& image, double scale, double sigma_scale,
                               ImageObject<double>& sampled) {
    detail::require(scale > 0.0, "the sampling scale must be positive");
    if (image.width <= 0 || image.height <= 0) {
        sampled.initialize(0, 0);
        return;
    }
    double const sigma = scale < 1.0 ? sigma_scale / scale : sigma_scale;
    int const half = static_cast<int>(std::ceil(sigma * std::sqrt(6.0 * std::log(10.0))));
    int const width = image.width;
    int const height = image.height;
    int const out_width = sampled_size(width, scale);
    int const out_height = sampled_size(height, scale);

    // The output first: an image too large to hold fails before any work.
    sampled.initialize(out_width, out_height);
    AxisSampling const along_x = plan_axis(width, out_width, scale, sigma, half);
    AxisSampling const along_y = plan_axis(height, out_height, scale, sigma, half);
    RowCache rows(image, along_x);
    for (int y = 0; y < out_height; ++y) {
        double* const out = sampled.data + sampled.index(0, y);
        std::fill(out, out + out_width, 0.0);
        for (int i = 0; i < along_y.taps; ++i) {
            double const weight = along_y.tap_weights(i)[y];
            double const* const in = rows.row(along_y.tap_positions(i)[y]);
            for (int x = 0; x < out_width; ++x)
                out[x] += in[x] * weight;
        }
    }
}

}  // namespace geometric

#include "velmo/analysis/lsd/GaussianSampling.h"

#include <climits>
#include <cmath>
#include <vector>

#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

// For every output position along one axis: the kernel taps and the mirrored
// input positions they weigh.
struct AxisSampling {
    int taps = 0;
    std::vector<double> weights;   // taps per output position
    std::vector<int> positions;    // taps per output position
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
    std::size_t const total = static_cast<std::size_t>(output_size) * static_cast<std::size_t>(plan.taps);
    plan.weights.resize(total);
    plan.positions.resize(total);
    std::vector<double> kernel(static_cast<std::size_t>(plan.taps));
    for (int out = 0; out < output_size; ++out) {
        double const source = out / scale;
        int const nearest = static_cast<int>(std::floor(source + 0.5));
        generate_gaussian_kernel(kernel, sigma, half + source - nearest);
        std::size_t const base = static_cast<std::size_t>(out) * static_cast<std::size_t>(plan.taps);
        for (int i = 0; i < plan.taps; ++i) {
            plan.weights[base + i] = kernel[i];
            plan.positions[base + i] = mirror(static_cast<long long>(nearest) - half + i, input_size);
        }
    }
    return plan;
}

int sampled_size(int size, double scale) {
    double const sampled = std::ceil(size * scale);
    if (sampled > INT_MAX)
        throw Geometricexception("Sampled image too large");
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
    if (!(scale > 0.0))
        throw Geometricexception("Sampling scale must be positive");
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

    ImageObject<double> rows;
    rows.initialize(out_width, height);
    AxisSampling const along_x = plan_axis(width, out_width, scale, sigma, half);
    for (int y = 0; y < height; ++y) {
        unsigned char const* const in = image.data + image.index(0, y);
        double* const out = rows.data + rows.index(0, y);
        for (int x = 0; x < out_width; ++x) {
            double const* const weights = &along_x.weights[static_cast<std::size_t>(x) * along_x.taps];
            int const* const positions = &along_x.positions[static_cast<std::size_t>(x) * along_x.taps];
            double sum = 0.0;
            for (int i = 0; i < along_x.taps; ++i)
                sum += in[positions[i]] * weights[i];
            out[x] = sum;
        }
    }

    // Along y one output row is the weighted sum of whole input rows, added
    // tap by tap so that each pixel sums in the same order as a column walk.
    AxisSampling const along_y = plan_axis(height, out_height, scale, sigma, half);
    sampled.initialize(out_width, out_height);
    for (int y = 0; y < out_height; ++y) {
        double* const out = sampled.data + sampled.index(0, y);
        for (int x = 0; x < out_width; ++x)
            out[x] = 0.0;
        for (int i = 0; i < along_y.taps; ++i) {
            std::size_t const tap = static_cast<std::size_t>(y) * along_y.taps + i;
            double const weight = along_y.weights[tap];
            double const* const in = rows.data + rows.index(0, along_y.positions[tap]);
            for (int x = 0; x < out_width; ++x)
                out[x] += in[x] * weight;
        }
    }
}

}  // namespace geometric

#include "velmo/imaging/image/ImageOperator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"

namespace geometric {

namespace {

// A grey page with at least one pixel: the patches address it by position.
void require_packed_grey(Geoimage const& image) {
    detail::require(image.obtain_type() == Geoimage::GREY, detail::Fact::needs_grey);
    detail::require_some_pixels(image);
}

// Deviation of a side x side patch, summed in single precision in row order.
// Rounding can make the mean square fall just below the squared mean on a
// uniform patch; that is no deviation at all.
float patch_deviation(Geoimage const& grey, int x0, int y0, int side) {
    float sum = 0.0f;
    float sum_sq = 0.0f;
    for (int y = y0; y < y0 + side; ++y) {
        unsigned char const* row = grey.get_nth_line(y) + x0;
        for (int x = 0; x < side; ++x) {
            float const v = row[x];
            sum += v;
            sum_sq += v * v;
        }
    }
    float const n = static_cast<float>(side * side);
    float const m = sum / n;
    float const q = sum_sq / n;
    return std::sqrt(std::max(q - m * m, 0.0f));
}

// Margin that leaves the given share of a side, never below 0.
int central_margin(int side, double share) {
    double const margin = (side - side * share) * 0.5;
    return margin > 0.0 ? static_cast<int>(margin) : 0;
}

// The central patch of a grey page that keeps about area_ratio of its area.
void copy_central_patch(Geoimage const& grey, double area_ratio, Geoimage& out) {
    double const share = std::sqrt(area_ratio);
    int const h = grey.Height();
    int const w = grey.Width();
    int const mx = central_margin(w, share);
    int const my = central_margin(h, share);
    int const patch_w = std::min(w - 2 * mx + 1, w - mx);
    int const patch_h = std::min(h - 2 * my + 1, h - my);
    out.new_grey_img(patch_h, patch_w);
    for (int k = 0; k < patch_h; ++k)
        std::memcpy(out.get_nth_line(k), grey.get_nth_line(my + k) + mx, static_cast<std::size_t>(patch_w));
}

}  // namespace

float ImageOperator::calculate_background_std(Geoimage const& grey, float* smallest) {
    require_packed_grey(grey);
    int const h = grey.Height();
    int const w = grey.Width();
    int const side = std::min({std::max(std::min(h, w) / 100, 7), h, w});
    int const mid_y = h / 2 - side / 2;
    std::array<float, 6> deviations = {
        patch_deviation(grey, 0, 0, side),         patch_deviation(grey, w - side, 0, side),
        patch_deviation(grey, 0, mid_y, side),     patch_deviation(grey, w - side, mid_y, side),
        patch_deviation(grey, 0, h - side, side),  patch_deviation(grey, w - side, h - side, side),
    };
    std::sort(deviations.begin(), deviations.end());
    if (smallest != nullptr)
        *smallest = deviations[0];
    return deviations[2];
}

void ImageOperator::fetch_image_patch_central(Geoimage const& grey, double area_ratio, Geoimage& out) {
    detail::require(area_ratio >= 0.0, "the area ratio of a central patch must not be negative");
    require_packed_grey(grey);
    detail::produce_apart(grey, out, [area_ratio](Geoimage const& page, Geoimage& patch) {
        copy_central_patch(page, area_ratio, patch);
    });
}

bool ImageOperator::is_complete_background(Geoimage const& image) {
    unsigned char const* const begin = image.begin();
    return std::all_of(begin, begin + image.size(), [](unsigned char b) { return b == 0; });
}

float ImageOperator::mean(Geoimage const& image) {
    detail::require_some_pixels(image);
    unsigned char const* const p = image.begin();
    double sum = 0.0;
    for (int i = 0; i < image.size(); ++i)
        sum += p[i];
    return static_cast<float>(sum / image.size());
}

void ImageOperator::substract(Geoimage const& a, Geoimage& b) {
    detail::require(a.size() >= b.size() && (b.size() == 0 || (!a.Empty() && !b.Empty())),
                    "the image to subtract from holds fewer bytes than the result");
    detail::produce_apart(a, b, [](Geoimage const& from, Geoimage& result) {
        unsigned char const* const pa = from.begin();
        unsigned char* const pb = result.begin();
        for (int i = 0; i < result.size(); ++i)
            pb[i] = static_cast<unsigned char>(pa[i] > pb[i] ? pa[i] - pb[i] : 0);
    });
}

// Label propagation lives with the image operators: it is a whole-image
// operation on a packed grey label map.
void Geoimage::propagate() {
    if (Empty() || size_ == 0)
        return;
    detail::require(type_ == GREY, detail::Fact::needs_grey);
    int const w = width_;
    int const h = height_;
    unsigned char* const p = buffer_;
    std::memset(p, 255, static_cast<std::size_t>(w));
    std::memset(p + static_cast<std::ptrdiff_t>(h - 1) * w, 255, static_cast<std::size_t>(w));
    for (int y = 1; y < h - 1; ++y) {
        p[static_cast<std::ptrdiff_t>(y) * w] = 255;
        p[static_cast<std::ptrdiff_t>(y) * w + w - 1] = 255;
    }
    // left, up-left, up, up-right, right, down-right, down, down-left
    std::ptrdiff_t const offsets[8] = {-1, -w - 1, -w, -w + 1, 1, w + 1, w, w - 1};
    auto has_zero_neighbour = [&](std::ptrdiff_t i) {
        return std::any_of(std::begin(offsets), std::end(offsets), [&](std::ptrdiff_t d) { return p[i + d] == 0; });
    };
    // Zero pixels lie inside the 255 frame, so every neighbour visited is in the image.
    std::vector<std::ptrdiff_t> queue;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            std::ptrdiff_t const i = static_cast<std::ptrdiff_t>(y) * w + x;
            if (p[i] > 0 && p[i] < 255 && has_zero_neighbour(i))
                queue.push_back(i);
        }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        std::ptrdiff_t const i = queue[head];
        for (std::ptrdiff_t d : offsets)
            if (p[i + d] == 0) {
                p[i + d] = p[i];
                queue.push_back(i + d);
            }
    }
}

}  // namespace geometric

#include "velmo/imaging/pixelops/Color2gray.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace geometric {

void Color2gray::find_above_median_color(int n, unsigned char const* rgb, unsigned char* out) {
    if (n < 1)
        return;
    std::vector<std::pair<int, int>> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        unsigned char const* c = rgb + 3 * i;
        order[i] = {(299 * c[0] + 587 * c[1] + 114 * c[2]) / 1000, i};
    }
    std::stable_sort(order.begin(), order.end(),
                     [](std::pair<int, int> const& a, std::pair<int, int> const& b) { return a.first > b.first; });
    int const k = std::max(n / 2, 1);
    int sum[3] = {0, 0, 0};
    for (int i = 0; i < k; ++i)
        for (int band = 0; band < 3; ++band)
            sum[band] += rgb[3 * order[i].second + band];
    for (int band = 0; band < 3; ++band)
        out[band] = static_cast<unsigned char>(sum[band] / k);
}

}  // namespace geometric

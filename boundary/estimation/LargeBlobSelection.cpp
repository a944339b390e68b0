/*
 * Picks the largest entries from parallel lists that describe components. Each pick records the
 * component's index and erases its position from every list, so the lists stay aligned and the
 * next search sees only what is left.
 */
#include "boundary/estimation/LargeBlobSelection.h"

#include <iterator>

namespace geometric {
namespace detail {

namespace {

// An empty list gives 0, which is no valid position there, so callers test for emptiness first.
template <class T>
std::size_t largest_entry(std::vector<T> const& values) {
    return static_cast<std::size_t>(std::distance(values.begin(), std::max_element(values.begin(), values.end())));
}

template <class T>
void erase_entry(std::vector<T>& list, std::size_t k) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
}

}  // namespace

int select_large_area(std::vector<std::int64_t>& areas, std::vector<int>& widths, std::vector<int>& heights,
                      std::vector<int>& indices, std::vector<int>& selected, int maximum_count, float area_target) {
    double sum = 0.0;
    auto take_largest = [&]() {
        std::size_t const k = largest_entry(areas);
        selected.push_back(indices[k]);
        sum += static_cast<double>(areas[k]);
        erase_entry(areas, k);
        erase_entry(widths, k);
        erase_entry(heights, k);
        erase_entry(indices, k);
    };
    if (areas.empty())
        return 0;
    take_largest();
    int const limit = std::min(maximum_count, static_cast<int>(areas.size()));
    if (!(sum < area_target))
        return limit != 0 ? 1 : 0;
    for (int count = 0; !areas.empty();) {
        // The count rises before the take, so a limit of 3 allows two more. Areas 50, 30, 20, 10
        // with a maximum of 3 and a target of 90 take 50, 30 and 20 and return 1; a target of 105
        // stops at the sum 100 and returns 0.
        if (++count == limit)
            return 0;
        take_largest();
        if (!(sum < area_target))
            break;
    }
    return 1;
}

void select_largest(std::vector<int>& values, float minimum, int takes, std::vector<int>& indices,
                    std::vector<int>& selected, std::initializer_list<std::vector<int>*> others) {
    for (int taken = 0; taken < takes && !values.empty(); ++taken) {
        std::size_t const k = largest_entry(values);
        // When the largest value does not exceed the minimum, no other can, so the search ends
        // here.
        if (!(static_cast<float>(values[k]) > minimum))
            return;
        selected.push_back(indices[k]);
        erase_entry(values, k);
        erase_entry(indices, k);
        // Each of these lists must be as long as values and must not be values or indices
        // themselves, which have already lost entry k.
        for (std::vector<int>* other : others)
            erase_entry(*other, k);
    }
}

}  // namespace detail
}  // namespace geometric

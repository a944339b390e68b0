#ifndef VELMO_BOUNDARY_ESTIMATION_LARGEBLOBSELECTION_H
#define VELMO_BOUNDARY_ESTIMATION_LARGEBLOBSELECTION_H

// The selection steps the two large-blob extractors share. The lists are
// parallel: entry k of every list describes one component, whose running
// index (from 0, in the labelling calculator's order) is indices[k].

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "velmo/imaging/components/ConnectedComponentCalculator.h"

namespace geometric {
namespace detail {

// Takes the entries of the largest areas (the first of equal ones) into
// selected, removing them from all four lists, until their sum reaches the
// area target: the first always, then at most min(maximum_count, entries
// left after it) - 1 more. 1 when the target was reached within that count
// (or the lists ran out first), 0 when the count ran out, or for empty lists.
int select_large_area(std::vector<std::int64_t>& areas, std::vector<int>& widths, std::vector<int>& heights,
                      std::vector<int>& indices, std::vector<int>& selected, int maximum_count, float area_target);

// Takes, at most `takes` times, the entry of the largest value (the first of
// equal ones) while that value exceeds the minimum: its index goes to
// selected and the entry leaves values, indices and every list of `others`.
void select_largest(std::vector<int>& values, float minimum, int takes, std::vector<int>& indices,
                    std::vector<int>& selected, std::initializer_list<std::vector<int>*> others);

// Calls visit(component) once per entry of indices (sorted in place), for
// the component of that running index; stops after the last one.
template <class Visit>
void for_each_selected_component(ConnectedComponentCalculator& components, std::vector<int>& indices, Visit visit) {
    std::sort(indices.begin(), indices.end());
    std::size_t next = 0;
    int index = 0;
    for (BinaryConnectedComponentIterator it = components.begin(); it != components.end() && next < indices.size();
         ++it, ++index) {
        for (; next < indices.size() && indices[next] == index; ++next)
            visit(*it);
    }
}

}  // namespace detail
}  // namespace geometric

#endif

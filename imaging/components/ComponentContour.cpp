#include <cstddef>
#include <vector>

#include "velmo/imaging/components/BinaryConnectedComponent.h"
#include "velmo/imaging/components/ConnectedComponentCalculator.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

namespace {

// Neighbour directions, clockwise from up.
constexpr int kDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kDy[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
// Where the search around the cell just reached begins, by the direction of
// the step: two back after a diagonal step, one back after a straight one.
constexpr int kNextSearch[8] = {7, 7, 1, 1, 3, 3, 5, 5};

constexpr signed char kStartCell = -1;
constexpr signed char kVisitedCell = -2;

// Pixels of a piece and the pieces after it, 0 when they hold no run entries.
unsigned int tail_pixel_count(BinaryConnectedComponent const& first) {
    unsigned int count = 0;
    for (BinaryConnectedComponent const* piece = &first; piece != nullptr; piece = piece->next())
        for (BinaryStroke::RunEntry const& entry : piece->stroke().run_entries())
            count += static_cast<unsigned int>(entry.run->size());
    return count;
}

// The pixels of a piece and the pieces after it as non-zero cells of a grid
// with a frame of zero cells all round, so that every neighbour of a pixel
// is a cell. Cells are bytes: a page-sized component needs a page-sized grid.
class ContourMask {
public:
    ContourMask(BinaryConnectedComponent const& first, Geobox<int> const& box)
        : min_x_(box.min_x), min_y_(box.min_y), width_(box.max_x - box.min_x + 3),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(box.max_y - box.min_y + 3), 0) {
        for (BinaryConnectedComponent const* piece = &first; piece != nullptr; piece = piece->next())
            for (BinaryStroke::RunEntry const& entry : piece->stroke().run_entries()) {
                std::ptrdiff_t const run_start = index_of(entry.run->first, entry.row);
                for (int k = 0; k < entry.run->size(); ++k)
                    at(run_start + k) = 1;
            }
        for (int d = 0; d < 8; ++d)
            offsets_[d] = static_cast<std::ptrdiff_t>(kDy[d]) * width_ + kDx[d];
    }

    std::ptrdiff_t index_of(int x, int y) const {
        return static_cast<std::ptrdiff_t>(y - min_y_ + 1) * width_ + (x - min_x_ + 1);
    }
    signed char& at(std::ptrdiff_t cell) { return cells_[static_cast<std::size_t>(cell)]; }
    std::ptrdiff_t step(std::ptrdiff_t cell, int d) const { return cell + offsets_[d]; }
    // The first direction from `from` on, clockwise, whose neighbour is a
    // pixel; -1 when there is none.
    int find_neighbour(std::ptrdiff_t cell, int from) const {
        for (int k = 0; k < 8; ++k) {
            int const d = (from + k) & 7;
            if (cells_[static_cast<std::size_t>(step(cell, d))] != 0)
                return d;
        }
        return -1;
    }

private:
    int min_x_;
    int min_y_;
    int width_;
    std::vector<signed char> cells_;
    std::ptrdiff_t offsets_[8];
};

// Follows the outer border clockwise from the start point until the start
// is about to be left in the direction it was first left. Cells passed
// again are reported again; the start is reported once more at the end only
// when the trace came through it at least twice.
std::vector<Geocoordinate<int>> trace_contour(ContourMask& mask, Geocoordinate<int> const& start,
                                              unsigned int pixel_count) {
    std::vector<Geocoordinate<int>> points;
    points.reserve(10000);
    points.push_back(start);
    std::ptrdiff_t const start_cell = mask.index_of(start.x, start.y);
    mask.at(start_cell) = kStartCell;

    std::ptrdiff_t cell = start_cell;
    Geocoordinate<int> current = start;
    int search_from = 1;
    int first_departure = -1;
    int start_visits = 0;
    bool closed = false;
    // After the first step the walk is fixed by its cell and search direction;
    // a walk that meets one of these pairs again without closing never closes.
    std::size_t const longest = 8 * static_cast<std::size_t>(pixel_count) + 1;
    for (std::size_t steps = 0; steps <= longest; ++steps) {
        int const d = mask.find_neighbour(cell, search_from);
        if (d < 0)
            break;
        if (cell == start_cell) {
            if (first_departure < 0) {
                first_departure = d;
            } else if (d == first_departure) {
                closed = true;
                break;
            }
        }
        cell = mask.step(cell, d);
        if (cell == start_cell) {
            ++start_visits;
            current = start;
        } else {
            current.set(current.x + kDx[d], current.y + kDy[d]);
            points.push_back(current);
            mask.at(cell) = kVisitedCell;
        }
        search_from = kNextSearch[d];
    }
    if (closed && start_visits >= 2)
        points.push_back(start);
    return points;
}

}  // namespace

void BinaryConnectedComponent::get_boundary(std::vector<int>& xs, std::vector<int>& ys, bool all_points) const {
    unsigned int const pixels = tail_pixel_count(*this);
    if (pixels == 0)
        return;
    ContourMask mask(*this, get_bounding_box());
    Geocoordinate<int> start;
    get_top_point(start);
    for (Geocoordinate<int> const& p : trace_contour(mask, start, pixels)) {
        if (!all_points && (p.x == 1 || p.y == 1))
            continue;
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
}

void ConnectedComponentCalculator::obtain_blob_contours_one_by_one(Geoimage const& image,
                                                                   std::vector<Geocoordinate<int>>& points) {
    if (isemptyblob())
        formulate_connected_components(image);
    std::size_t const room = 100 * static_cast<std::size_t>(size());
    if (points.capacity() < room)
        points.reserve(room);
    std::vector<int> xs;
    std::vector<int> ys;
    for (BinaryConnectedComponentIterator it = begin(); it != end(); ++it) {
        xs.clear();
        ys.clear();
        it->get_boundary(xs, ys, true);
        for (std::size_t i = 0; i < xs.size(); ++i)
            points.emplace_back(xs[i], ys[i]);
    }
}

}  // namespace geometric

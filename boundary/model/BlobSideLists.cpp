#include "boundary/model/BlobSideLists.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace geometric_test {

using geometric::GeolineBasePoints;

namespace {

// Where a line crosses a row (x) or a column (y), truncated; kept in double
// so that a crossing far off the image compares without leaving the int range.
double crossing(double slope, double across, double at, double c) { return std::trunc(-(slope * at + c) / across); }

// The near side's first choice, second choice or the far side's, by the
// distance from the box edge: near_distance against far_distance.
void place(int line, double near_distance, double far_distance, bool second_choice_anyway, int tolerance,
           std::vector<int>& near_first, std::vector<int>& near_second, std::vector<int>& far_first,
           std::vector<int>& far_second) {
    if (near_distance < far_distance)
        (second_choice_anyway || near_distance >= tolerance ? near_second : near_first).push_back(line);
    else
        (second_choice_anyway || far_distance >= tolerance ? far_second : far_first).push_back(line);
}

void promote(std::vector<int>& first, std::vector<int>& second) {
    if (first.empty())
        first.swap(second);
}

// A line against the box edges it can cross: inside one of them it belongs
// to that side, else to the nearer one, a first choice within tolerance.
void place_by_crossings(int line, double low_crossing, double high_crossing, int low, int high, int tolerance,
                        std::vector<int>& low_first, std::vector<int>& low_second, std::vector<int>& high_first,
                        std::vector<int>& high_second) {
    if (low <= low_crossing && low_crossing <= high) {
        low_first.push_back(line);
        return;
    }
    if (low <= high_crossing && high_crossing <= high) {
        high_first.push_back(line);
        return;
    }
    double const to_low = std::min(std::fabs(high - low_crossing), std::fabs(low - low_crossing));
    double const to_high = std::min(std::fabs(low - high_crossing), std::fabs(high - high_crossing));
    if (to_low < to_high)
        (to_low < tolerance ? low_first : low_second).push_back(line);
    else
        (to_high < tolerance ? high_first : high_second).push_back(line);
}

// A line on the first or last rows of the image (the blob lines' own rule).
bool is_border_row_line(GeolineBasePoints<int> const& line, int image_height) {
    int const m = line.average_y_coordinate();
    return m >= image_height - 5 || m <= 3;
}

// Moves the border lines of the bottom lists to the end of the second
// choices; the bottom keeps them only when nothing else is left.
void demote_border_bottoms(std::vector<int> const& border, BlobSideLists& sides) {
    auto const is_border = [&](int line) { return std::find(border.begin(), border.end(), line) != border.end(); };
    auto const split = [&](std::vector<int> const& list, std::vector<int>& rest, std::vector<int>& taken) {
        for (int line : list)
            (is_border(line) ? taken : rest).push_back(line);
    };
    std::vector<int> bottom, bottom_border, second, second_border;
    split(sides.bottom, bottom, bottom_border);
    split(sides.bottom2, second, second_border);
    sides.bottom = bottom;
    sides.bottom2 = second;
    sides.bottom2.insert(sides.bottom2.end(), bottom_border.begin(), bottom_border.end());
    sides.bottom2.insert(sides.bottom2.end(), second_border.begin(), second_border.end());
    if (!sides.bottom.empty())
        return;
    if (!second.empty()) {
        sides.bottom = second;
    } else {
        sides.bottom.swap(sides.bottom2);
    }
}

// Right candidates far left of the others at mid-height go to the left's
// second choices: the first drop of more than a tenth of the width, going
// from the rightmost line leftwards, cuts them off.
void move_inner_right_lines(std::vector<GeolineBasePoints<int>> const& lines, int image_width, int image_height,
                            BlobSideLists& sides) {
    std::vector<std::pair<double, int>> ranked;
    for (int line : sides.right) {
        GeolineBasePoints<int> const& l = lines[static_cast<std::size_t>(line)];
        double const x = crossing(l.b, l.a, image_height / 2, l.c);
        // A horizontal line never reaches mid-height: it stays where it is.
        if (std::isfinite(x) && std::fabs(x) <= 2147483647.0)
            ranked.emplace_back(x, line);
    }
    auto const further_right = [](std::pair<double, int> const& p, std::pair<double, int> const& q) {
        return p.first > q.first;
    };
    std::stable_sort(ranked.begin(), ranked.end(), further_right);
    int const drop = static_cast<int>(image_width * 0.1);
    for (std::size_t k = 0; k + 1 < ranked.size(); ++k) {
        if (ranked[k].first - ranked[k + 1].first <= drop)
            continue;
        std::vector<int> moved;
        for (std::size_t j = k + 1; j < ranked.size(); ++j)
            moved.push_back(ranked[j].second);
        auto const is_moved = [&](int line) { return std::find(moved.begin(), moved.end(), line) != moved.end(); };
        sides.right.erase(std::remove_if(sides.right.begin(), sides.right.end(), is_moved), sides.right.end());
        sides.left2.insert(sides.left2.end(), moved.begin(), moved.end());
        return;
    }
}

}  // namespace

void assign_horizontal_lines(std::vector<GeolineBasePoints<int>> const& lines, std::vector<int> const& horizontal,
                             geometric::Geobox<int> const& box, int image_height, int tolerance,
                             BlobSideLists& sides) {
    std::vector<int> border;
    for (int index : horizontal) {
        GeolineBasePoints<int> const& line = lines[static_cast<std::size_t>(index)];
        bool const on_border = is_border_row_line(line, image_height);
        if (on_border)
            border.push_back(index);
        double const angle = line.angle();
        if (angle < 1.0 || angle > 179.0) {
            int const m = line.average_y_coordinate();
            place(index, std::abs(box.min_y - m), std::abs(box.max_y - m), on_border, tolerance, sides.top,
                  sides.top2, sides.bottom, sides.bottom2);
            continue;
        }
        place_by_crossings(index, crossing(line.b, line.a, box.min_y, line.c),
                           crossing(line.b, line.a, box.max_y, line.c), box.min_x, box.max_x, tolerance, sides.top,
                           sides.top2, sides.bottom, sides.bottom2);
    }
    promote(sides.top, sides.top2);
    promote(sides.bottom, sides.bottom2);
    if (!border.empty() && (!sides.bottom.empty() || !sides.bottom2.empty()))
        demote_border_bottoms(border, sides);
}

void assign_vertical_lines(std::vector<GeolineBasePoints<int>> const& lines, std::vector<int> const& vertical,
                           geometric::Geobox<int> const& box, int image_width, int image_height, int tolerance,
                           bool tilted, bool touches_two_borders, BlobSideLists& sides) {
    for (int index : vertical) {
        GeolineBasePoints<int> const& line = lines[static_cast<std::size_t>(index)];
        double const angle = line.angle();
        if (std::fabs(line.b) <= DBL_EPSILON || (angle >= 80.0 && angle <= 100.0)) {
            int const m = line.average_x_coordinate();
            place(index, std::abs(box.min_x - m), std::abs(box.max_x - m), false, tolerance, sides.left, sides.left2,
                  sides.right, sides.right2);
            continue;
        }
        place_by_crossings(index, crossing(line.a, line.b, box.min_x, line.c),
                           crossing(line.a, line.b, box.max_x, line.c), box.min_y, box.max_y, tolerance, sides.left,
                           sides.left2, sides.right, sides.right2);
    }
    promote(sides.left, sides.left2);
    promote(sides.right, sides.right2);
    if (tilted && !touches_two_borders && sides.right.size() >= 2)
        move_inner_right_lines(lines, image_width, image_height, sides);
}

}  // namespace geometric_test

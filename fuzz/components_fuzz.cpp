// Labelling a page and every query on the components, copies and
// assignments of calculators (also without components), point sets with
// hostile coordinates, drawing, contours and grey statistics.
#include <velmo/imaging/components/ConnectedComponentCalculator.h>

#include <algorithm>
#include <climits>
#include <list>
#include <vector>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;
using geometric::BinaryConnectedComponent;
using geometric::ConnectedComponentCalculator;

// Adds the four limits one by one, so two outcomes can be compared on the box's values.
void add_box(Outcome& out, geometric::Geobox<int> const& box) {
    out.add(box.min_x);
    out.add(box.min_y);
    out.add(box.max_x);
    out.add(box.max_y);
}

// Every query a caller makes of a labelled calculator.
void query(Outcome& out, ConnectedComponentCalculator& calculator, ClassPage& page, FuzzInput& in) {
    Geoimage const& image = *page.image;
    out.add(calculator.size());
    out.add(calculator.isemptyblob());
    std::vector<int> heights, widths;
    capture(out, [&] { calculator.calculate_blob_dimensions(image, heights, widths); });
    // The widths are read with the indices of the heights, so this relies on both lists having the
    // same length.
    for (std::size_t i = 0; i < heights.size(); ++i) {
        out.add(heights[i]);
        out.add(widths[i]);
    }
    std::list<geometric::TextBlob> blobs;
    capture(out, [&] { calculator.calculate_feature_blobs(image, blobs); });
    out.add(static_cast<std::int64_t>(blobs.size()));
    std::vector<int> labels;
    // The border is usually small, from 0 to 3; one byte value in eight asks for a hostile one
    // instead.
    int const border = in.byte() % 8 == 0 ? in.hostile_int(4) : in.in_range(0, 3);
    capture(out, [&] { calculator.calculate_label_image(image, labels, border); });
    for (int label : labels)
        out.add(label);
    std::vector<geometric::Geocoordinate<int>> points;
    capture(out, [&] { calculator.obtain_blob_top_points(image, points); });
    capture(out, [&] { calculator.obtain_blob_contours_one_by_one(image, points); });
    // Both calls above were given the same vector, so what is added here is its content after the
    // second call.
    for (auto const& p : points) {
        out.add(p.x);
        out.add(p.y);
    }
    geometric::Geobox<int> box;
    out.add(calculator.calculate_largest_blob_bounding_box(box));
    add_box(out, box);
    for (auto it = calculator.begin(); it != calculator.end(); ++it) {
        BinaryConnectedComponent const& c = *it;
        out.add(c.count_pixel());
        out.add(c.count_stroke());
        add_box(out, c.get_bounding_box());
        std::vector<int> xs, ys;
        capture(out, [&] { c.get_boundary(xs, ys, in.flag()); });
        capture(out, [&] { out.add(c.is_thick_blob(image)); });
        out.add(static_cast<std::int64_t>(xs.size()));
    }
    // Drawing into a caller's bitonal image of some size.
    std::unique_ptr<ClassPage> const target = class_page(in, kBitonal | kGrey, 40);
    std::vector<int> selected;
    // The count is drawn once, when the loop starts. The indices may be negative or beyond the
    // number of components, so the selection also covers blobs that do not exist.
    for (int k = in.in_range(0, 4); k > 0; --k)
        selected.push_back(in.in_range(-2, 40));
    capture(out, [&] { calculator.create_images_formulated_with_selected_blobs(selected, *target->image); });
    for (auto it = calculator.begin(); it != calculator.end(); ++it) {
        capture(out, [&] { it->draw_blob_image(*target->image); });
        int const value = in.in_range(0, 255);
        int const zoom = in.hostile_int(3);
        capture(out, [&] { it->draw_blob_image(*target->image, value, zoom); });
        capture(out, [&] { it->undraw_blob_image(*target->image); });
    }
    // The target is meant to be drawn on, so its guards are checked and its bytes added to the
    // outcome, rather than requiring it to be unchanged.
    VELMO_FUZZ_CHECK(target->rows.guards_intact());
    out.add(target->rows.data(), target->rows.size());
}

// One byte value in eight gives a hostile coordinate; the others stay between -20 and 40, so
// negative positions are common too.
int coordinate(FuzzInput& in) { return in.byte() % 8 == 0 ? in.hostile_int(40) : in.in_range(-20, 40); }

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::unique_ptr<ClassPage> const page = class_page(in, in.byte() % 8 == 0 ? kAllTypes : kBitonal | kGrey, 40);
    std::unique_ptr<ClassPage> const second = class_page(in, kBitonal | kGrey, 24);
    Outcome out;
    ConnectedComponentCalculator calculator;
    calculator.set_eight_neighborhood(in.flag());
    calculator.set_keep_runs(in.byte() % 4 != 0);
    // Copies of a calculator that holds nothing yet.
    ConnectedComponentCalculator const empty_copy(calculator);
    // Assignment is tried on an empty calculator as well, separately from the copy constructor
    // above.
    ConnectedComponentCalculator empty_assigned;
    empty_assigned = calculator;
    out.add(empty_assigned.size());
    capture(out, [&] { calculator.formulate_connected_components(*page->image); });
    query(out, calculator, *page, in);
    // Copy and assignment are both made before the calculator labels the second page, so they hold
    // the first page's components.
    ConnectedComponentCalculator copy(calculator);
    ConnectedComponentCalculator assigned;
    assigned = calculator;
    Outcome from_copy;
    Outcome from_assigned;
    // Each query consumes input, so the two get readers of their own that start at the same first
    // byte. They then make identical choices, and any difference in outcome comes from the
    // calculators. The reader used so far has already moved on and could not serve here.
    FuzzInput replay_a(data, size);
    FuzzInput replay_b(data, size);
    query(from_copy, copy, *page, replay_a);
    query(from_assigned, assigned, *page, replay_b);
    VELMO_FUZZ_CHECK(from_copy == from_assigned);
    // Labelling a second page replaces the first page's components.
    capture(out, [&] { calculator.formulate_connected_components(*second->image); });
    query(out, calculator, *second, in);

    std::vector<int> xs, ys, out_xs, out_ys;
    for (int k = in.in_range(0, 6); k > 0; --k) {
        xs.push_back(coordinate(in));
        ys.push_back(coordinate(in));
    }
    // Occasionally there is one more y than x, so the call also meets lists of unequal length.
    if (in.byte() % 16 == 0)
        ys.push_back(0);
    // Sets whose box would be a legal but huge image cost only memory.
    auto span = [](std::vector<int> const& v) {
        // Counts both ends, so -20 and 40 span 61. The maximum is widened before subtracting
        // because the distance between two int values can exceed an int.
        return v.empty() ? 0 : static_cast<std::int64_t>(*std::max_element(v.begin(), v.end())) -
                                   *std::min_element(v.begin(), v.end()) + 1;
    };
    std::int64_t const box_x = span(xs), box_y = span(ys);
    // The limits on each side come first so that the product fits in 64 bits. An area of 2048 x
    // 2048 is still tried, 2049 x 2048 is skipped, and a side longer than INT_MAX is not counted
    // as huge, so that call is made.
    bool const huge = box_x <= INT_MAX && box_y <= INT_MAX && box_x * box_y > (1 << 22);
    geometric::Geobox<int> box;
    if (!huge)
        capture(out, [&] { out.add(calculator.calculate_largest_blob_bounding_box(xs, ys, box, out_xs, out_ys)); });
    // Added even when the call was skipped; the box then still has its initial state.
    add_box(out, box);
    for (std::size_t i = 0; i < out_xs.size(); ++i) {
        out.add(out_xs[i]);
        out.add(out_ys[i]);
    }
    // All drawing went to separate targets, so neither source page may have changed.
    VELMO_FUZZ_CHECK(page->unchanged());
    VELMO_FUZZ_CHECK(second->unchanged());
    return out;
}

}  // namespace

VELMO_FUZZ_TARGET(run)

/*
 * Tests connected component labelling on bitonal and grey images, the queries built on it and the
 * pool that holds elements in place. A plain flood fill over pixels serves as an independent
 * reference: boxes, pixel counts and the split into labels must agree for many random sizes.
 * Smaller drawings then fix what the reference cannot show, such as the order of components, how
 * their pieces are chained under one root, what copies own and when a query labels its image.
 * Options have to be set before labelling, as they act on the next run.
 */
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/components/NoDeletePoolAllocator.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>
#include <memory>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::BinaryConnectedComponent;
using geometric::ConnectedComponentCalculator;
using geometric::Geobox;
using geometric::Geoimage;
using velmo_test::picture;

// (min x, min y, max x, max y, pixel count) of one component.
using Summary = std::tuple<int, int, int, int, unsigned>;

// Sorted, because the calculator may number components in another order than the flood fill; two
// images with the same shapes then give equal lists.
std::vector<Summary> summaries(ConnectedComponentCalculator& calculator) {
    std::vector<Summary> out;
    for (auto it = calculator.begin(); it != calculator.end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        out.emplace_back(box.min_x, box.min_y, box.max_x, box.max_y, it->count_pixel());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Breadth-first flood fill over the pixels; fills `labels` (0 background).
std::vector<Summary> flood_fill(Geoimage const& image, bool eight, std::vector<int>& labels) {
    int const w = image.Width();
    int const h = image.Height();
    // Widened before the multiplication, so the product is computed as size_t and not as int.
    labels.assign(static_cast<std::size_t>(w) * h, 0);
    std::vector<Summary> out;
    int next = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!image.fast_get_pixel_binary_image(x, y) || labels[y * w + x] != 0)
                continue;
            ++next;
            // The box starts as the seed pixel but the count starts at 0, because the seed is
            // counted like every other pixel when it leaves the queue.
            Summary s{x, y, x, y, 0u};
            std::deque<std::pair<int, int>> queue{{x, y}};
            // Pixels are labelled when they are queued, not when they are taken out. Otherwise one
            // reachable from several neighbours would be queued, and counted, more than once.
            labels[y * w + x] = next;
            while (!queue.empty()) {
                // Bound by value: pop_front destroys the element, and references to it would
                // dangle.
                auto const [px, py] = queue.front();
                queue.pop_front();
                std::get<0>(s) = std::min(std::get<0>(s), px);
                std::get<1>(s) = std::min(std::get<1>(s), py);
                std::get<2>(s) = std::max(std::get<2>(s), px);
                std::get<3>(s) = std::max(std::get<3>(s), py);
                ++std::get<4>(s);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int const nx = px + dx;
                        int const ny = py + dy;
                        // Skips the pixel itself, diagonal steps in the 4-neighbourhood and
                        // anything outside the image. The bounds are tested here, before the pixel
                        // and its label are read below.
                        if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0) || nx < 0 || ny < 0 ||
                            nx >= w || ny >= h)
                            continue;
                        if (image.fast_get_pixel_binary_image(nx, ny) && labels[ny * w + nx] == 0) {
                            labels[ny * w + nx] = next;
                            queue.emplace_back(nx, ny);
                        }
                    }
            }
            out.push_back(s);
        }
    std::sort(out.begin(), out.end());
    return out;
}

// The two labellings split the pixels alike: labels map one to one.
bool same_partition(std::vector<int> const& a, std::vector<int> const& b) {
    // Collects each distinct pair of labels seen on the same pixel. The labellings match if no
    // label occurs in two pairs on either side: (1, 1) and (1, 2) mean that b splits a component
    // of a, (1, 2) and (2, 2) that b joins two. Both vectors must have the same length.
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A pixel that is background in only one labelling settles the matter at once.
        if ((a[i] == 0) != (b[i] == 0))
            return false;
        if (a[i] != 0)
            pairs.emplace_back(a[i], b[i]);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    std::vector<int> firsts;
    std::vector<int> seconds;
    for (auto const& p : pairs) {
        firsts.push_back(p.first);
        seconds.push_back(p.second);
    }
    // The pairs are sorted by their first member, so firsts is already in order; seconds has to be
    // sorted before adjacent_find can see its duplicates.
    std::sort(seconds.begin(), seconds.end());
    return std::adjacent_find(firsts.begin(), firsts.end()) == firsts.end() &&
           std::adjacent_find(seconds.begin(), seconds.end()) == seconds.end();
}

// Both options are set before labelling, since they decide how it is done. Many callers pass a
// temporary image, so the components are queried after that image is gone.
ConnectedComponentCalculator labelled(Geoimage const& image, bool eight = true, bool keep_runs = true) {
    ConnectedComponentCalculator calculator;
    calculator.set_eight_neighborhood(eight);
    calculator.set_keep_runs(keep_runs);
    calculator.formulate_connected_components(image);
    return calculator;
}

int label_at(std::vector<int> const& labels, int width, int x, int y) { return labels[y * width + x]; }

TEST(ConnectedComponentCalculator, AgreesWithFloodFillOnRandomImages) {
    std::mt19937 random(11);
    // The widths lie on and next to multiples of 8, 32 and 64, where runs end at or cross byte and
    // word borders. As random_bitonal sets the padding bits black, a run read past the last column
    // would change a box or a count.
    for (int width : {1, 7, 8, 31, 32, 33, 63, 64, 65, 100})
        for (int height : {1, 2, 5, 17, 40})
            for (double black : {0.1, 0.35, 0.5, 0.7})
                for (bool eight : {true, false}) {
                    Geoimage const image = velmo_test::random_bitonal(height, width, black, random);
                    std::vector<int> reference_labels;
                    std::vector<Summary> const reference = flood_fill(image, eight, reference_labels);
                    SCOPED_TRACE(testing::Message() << width << " x " << height << " black " << black
                                                    << (eight ? " 8" : " 4") << "-neighbourhood");

                    ConnectedComponentCalculator calculator = labelled(image, eight);
                    ASSERT_EQ(calculator.size(), static_cast<int>(reference.size()));
                    ASSERT_EQ(summaries(calculator), reference);
                    std::vector<int> labels;
                    calculator.calculate_label_image(image, labels, 0);
                    // Compares the split and not the numbers, because the two methods may number
                    // the same components differently.
                    ASSERT_TRUE(same_partition(labels, reference_labels));

                    // Without kept runs the boxes and pixel counts must still come out the same.
                    ConnectedComponentCalculator runless = labelled(image, eight, false);
                    ASSERT_EQ(summaries(runless), reference);
                }
}

TEST(ConnectedComponentCalculator, DiagonalNeighboursDependOnTheNeighbourhood) {
    Geoimage const image = picture({"#.", ".#"});
    EXPECT_EQ(labelled(image, true).size(), 1);
    EXPECT_EQ(labelled(image, false).size(), 2);
}

// The two arms start as separate strokes and meet only in the last row. They stay two chained
// pieces, while the pixel count, 2 + 2 + 4 = 8, covers the whole chain.
TEST(ConnectedComponentCalculator, UShapeIsOneComponentOfSeveralPieces) {
    ConnectedComponentCalculator calculator = labelled(picture({"#..#", "#..#", "####"}));
    ASSERT_EQ(calculator.size(), 1);
    BinaryConnectedComponent& root = *calculator.begin();
    EXPECT_TRUE(root.is_top_level());
    EXPECT_EQ(root.count_stroke(), 2);
    EXPECT_EQ(root.count_pixel(), 8u);
}

TEST(ConnectedComponentCalculator, SecondRunUnderOneStrokeHeadsTheComponent) {
    // Row 1's two runs both touch row 0's first run: the run at column 2 gets a
    // new piece, made after the piece of column 7, which becomes the root.
    Geoimage const image = picture({"#####..#", "#.#....#"});
    ConnectedComponentCalculator calculator = labelled(image);
    ASSERT_EQ(calculator.size(), 2);

    std::vector<int> labels;
    calculator.calculate_label_image(image, labels, 0);
    // Labels follow the order of the roots: column 7 gets 1, although the other component has the
    // first pixel of the image.
    EXPECT_EQ(label_at(labels, 8, 7, 0), 1);
    EXPECT_EQ(label_at(labels, 8, 0, 0), 2);
    EXPECT_EQ(label_at(labels, 8, 2, 1), 2);

    auto second = ++calculator.begin();
    BinaryConnectedComponent& root = *second;
    EXPECT_EQ(root.count_stroke(), 2);
    // The root's own stroke is just the single pixel at column 2. The older piece, which began in
    // row 0, comes next in the chain.
    EXPECT_EQ(root.stroke().pixel_count(), 1u);
    BinaryConnectedComponent& oldest = *root.next();
    EXPECT_EQ(oldest.count_pixel(), 7u);
    // Either piece reports the total of the chain, 5 + 1 + 1 = 7, so a count taken from any piece
    // must not be added to that of its siblings.
    EXPECT_EQ(root.count_pixel(), 7u);
    EXPECT_EQ(oldest.get_first_element(), &root);
    // Equality holds between different pieces of one component, so it says nothing about their
    // being the same object.
    EXPECT_TRUE(oldest == root);
}

TEST(ConnectedComponentCalculator, ChainsMergeWhenBranchesMeet) {
    // Three strokes from the top join in the last row; a fourth stays apart.
    Geoimage const image = picture({"#.#.#..#", "#.#.#..#", "#####..."});
    ConnectedComponentCalculator calculator = labelled(image);
    EXPECT_EQ(calculator.size(), 2);
    // The joined strokes have 3 + 3 + 5 = 11 pixels and the separate one at column 7 has 2.
    std::vector<Summary> const expected = {Summary{0, 0, 4, 2, 11u}, Summary{7, 0, 7, 1, 2u}};
    EXPECT_EQ(summaries(calculator), expected);
}

TEST(ConnectedComponentCalculator, EmptyImageHasNoComponents) {
    Geoimage const image(5, 10, Geoimage::BITONAL);
    ConnectedComponentCalculator calculator = labelled(image);
    EXPECT_EQ(calculator.size(), 0);
    EXPECT_TRUE(calculator.begin() == calculator.end());
    EXPECT_TRUE(calculator.isemptyblob());
    std::vector<int> labels;
    calculator.calculate_label_image(image, labels, 0);
    EXPECT_EQ(labels, std::vector<int>(50, 0));
    // Starts as a non-empty box, to show that the query resets it when there is no component,
    // rather than leaving the old value.
    Geobox<int> box(1, 1, 1, 1);
    EXPECT_EQ(calculator.calculate_largest_blob_bounding_box(box), 0);
    EXPECT_TRUE(box.is_empty());
    // An image without any size is accepted too and has no components.
    EXPECT_EQ(labelled(Geoimage()).size(), 0);
}

TEST(ConnectedComponentCalculator, LabelImageWithBorder) {
    Geoimage image(5, 10, Geoimage::BITONAL);
    // set_pixel takes the column first, whereas the image constructor takes the height first.
    image.set_pixel(0, 0, 1);
    image.set_pixel(9, 4, 1);
    ConnectedComponentCalculator calculator;
    std::vector<int> labels;
    // The calculator has not labelled anything yet, so this call does it. A border of 2 makes the
    // label image 14 wide and 9 high, and pixel (x, y) lands at (y + 2) * 14 + x + 2: (0, 0) at 30
    // and (9, 4) at 95.
    calculator.calculate_label_image(image, labels, 2);
    ASSERT_EQ(labels.size(), 14u * 9u);
    EXPECT_EQ(labels[2 * 14 + 2], 1);
    EXPECT_EQ(labels[(4 + 2) * 14 + 9 + 2], 2);
    EXPECT_EQ(std::count(labels.begin(), labels.end(), 0), 14 * 9 - 2);
    EXPECT_THROW(calculator.calculate_label_image(image, labels, -1), geometric::Geometricexception);
    // Components that do not fit a smaller image are refused, not written past the labels.
    EXPECT_THROW(calculator.calculate_label_image(Geoimage(3, 4, Geoimage::BITONAL), labels, 0),
                 geometric::Geometricexception);
}

// Once components exist, the queries answer from them and do not label the image they are given.
// The second image is one solid block, yet every answer below describes the two dots of the first.
TEST(ConnectedComponentCalculator, QueriesLabelOnlyAnEmptyCalculator) {
    Geoimage const first = picture({"#..#", "...."});
    Geoimage const second = picture({"####", "####"});
    ConnectedComponentCalculator calculator;
    std::vector<int> heights;
    std::vector<int> widths;
    calculator.calculate_blob_dimensions(first, heights, widths);
    EXPECT_EQ(heights, (std::vector<int>{1, 1}));
    // Results are appended: the two widths of this call follow the two of the call before.
    // Labelling the second image would have added a single 4.
    calculator.calculate_blob_widths(second, widths);
    EXPECT_EQ(widths, (std::vector<int>{1, 1, 1, 1}));
    calculator.calculate_blob_heights(second, heights);
    EXPECT_EQ(heights.size(), 4u);
    std::list<geometric::TextBlob> blobs;
    calculator.calculate_feature_blobs(second, blobs);
    ASSERT_EQ(blobs.size(), 2u);
    EXPECT_EQ(blobs.back().area, 1u);
    EXPECT_EQ(blobs.back().box.min_x, 3);
    EXPECT_TRUE(blobs.back().component->is_top_level());
    std::vector<geometric::Geocoordinate<int>> tops;
    calculator.obtain_blob_top_points(second, tops);
    EXPECT_EQ(tops, (std::vector<geometric::Geocoordinate<int>>{{0, 0}, {3, 0}}));
    // Row 0 still has the first image's two runs; the second image has one run there.
    EXPECT_EQ(calculator.obtain_runs_in_image(second)->front().size(), 2);
}

TEST(ConnectedComponentCalculator, RelabellingReplacesTheEarlierComponents) {
    std::mt19937 random(5);
    Geoimage const first = velmo_test::random_bitonal(30, 50, 0.4, random);
    Geoimage const second = velmo_test::random_bitonal(20, 70, 0.4, random);
    ConnectedComponentCalculator calculator;
    calculator.formulate_connected_components(first);
    calculator.formulate_connected_components(second);

    ConnectedComponentCalculator fresh = labelled(second);
    EXPECT_EQ(summaries(calculator), summaries(fresh));
    std::vector<int> labels;
    std::vector<int> fresh_labels;
    calculator.calculate_label_image(second, labels, 1);
    fresh.calculate_label_image(second, fresh_labels, 1);
    // The label values themselves must match, not just the split, so nothing of the first image
    // may shift the numbering.
    EXPECT_EQ(labels, fresh_labels);
    std::vector<int> xs;
    std::vector<int> ys;
    for (auto it = calculator.begin(); it != calculator.end(); ++it)
        it->get_element_coordinates(xs, ys);
    // The coordinates of all components were appended to the same lists, so their number must
    // equal that of all labelled pixels, each listed once. The label image has a border of 1, but
    // its zeros do not count.
    EXPECT_EQ(xs.size(), std::count_if(labels.begin(), labels.end(), [](int l) { return l != 0; }));

    // Labelling again without runs leaves no runs of the earlier image behind.
    ConnectedComponentCalculator switched;
    Geoimage const dot = picture({"#"});
    switched.formulate_connected_components(dot);
    ASSERT_TRUE(switched.obtain_runs_in_image(dot));
    // Changing the option leaves the labelled components as they are; the next labelling applies
    // it and must then drop the runs kept before.
    switched.set_keep_runs(false);
    switched.formulate_connected_components(dot);
    EXPECT_FALSE(switched.obtain_runs_in_image(dot));
    EXPECT_EQ(switched.size(), 1);
}

TEST(ConnectedComponentCalculator, CopiesLinkTheirOwnPieces) {
    std::mt19937 random(9);
    Geoimage const image = velmo_test::random_bitonal(25, 40, 0.45, random);
    // Held by a pointer so that it can be destroyed before the copies are examined.
    auto source = std::make_unique<ConnectedComponentCalculator>(labelled(image));
    std::vector<Summary> const expected = summaries(*source);
    std::vector<int> expected_labels;
    source->calculate_label_image(image, expected_labels, 0);

    ConnectedComponentCalculator copy(*source);
    ConnectedComponentCalculator assigned;
    // The target of the assignment already has a component, which must be replaced and not kept
    // beside the new ones.
    assigned.formulate_connected_components(picture({"#"}));
    assigned = *source;
    // From here on, any link in a copy that still led to the source's pieces would dangle.
    source.reset();
    for (ConnectedComponentCalculator* calculator : {&copy, &assigned}) {
        EXPECT_EQ(summaries(*calculator), expected);
        std::vector<int> labels;
        calculator->calculate_label_image(image, labels, 0);
        EXPECT_EQ(labels, expected_labels);
        for (auto it = calculator->begin(); it != calculator->end(); ++it)
            for (BinaryConnectedComponent* p = &*it; p != nullptr; p = p->next())
                EXPECT_EQ(p->get_first_element(), &*it);
    }
}

// Any value other than 0 is foreground, whether 1, 200 or 255. The pixel of value 1 at (5, 1)
// touches (4, 0) diagonally and joins it in a component of two pixels.
TEST(ConnectedComponentCalculator, GreyImagesGiveTheSameComponentsWithOrWithoutRuns) {
    Geoimage grey(3, 6, Geoimage::GREY);
    for (int x : {0, 1, 4})
        grey.get_nth_line(0)[x] = 200;
    grey.get_nth_line(1)[5] = 1;
    grey.get_nth_line(2)[2] = 255;
    std::vector<Summary> const expected = {Summary{0, 0, 1, 0, 2u}, Summary{2, 2, 2, 2, 1u},
                                           Summary{4, 0, 5, 1, 2u}};
    ConnectedComponentCalculator with_runs = labelled(grey);
    ConnectedComponentCalculator without_runs = labelled(grey, true, false);
    EXPECT_EQ(summaries(with_runs), expected);
    EXPECT_EQ(summaries(without_runs), expected);
    EXPECT_FALSE(without_runs.obtain_runs_in_image(grey));
}

// Both pairs in row 0 have two pixels. The result is that pixel count, and the box is the one of
// the pair found first, columns 0 to 1.
TEST(ConnectedComponentCalculator, LargestBoxKeepsTheEarlierOnTies) {
    ConnectedComponentCalculator calculator = labelled(picture({"##..##", "......", "#....."}));
    Geobox<int> box;
    EXPECT_EQ(calculator.calculate_largest_blob_bounding_box(box), 2);
    EXPECT_EQ(box.min_x, 0);
    EXPECT_EQ(box.max_x, 1);
}

// The points need not start at the origin, and both the box and the returned points are in the
// caller's coordinates. The diagonal counts as one component of 3, so it beats the pair.
TEST(ConnectedComponentCalculator, LargestComponentOfAPointSet) {
    // Around (100, 50): a 3-pixel diagonal and a 2-pixel pair apart from it.
    std::vector<int> const xs = {100, 101, 102, 110, 111};
    std::vector<int> const ys = {50, 51, 52, 50, 50};
    ConnectedComponentCalculator calculator;
    Geobox<int> box;
    std::vector<int> out_xs;
    std::vector<int> out_ys;
    EXPECT_EQ(calculator.calculate_largest_blob_bounding_box(xs, ys, box, out_xs, out_ys), 3);
    EXPECT_EQ(box.min_x, 100);
    EXPECT_EQ(box.max_x, 102);
    EXPECT_EQ(box.min_y, 50);
    EXPECT_EQ(box.max_y, 52);
    EXPECT_EQ(out_xs, (std::vector<int>{100, 101, 102}));
    EXPECT_EQ(out_ys, (std::vector<int>{50, 51, 52}));

    struct Case {
        std::vector<int> xs, ys;
        int count, min_x, max_x, min_y, max_y;
        std::vector<int> out_xs;
    };
    // A single point is a component of its own; of two equal ones the
    // earlier is kept.
    Case const cases[] = {{{5}, {7}, 1, 5, 5, 7, 7, {5}}, {{0, 2}, {0, 0}, 1, 0, 0, 0, 0, {0}}};
    for (Case const& c : cases) {
        // Each case gets a new calculator, while the box is shared, so every call has to overwrite
        // the box left by the one before.
        ConnectedComponentCalculator points;
        std::vector<int> found_xs;
        std::vector<int> found_ys;
        EXPECT_EQ(points.calculate_largest_blob_bounding_box(c.xs, c.ys, box, found_xs, found_ys), c.count);
        EXPECT_EQ(box.min_x, c.min_x);
        EXPECT_EQ(box.max_x, c.max_x);
        EXPECT_EQ(box.min_y, c.min_y);
        EXPECT_EQ(box.max_y, c.max_y);
        EXPECT_EQ(found_xs, c.out_xs);
    }

    ConnectedComponentCalculator none;
    // No points is a valid input with the answer 0, whereas lists of unequal length are refused.
    EXPECT_EQ(none.calculate_largest_blob_bounding_box({}, {}, box, out_xs, out_ys), 0);
    EXPECT_THROW(none.calculate_largest_blob_bounding_box({1}, {}, box, out_xs, out_ys),
                 geometric::Geometricexception);
}

TEST(ConnectedComponentCalculator, DrawsSelectedComponents) {
    Geoimage const image = picture({"#.#.#", "#...#"});
    ConnectedComponentCalculator calculator = labelled(image);
    Geoimage target = picture({".....", "...#."});
    // The numbers are positions in component order, starting from 0: 2 and 0 select the columns at
    // x = 4 and x = 0. The order given does not matter, and 7 and -1, which name no component, are
    // ignored.
    calculator.create_images_formulated_with_selected_blobs({2, 0, 7, -1}, target);
    // Drawing only adds black: the pixel at (3, 1) that was in the target before is still there.
    EXPECT_EQ(velmo_test::drawing(target), (std::vector<std::string>{"#...#", "#..##"}));
    Geoimage small(2, 3, Geoimage::BITONAL);
    // Component 2 lies in column 4, outside an image 3 pixels wide, and is refused rather than
    // clipped.
    EXPECT_THROW(calculator.create_images_formulated_with_selected_blobs({2}, small), geometric::Geometricexception);
}

TEST(BinaryConnectedComponent, PixelsTopPointAndDrawing) {
    Geoimage const image = picture({"...##", "..##.", "##..."});
    ConnectedComponentCalculator calculator = labelled(image);
    ASSERT_EQ(calculator.size(), 1);
    BinaryConnectedComponent& root = *calculator.begin();
    std::vector<int> xs;
    std::vector<int> ys;
    root.get_element_coordinates(xs, ys);
    // Pixels come row by row and from left to right within a row, and the top point is the first
    // of them.
    EXPECT_EQ(xs, (std::vector<int>{3, 4, 2, 3, 0, 1}));
    EXPECT_EQ(ys, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    geometric::Geocoordinate<int> top;
    root.get_top_point(top);
    EXPECT_EQ(top, geometric::Geocoordinate<int>(3, 0));

    Geoimage canvas(3, 5, Geoimage::BITONAL);
    root.draw_blob_image(canvas);
    EXPECT_EQ(velmo_test::drawing(canvas), velmo_test::drawing(image));
    // Undrawing clears exactly the pixels that were drawn, which leaves the canvas white again.
    root.undraw_blob_image(canvas);
    EXPECT_EQ(velmo_test::drawing(canvas), velmo_test::drawing(Geoimage(3, 5, Geoimage::BITONAL)));

    Geoimage zoomed(6, 10, Geoimage::GREY);
    // With a zoom of 2 each pixel becomes a 2 x 2 square of value 7: (3, 0) fills columns 6 and 7
    // of rows 0 and 1, so column 5 stays 0. Six pixels give 6 * 4 = 24 cells.
    root.draw_blob_image(zoomed, 7, 2);
    EXPECT_EQ(zoomed.get_nth_line(0)[6], 7);
    EXPECT_EQ(zoomed.get_nth_line(1)[9], 7);
    EXPECT_EQ(zoomed.get_nth_line(0)[5], 0);
    EXPECT_EQ(std::count(zoomed.begin(), zoomed.end(), 7), 6 * 4);
    // Row 2 of the component needs rows 4 and 5 when doubled, so an image of 5 rows is one short.
    Geoimage too_small(5, 10, Geoimage::GREY);
    EXPECT_THROW(root.draw_blob_image(too_small, 7, 2), geometric::Geometricexception);
    // Without a value and a zoom the call accepts the bitonal canvas above but refuses this grey
    // image, although it is large enough.
    EXPECT_THROW(root.draw_blob_image(zoomed), geometric::Geometricexception);
}

// Unlike the pixel count, the top point is read from the kept runs, so without them the call
// throws instead of returning a made-up point.
TEST(BinaryConnectedComponent, TopPointNeedsKeptRuns) {
    ConnectedComponentCalculator calculator = labelled(picture({"#"}), true, false);
    geometric::Geocoordinate<int> top;
    EXPECT_THROW(calculator.begin()->get_top_point(top), geometric::Geometricexception);
}

TEST(NoDeletePoolAllocator, BlocksDoubleAndElementsStayPut) {
    geometric::NoDeletePoolAllocator<int> pool;
    EXPECT_TRUE(pool.first_block_empty());
    std::vector<int*> made;
    for (int i = 0; i < 75; ++i)
        made.push_back(pool.create(i));
    std::vector<std::size_t> capacities;
    for (auto const& block : pool.blocks())
        capacities.push_back(block.capacity());
    // Blocks of 10, 20 and 40 hold 70 elements, so the last 5 of the 75 open a block of 80.
    EXPECT_EQ(capacities, (std::vector<std::size_t>{10, 20, 40, 80}));
    int expected = 0;
    for (auto it = pool.begin(); it != pool.end(); ++it, ++expected) {
        // The addresses returned by create must still be valid after later blocks were added,
        // since components keep pointers to such elements. Iteration crosses the blocks in order
        // of creation.
        EXPECT_EQ(&*it, made[static_cast<std::size_t>(expected)]);
        EXPECT_EQ(*it, expected);
    }
    EXPECT_EQ(expected, 75);
}

TEST(ConnectedComponentCalculator, ManyComponentsAcrossPoolBlocks) {
    // 60 separate dots, then a bar under all of them that joins them row by row.
    std::vector<std::string> rows = {std::string(120, '.'), std::string(120, '.')};
    for (int i = 0; i < 60; ++i)
        rows[0][2 * i] = '#';
    ConnectedComponentCalculator apart = labelled(picture(rows));
    EXPECT_EQ(apart.size(), 60);
    rows[1] = std::string(120, '#');
    // Each dot stands directly on the bar, so they join even in the 4-neighbourhood: 60 dots and
    // 120 bar pixels make 180, summed over a long chain of pieces.
    ConnectedComponentCalculator joined = labelled(picture(rows), false);
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined.begin()->count_pixel(), 180u);
}

}  // namespace

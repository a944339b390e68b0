#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/geometry/Geocoordinate.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boundary/estimation/BlobSelector.h"

using geometric::Geobox;
using geometric::Geocoordinate;
using geometric_test::BlobSelector;

namespace {

using Contour = std::vector<Geocoordinate<int>>;
using Selected = BlobSelector::SelectedBlob;

Geobox<int> box(int min_x, int min_y, int max_x, int max_y) { return Geobox<int>(max_x, max_y, min_x, min_y); }

// The border pixels of the box, clockwise from its top-left corner.
Contour outline(Geobox<int> const& b) {
    Contour c;
    for (int x = b.min_x; x < b.max_x; ++x)
        c.emplace_back(x, b.min_y);
    for (int y = b.min_y; y < b.max_y; ++y)
        c.emplace_back(b.max_x, y);
    for (int x = b.max_x; x > b.min_x; --x)
        c.emplace_back(x, b.max_y);
    for (int y = b.max_y; y > b.min_y; --y)
        c.emplace_back(b.min_x, y);
    return c;
}

// Analysis blobs whose contours are their box outlines, on a 1000 x 1000
// image: thresholds 200000 for the area, 200 for height and width.
struct Blobs {
    explicit Blobs(std::vector<Geobox<int>> b) : boxes(std::move(b)) {
        for (Geobox<int> const& each : boxes)
            contours.push_back(outline(each));
    }
    std::vector<Selected> select() const { return BlobSelector(contours, boxes, 1000, 1000, 0.2f, 0.1f).select(); }

    std::vector<Geobox<int>> boxes;
    std::vector<Contour> contours;
};

std::vector<int> indices(std::vector<Selected> const& selection) {
    std::vector<int> out;
    for (Selected const& e : selection)
        out.push_back(e.blob_index);
    return out;
}

}  // namespace

// Which blobs are chosen, in the order they are tried.
TEST(BlobSelector, ChoosesByAreaThenHeightThenWidth) {
    struct Case {
        char const* name;
        std::vector<Geobox<int>> boxes;
        std::vector<int> selected;
    };
    Case const cases[] = {
        {"no blob", {}, {}},
        // The area pass takes the page; the other passes find no blob left.
        {"one page", {box(100, 100, 899, 899)}, {0}},
        // Too small for the area pass, tall enough for the height pass.
        {"one tall bar", {box(500, 100, 509, 399)}, {0}},
        // A blob along three borders and an inner page: the inner one first.
        {"inner page first", {box(0, 0, 999, 700), box(200, 200, 800, 600)}, {1, 0}},
        // Equal areas: the earlier blob is the best.
        {"tie", {box(0, 0, 499, 499), box(500, 500, 999, 999)}, {0, 1}},
        // A blob inside the first one's box leaves the area list again; the
        // height pass brings it back...
        {"nested by area", {box(100, 100, 899, 899), box(200, 200, 700, 700)}, {0, 1}},
        // ... here for good: the height pass drops the bar inside the first
        // tall bar, and the width pass finds it too narrow.
        {"nested by height", {box(100, 100, 899, 899), box(20, 50, 40, 950), box(25, 100, 35, 700)}, {0, 1}},
        // The two largest by area, then the two tallest of the rest, then the
        // widest of what is left.
        {"six blobs",
         {box(100, 100, 599, 599), box(600, 600, 999, 999), box(0, 600, 299, 999), box(700, 0, 749, 400),
          box(800, 0, 829, 300), box(300, 620, 600, 660)},
         {0, 1, 3, 2, 5}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.selected, indices(Blobs(c.boxes).select())) << c.name;
}

TEST(BlobSelector, EntriesRecordBordersSmallnessAndUsability) {
    std::vector<Selected> const inner = Blobs({box(0, 0, 999, 700), box(200, 200, 800, 600)}).select();
    ASSERT_EQ(2u, inner.size());
    EXPECT_FALSE(inner[0].touches_two_borders);
    EXPECT_TRUE(inner[1].touches_two_borders);
    EXPECT_FALSE(inner[0].small);
    EXPECT_EQ(1, inner[0].usability);

    // Kept by the height pass (300 > 100) though short of its threshold
    // (300 >= 200, not small); a thin elongated blob is unusable.
    std::vector<Selected> const bar = Blobs({box(500, 100, 509, 399)}).select();
    ASSERT_EQ(1u, bar.size());
    EXPECT_FALSE(bar[0].small);
    EXPECT_EQ(0, bar[0].usability);

    // Each blob's eccentricity is its own: after a square, a thin bar is
    // still found elongated.
    std::vector<Selected> const two = Blobs({box(300, 300, 549, 549), box(700, 100, 709, 339)}).select();
    ASSERT_EQ(2u, two.size());
    EXPECT_EQ(0, two[0].blob_index);
    EXPECT_EQ(1, two[0].usability);
    EXPECT_EQ(0, two[1].usability);

    // Appended at more than half the threshold, small below it.
    std::vector<Selected> const low = Blobs({box(500, 100, 509, 249)}).select();
    ASSERT_EQ(1u, low.size());
    EXPECT_TRUE(low[0].small);
    EXPECT_TRUE(Blobs({box(500, 100, 509, 199)}).select().empty());
}

// An elongated blob (eccentricity at least 0.99) is used only when its
// thickness across (its box's smaller extent over the image's) reaches the
// share; exactly the share counts as used, more as used though elongated.
TEST(BlobSelector, UsabilityOfElongatedBlobs) {
    Contour stroke;
    for (int i = 0; i < 1000; ++i)
        stroke.emplace_back(i, 500);
    Contour round;
    for (int i = 0; i < 360; ++i)
        round.emplace_back(500 + static_cast<int>(300 * std::cos(i * 0.01745)),
                           500 + static_cast<int>(300 * std::sin(i * 0.01745)));
    struct Case {
        Contour const* contour;
        Geobox<int> box;
        int usability;
    };
    Case const cases[] = {
        {&stroke, box(0, 475, 999, 524), 0},   // 50 of 1000 across
        {&stroke, box(0, 450, 999, 549), 1},   // exactly 0.1
        {&stroke, box(0, 400, 999, 599), 2},   // 0.2
        {&stroke, box(475, 0, 524, 999), 0},   // taller than wide: its width
        {&stroke, box(400, 0, 599, 999), 2},
        {&round, box(475, 0, 524, 999), 1},    // not elongated
    };
    for (Case const& c : cases) {
        std::vector<Contour> const contours = {*c.contour};
        std::vector<Geobox<int>> const boxes = {c.box};
        BlobSelector const selector(contours, boxes, 1000, 1000, 0.2f, 0.1f);
        EXPECT_EQ(c.usability, selector.usability(0)) << c.box.min_x << ", " << c.box.min_y;
    }
}

TEST(BlobSelector, BorderCount) {
    std::vector<Contour> const contours;
    std::vector<Geobox<int>> const boxes;
    BlobSelector const selector(contours, boxes, 640, 480, 0.2f, 0.1f);
    EXPECT_EQ(0, selector.border_count(box(6, 6, 633, 473)));
    EXPECT_EQ(4, selector.border_count(box(5, 5, 634, 474)));
    EXPECT_EQ(2, selector.border_count(box(0, 100, 634, 200)));
}

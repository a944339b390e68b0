/*
 * Tests TextBlobFilter on hand-made boxes with freely chosen areas, so no image or labelling is
 * needed. Selection drops blobs at the page border, moves those outside an area band from the
 * regular to the irregular list, and reports whether enough remain. The bottom-point queries then
 * look up the regular blob holding each point, and the bottom-right one goes on along the
 * irregular blobs beside it. Both lists are thus shared state: what selection moves out changes
 * what the later queries find.
 */
#include <velmo/analysis/page/TextBlobFilter.h>
#include <velmo/imaging/components/TextBlob.h>
#include <velmo/imaging/geometry/Geocoordinate.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <vector>

#include "analysis/page/PageTestBlobs.h"

using geometric::Geocoordinate;
using geometric::TextBlob;
using geometric::TextBlobFilter;
using velmo_test::box_blob;

namespace {

using Points = std::vector<Geocoordinate<float>>;

// The page size has to be set along with the blobs, since the border test compares boxes with it;
// valid columns and rows are 0 to 99.
TextBlobFilter page_filter(std::list<TextBlob> const& regular) {
    TextBlobFilter filter;
    filter.width = 100;
    filter.height = 100;
    filter.regular_blobs = regular;
    return filter;
}

std::vector<unsigned int> areas(std::list<TextBlob> const& blobs) {
    std::vector<unsigned int> out;
    for (TextBlob const& blob : blobs)
        out.push_back(blob.area);
    return out;
}

// Boxes are 4 columns wide and start every 6 columns from 2, so even eleven of them, ending at
// column 65, stay clear of the border. The area is independent of the box.
std::list<TextBlob> blobs_of_areas(std::vector<unsigned int> const& list) {
    std::list<TextBlob> blobs;
    int x = 2;
    for (unsigned int area : list) {
        blobs.push_back(box_blob(x, 10, x + 3, 14, area));
        x += 6;
    }
    return blobs;
}

}  // namespace

TEST(TextBlobFilter, AreaBandAroundTheMeanOrTheMedian) {
    struct Case {
        bool median;
        int minimum_area;
        std::vector<unsigned int> kept;
        std::vector<unsigned int> moved;
    };
    // The band runs from 0.3 to 5 times the reference area. The minimum area only picks which
    // blobs count towards that reference: with 25, the blobs of 30 and 200 average 115, and the 30
    // then falls below 34.5 and is moved although it helped to set the mean.
    Case const cases[] = {
        {true, 0, {20, 30}, {2, 200}},       // median 30: band [9, 150]
        {false, 0, {20, 30, 200}, {2}},      // mean 63: band [18.9, 315]
        {false, 25, {200}, {2, 20, 30}},     // mean of 30 and 200 only: band [34.5, 575]
        {true, 1000, {2, 20, 30, 200}, {}},  // no area to refer to: nothing moves
        {false, 1000, {2, 20, 30, 200}, {}},
    };
    for (Case const& c : cases) {
        TextBlobFilter filter = page_filter(blobs_of_areas({2, 20, 30, 200}));
        filter.para.use_median = c.median;
        filter.para.minimum_area = c.minimum_area;
        filter.irregular_blobs.push_back(box_blob(50, 50, 52, 52, 9));  // an earlier run's, cleared
        // At most four blobs are left, below the default minimum count of 10, so selection reports
        // failure even though it has sorted the lists.
        EXPECT_FALSE(filter.select_blob_for_horizontal_vp());
        EXPECT_EQ(c.kept, areas(filter.regular_blobs)) << c.median << " " << c.minimum_area;
        EXPECT_EQ(c.moved, areas(filter.irregular_blobs)) << c.median << " " << c.minimum_area;
    }
}

TEST(TextBlobFilter, ReferenceAreas) {
    TextBlobFilter filter = page_filter(blobs_of_areas({2, 20, 30, 200}));
    EXPECT_FLOAT_EQ(63.0f, filter.obtain_text_area_mean());
    // With an even count the upper of the two middle areas is taken: 30, not 20 or their mean 25.
    EXPECT_EQ(30, filter.obtain_text_area_median());
    filter.regular_blobs = blobs_of_areas({7, 3, 5});
    EXPECT_EQ(5, filter.obtain_text_area_median());
    // No blob reaches 10, so there is no reference. The median reports this as 0 and the mean as
    // NaN, which equals nothing and needs isnan.
    filter.para.minimum_area = 10;
    EXPECT_EQ(0, filter.obtain_text_area_median());
    EXPECT_TRUE(std::isnan(filter.obtain_text_area_mean()));
}

TEST(TextBlobFilter, BorderBlobsAreDropped) {
    struct Case {
        int min_x, min_y, max_x, max_y;
    };
    // One box for each side: left, top, right, bottom. Box limits are inclusive, so 99 is the last
    // column or row of the page.
    Case const touching[] = {{0, 10, 5, 15}, {10, 0, 15, 5}, {94, 10, 99, 15}, {10, 94, 15, 99}};
    for (Case const& c : touching) {
        std::list<TextBlob> blobs = blobs_of_areas({20, 20, 20});
        blobs.push_back(box_blob(c.min_x, c.min_y, c.max_x, c.max_y, 20));
        TextBlobFilter filter = page_filter(blobs);
        filter.select_blob_for_horizontal_vp();
        EXPECT_EQ(3u, filter.regular_blobs.size());
        // A border blob leaves both lists; it is not set aside like one of unsuitable area.
        EXPECT_TRUE(filter.irregular_blobs.empty());
    }
}

TEST(TextBlobFilter, SelectionNeedsMoreThanTheMinimumCount) {
    // Equal areas all lie inside their own band, so the count alone decides; exactly 10 is not
    // enough.
    for (unsigned int count : {10u, 11u}) {
        TextBlobFilter filter = page_filter(blobs_of_areas(std::vector<unsigned int>(count, 20)));
        EXPECT_EQ(count == 11, filter.select_blob_for_horizontal_vp()) << count;
    }
}

TEST(TextBlobFilter, EmptyRegularList) {
    TextBlobFilter filter = page_filter({});
    filter.irregular_blobs.push_back(box_blob(10, 10, 12, 30, 50));
    Points centres;
    filter.obtain_regular_text_bottom_centers(centres);
    EXPECT_TRUE(centres.empty());
    Points const points = {Geocoordinate<float>(11, 20), Geocoordinate<float>(3, 4)};
    Points left;
    Points right;
    filter.obtain_regular_text_bottom_left(points, left);
    filter.obtain_regular_text_bottom_right(points, right, 5.0f);
    // The outputs still get one default entry per point. The first point lies inside the removed
    // blob, which does not count: only regular blobs are searched for the point.
    EXPECT_EQ(Points(2), left);
    EXPECT_EQ(Points(2), right);
    EXPECT_FALSE(filter.select_blob_for_horizontal_vp());
}

TEST(TextBlobFilter, BottomCentresAndLeftEnds) {
    TextBlobFilter filter = page_filter({box_blob(10, 10, 21, 20, 50), box_blob(30, 8, 35, 18, 30)});
    // The entry already present must survive: centres are appended, while the corner queries below
    // replace their output.
    Points centres = {Geocoordinate<float>(-1, -1)};
    filter.obtain_regular_text_bottom_centers(centres);
    EXPECT_EQ((Points{Geocoordinate<float>(-1, -1), Geocoordinate<float>(15.5f, 20), Geocoordinate<float>(32.5f, 18)}),
              centres);
    // The first blob holding a point gives its bottom-left corner; the
    // points may be the output.
    Points points = {Geocoordinate<float>(35, 18), Geocoordinate<float>(21.5f, 20), Geocoordinate<float>(10, 10)};
    // Box edges belong to the blob, so (35, 18) is a hit, while 21.5 is just past the first box's
    // last column 21 and gives (0, 0).
    filter.obtain_regular_text_bottom_left(points, points);
    EXPECT_EQ((Points{Geocoordinate<float>(30, 18), Geocoordinate<float>(0, 0), Geocoordinate<float>(10, 20)}),
              points);
}

TEST(TextBlobFilter, BottomRightWalksAlongTheRemovedBlobs) {
    // B at x 10 ... 20; removed blobs at 24 ... 30 and 33 ... 40 on its rows,
    // one at 60 ... 70 further on, and one below B's rows.
    TextBlobFilter filter =
        page_filter({box_blob(10, 10, 20, 20, 50), box_blob(80, 50, 85, 60, 40)});
    filter.irregular_blobs = {box_blob(24, 12, 30, 18, 9), box_blob(33, 11, 40, 19, 9),
                              box_blob(60, 12, 70, 18, 9), box_blob(22, 30, 90, 40, 9)};
    Points const points = {Geocoordinate<float>(15, 15), Geocoordinate<float>(82, 55), Geocoordinate<float>(5, 5)};
    struct Case {
        float step;
        Geocoordinate<float> first;
    };
    // Neither NaN nor 1e10 has an int value, so these two rows cover steps that cannot simply be
    // converted to a column count.
    float const nan = std::numeric_limits<float>::quiet_NaN();
    // The step is rounded to whole columns and each window starts behind the last column reached.
    // With 4, columns 21 to 24 meet the first removed blob and 31 to 34 the second, but 41 to 44
    // are empty, so the walk ends at (40, 19). With 20, the window 41 to 60 just touches the
    // third. The blob below B would give column 90 if rows were ignored.
    Case const cases[] = {
        {4.0f, Geocoordinate<float>(40, 19)},    // windows of 4 reach the second blob, not the third
        {0.4f, Geocoordinate<float>(20, 20)},    // a step below 0.5 walks by 1: the gap of 3 stops it
        {nan, Geocoordinate<float>(20, 20)},
        {1.4f, Geocoordinate<float>(20, 20)},
        {19.6f, Geocoordinate<float>(70, 18)},   // windows of 20 bridge the gap to the third
        {1e10f, Geocoordinate<float>(70, 18)},   // as wide as the page: all in one window
        {100.0f, Geocoordinate<float>(70, 18)},
    };
    for (Case const& c : cases) {
        Points right;
        EXPECT_TRUE((filter.obtain_regular_text_bottom_right(points, right, c.step), true));
        ASSERT_EQ(3u, right.size());
        EXPECT_EQ(c.first, right[0]) << c.step;
        EXPECT_EQ(Geocoordinate<float>(85, 60), right[1]) << c.step;  // nothing to its right
        EXPECT_EQ(Geocoordinate<float>(0, 0), right[2]) << c.step;    // in no blob
    }
    Points same = points;
    filter.obtain_regular_text_bottom_right(same, same, 4.0f);
    EXPECT_EQ(Geocoordinate<float>(40, 19), same[0]);
}

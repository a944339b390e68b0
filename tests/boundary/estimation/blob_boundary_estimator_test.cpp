#include <velmo/boundary/estimation/AdaptiveContourGenerator.h>
#include <velmo/boundary/estimation/AnalysisBlobExtractor.h>
#include <velmo/boundary/estimation/BlobBoundaryEstimator.h>
#include <velmo/boundary/model/BoundingLineArrayWrapper.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/DeskScenes.h"
#include "support/LineDistances.h"
#include "support/SyntheticPage.h"
#include "support/TestImages.h"

using geometric::Geobox;
using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric_test::BlobBoundaryEstimator;
using geometric_test::BoundingLineArrayWrapper;

namespace {

using Contours = std::vector<std::vector<Geocoordinate<int>>>;
using Boxes = std::vector<Geobox<int>>;
using Region = std::function<bool(int, int)>;

// A grey page of bright regions (200) on a dark ground (40), and the
// analysis blobs of its bright parts.
struct Drawing {
    Drawing(int width, int height, std::vector<Region> regions) {
        auto bright = [regions](int x, int y) {
            for (Region const& r : regions)
                if (r(x, y))
                    return true;
            return false;
        };
        grey = velmo_test::grey_image(width, height, [&](int x, int y) { return bright(x, y) ? 200 : 40; });
        Geoimage const objects =
            velmo_test::grey_image(width, height, [&](int x, int y) { return bright(x, y) ? 255 : 0; });
        geometric_test::AnalysisBlobExtractor().extract_analysis_blobs(objects, contours, boxes);
    }

    Geoimage grey;
    Contours contours;
    Boxes boxes;
};

Region rectangle(int min_x, int min_y, int max_x, int max_y) {
    return [=](int x, int y) { return x >= min_x && x <= max_x && y >= min_y && y <= max_y; };
}

// A w x h rectangle centred at (cx, cy), turned by the angle (degrees).
Region turned_rectangle(double cx, double cy, double w, double h, double degrees) {
    double const a = degrees * 3.141592653589793 / 180.0;
    double const c = std::cos(a), s = std::sin(a);
    return [=](int x, int y) {
        double const u = (x - cx) * c + (y - cy) * s;
        double const v = -(x - cx) * s + (y - cy) * c;
        return std::fabs(u) <= w / 2 && std::fabs(v) <= h / 2;
    };
}

}  // namespace

TEST(BlobBoundaryEstimator, NoAnalysisBlobLeavesAnEmptyModel) {
    Geoimage const grey = velmo_test::grey_image(64, 48, [](int, int) { return 90; });
    BoundingLineArrayWrapper model(64, 48, grey);
    Contours const contours;
    Boxes const boxes;
    BlobBoundaryEstimator estimator(contours, boxes, model);
    EXPECT_EQ(BlobBoundaryEstimator::AT_MOST_ONE_BOUNDARY, estimator.estimate_blob_lines());
    EXPECT_EQ(-1, estimator.status);
    EXPECT_TRUE(model.are_four_boundaries_invalid());
    EXPECT_EQ(4u, model.boundaries.size());
}

TEST(BlobBoundaryEstimator, RefusesContoursAndBoxesOfDifferentCounts) {
    Geoimage const grey = velmo_test::grey_image(64, 48, [](int, int) { return 90; });
    BoundingLineArrayWrapper model(64, 48, grey);
    Contours const contours(2);
    Boxes const boxes(1);
    BlobBoundaryEstimator estimator(contours, boxes, model);
    EXPECT_THROW(estimator.estimate_blob_lines(), geometric::Geometricexception);
    EXPECT_EQ(-1, estimator.status);
}

// The page gives four ready boundaries, and the narrow blob beside it, chosen
// by its height, is never looked at: its right side, further out, would
// have replaced the page's.
TEST(BlobBoundaryEstimator, OneReadyBlobEndsTheRun) {
    Drawing const drawing(1000, 800, {rectangle(100, 100, 899, 699), rectangle(920, 100, 980, 400)});
    ASSERT_EQ(2u, drawing.boxes.size());
    BoundingLineArrayWrapper model(1000, 800, drawing.grey);
    BlobBoundaryEstimator estimator(drawing.contours, drawing.boxes, model);
    EXPECT_EQ(BlobBoundaryEstimator::FOUR_BOUNDARIES, estimator.estimate_blob_lines());
    EXPECT_EQ(0, estimator.status);
    EXPECT_EQ(4u, model.boundaries.size());
    ASSERT_TRUE(model.are_four_boundaries_valid());
    EXPECT_EQ(100, model.vertical_left_most_x());
    EXPECT_EQ(100, model.horizontal_top_most_y());
    EXPECT_EQ(899, model.vertical_right_most_x());
    EXPECT_EQ(699, model.horizontal_bottom_most_y());
}

// Two blobs each leave a plausible set too small for a page. When the sets
// do not combine (here the combined top and bottom lie 30 degrees apart),
// the set of smaller area stands, its vertices and score with it.
TEST(BlobBoundaryEstimator, TheSmallestCompleteSetStandsWhenTheSetsDoNotCombine) {
    Drawing const drawing(1000, 800, {rectangle(100, 100, 339, 299), turned_rectangle(650, 500, 300, 220, 30.0)});
    BoundingLineArrayWrapper model(1000, 800, drawing.grey);
    BlobBoundaryEstimator estimator(drawing.contours, drawing.boxes, model);
    EXPECT_EQ(BlobBoundaryEstimator::FOUR_BOUNDARIES, estimator.estimate_blob_lines());
    EXPECT_EQ(0, estimator.status);
    // The turned blob is tried first (by box area), the small square second.
    ASSERT_EQ(12u, model.boundaries.size());
    ASSERT_EQ(12u, model.vertices.size());
    ASSERT_EQ(3u, model.scores.size());
    ASSERT_TRUE(model.are_four_boundaries_valid());
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(model.boundaries[k] == model.boundaries[8 + k]) << k;
        EXPECT_EQ(model.vertices[8 + k].x, model.vertices[k].x) << k;
        EXPECT_EQ(model.vertices[8 + k].y, model.vertices[k].y) << k;
    }
    EXPECT_EQ(model.scores[2], model.scores[0]);
    EXPECT_EQ(100, model.vertical_left_most_x());
    EXPECT_EQ(299, model.horizontal_bottom_most_y());
}

// A second run on the same model builds on the first's candidate sets (as a
// caller that retries on a grown objects image does): the lists stay in step
// and every current boundary is empty or of its own side.
TEST(BlobBoundaryEstimator, ASecondRunOnTheSameModelKeepsItsListsInStep) {
    Drawing const drawing(1000, 800, {rectangle(100, 100, 339, 299), turned_rectangle(650, 500, 300, 220, 30.0)});
    BoundingLineArrayWrapper model(1000, 800, drawing.grey);
    for (int run = 0; run < 2; ++run) {
        BlobBoundaryEstimator estimator(drawing.contours, drawing.boxes, model);
        int const result = estimator.estimate_blob_lines();
        EXPECT_TRUE(result == 0 || result == -2 || result == -3) << result;
        EXPECT_EQ(model.boundaries.size(), model.vertices.size());
        EXPECT_EQ(model.boundaries.size(), 4 * model.scores.size());
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(model.is_empty(k) || model.boundaries[k].position == k) << k;
    }
}

// Two small sets side by side combine into one page: status 2.
TEST(BlobBoundaryEstimator, SmallSetsThatCombineGiveTheCombinedPage) {
    Drawing const drawing(1000, 800, {rectangle(100, 100, 339, 299), rectangle(600, 100, 839, 299)});
    BoundingLineArrayWrapper model(1000, 800, drawing.grey);
    BlobBoundaryEstimator estimator(drawing.contours, drawing.boxes, model);
    EXPECT_EQ(BlobBoundaryEstimator::FOUR_BOUNDARIES, estimator.estimate_blob_lines());
    EXPECT_EQ(2, estimator.status);
    ASSERT_TRUE(model.are_four_boundaries_valid());
    EXPECT_EQ(100, model.vertical_left_most_x());
    EXPECT_EQ(839, model.vertical_right_most_x());
    EXPECT_EQ(100, model.horizontal_top_most_y());
    EXPECT_EQ(299, model.horizontal_bottom_most_y());
}

class BlobBoundaryPagePhoto : public ::testing::TestWithParam<velmo_test::DeskScene> {};

// Page photos on a dark and on a textured desk, turned up to 30 degrees,
// through both objects images. The binarization keeps the page about a pixel
// inside its edge, and the two 3 x 3 dilations then grow a side turned by t
// degrees by 2 (cos t + sin t) pixels: the blob's outline, and so every side
// fitted to it, lies 1 to 2 pixels outside the page up to 20 degrees and up
// to 2.3 pixels at 30. The edge image's band lies about a pixel further out.
TEST_P(BlobBoundaryPagePhoto, FillsTheModelWithTheFourSides) {
    velmo_test::DeskScene const scene = GetParam();
    velmo_test::SyntheticPage const page = velmo_test::desk_page_photo(scene);
    double const binary_tolerance = std::fabs(scene.tilt) <= 20.0 ? 2.0 : 2.5;
    for (bool const edges : {false, true}) {
        Geoimage objects;
        geometric_test::AdaptiveContourGenerator generator(page.photo, objects);
        if (edges)
            generator.generate_edge_objects();
        else
            generator.generate_binary_objects();
        Contours contours;
        Boxes boxes;
        geometric_test::AnalysisBlobExtractor().extract_analysis_blobs(objects, contours, boxes);
        BoundingLineArrayWrapper model(600, 800, page.photo);
        BlobBoundaryEstimator estimator(contours, boxes, model);
        ASSERT_EQ(BlobBoundaryEstimator::FOUR_BOUNDARIES, estimator.estimate_blob_lines()) << edges;
        EXPECT_EQ(0, estimator.status);
        double const tolerance = edges ? 4.0 : binary_tolerance;
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(model.is_valid(k)) << k;
            for (int corner : {velmo_test::page_sides[k].from, velmo_test::page_sides[k].to})
                EXPECT_LE(velmo_test::distance_to_line(model.boundaries[k].line, page.corners[corner]), tolerance)
                    << "side " << k << ", corner " << corner << (edges ? ", edges" : ", binarized");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesksAndTilts, BlobBoundaryPagePhoto, ::testing::ValuesIn(velmo_test::desks_and_tilts()),
                         [](::testing::TestParamInfo<velmo_test::DeskScene> const& info) {
                             return velmo_test::scene_name(info.param);
                         });

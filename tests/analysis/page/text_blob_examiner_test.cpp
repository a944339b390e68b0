/*
 * Checks how labelled blobs become near-vertical lines, first one blob at a time with
 * TextBlobExaminer and then over whole lists with TextBlobFilter. Filled bars serve as blobs
 * because their eccentricity and angle can be worked out by hand. A blob gives a line if it is
 * slim enough and its angle lies within the tolerance around 90 degrees. The filter tries the
 * regular blobs at a strict limit, then at a relaxed one, and then turns to the removed blobs; its
 * result tells how far it had to go.
 */
#include <velmo/analysis/page/TextBlobExaminer.h>
#include <velmo/analysis/page/TextBlobFilter.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/geometry/GeolineBasePoints.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/page/PageTestBlobs.h"

using geometric::Geocoordinate;
using geometric::GeolineBasePoints;
using geometric::TextBlobExaminer;
using geometric::TextBlobFilter;
using velmo_test::Bar;
using velmo_test::LabelledBars;

namespace {

// A w x h bar's ellipse: sqrt(1 - w^2 / h^2) for a tall bar.
double bar_eccentricity(double w, double h) { return std::sqrt(1.0 - (w * w) / (h * h)); }

}  // namespace

TEST(TextBlobExaminer, VerticalBarGivesAVerticalLine) {
    LabelledBars const page(40, 40, {{10, 5, 2, 20}});
    TextBlobExaminer examiner(0.975, 20.0f);
    EXPECT_FLOAT_EQ(70.0f, examiner.low_angle);
    EXPECT_FLOAT_EQ(110.0f, examiner.high_angle);
    GeolineBasePoints<float> line;
    double e = 0.0;
    ASSERT_TRUE(examiner.extract_line_from_blob(page.blobs.front(), line, e));
    // The variance of w adjacent columns is (w * w - 1) / 12, and the 1/12 that a single pixel has
    // brings it to w * w / 12. The ratio is therefore exact: sqrt(1 - 4 / 400) = 0.995.
    EXPECT_NEAR(bar_eccentricity(2, 20), e, 1e-12);
    EXPECT_NEAR(90.0, line.angle(), 1e-6);
    // The line carries one point, the centroid: columns 10 and 11 average 10.5, rows 5 to 24
    // average 14.5.
    ASSERT_EQ(1u, line.points.size());
    EXPECT_EQ(Geocoordinate<float>(10.5f, 14.5f), line.points[0]);
}

TEST(TextBlobExaminer, OnlySlimNearVerticalBlobsGiveLines) {
    struct Case {
        Bar bar;
        float tolerance;
        bool line;
    };
    Case const cases[] = {
        {{5, 5, 10, 10}, 20.0f, false},  // a square: eccentricity near 0
        {{5, 5, 20, 2}, 20.0f, false},   // horizontal
        {{5, 5, 20, 2}, 90.0f, true},    // horizontal, with every angle allowed
        {{5, 5, 6, 20}, 20.0f, false},   // eccentricity 0.954 < 0.975
    };
    for (Case const& c : cases) {
        LabelledBars const page(40, 40, {c.bar});
        TextBlobExaminer examiner(0.975, c.tolerance);
        GeolineBasePoints<float> line;
        // A refused blob must leave the output as it was, so -1 has to survive.
        double e = -1.0;
        EXPECT_EQ(c.line, examiner.extract_line_from_blob(page.blobs.front(), line, e)) << c.bar.width;
        if (!c.line) {
            EXPECT_EQ(-1.0, e);
        }
    }
}

TEST(TextBlobExaminer, DiagonalStrokesLeanLikeTheirLines) {
    // Pixels (i, i) climb down to the right: 45 degrees; (i, 19 - i): 135.
    for (bool falling : {true, false}) {
        std::vector<Bar> pixels;
        for (int i = 0; i < 20; ++i)
            pixels.push_back({i, falling ? i : 19 - i, 1, 1});
        LabelledBars const page(30, 30, pixels);
        // The pixels touch only at their corners. Without diagonal connectivity there would be 20
        // blobs, and front() would be a single pixel with no direction.
        ASSERT_EQ(1u, page.blobs.size());
        // A tolerance of 90 admits every angle, so only the slimness limit applies; the one-pixel
        // diagonal, at about 0.999, passes 0.99.
        TextBlobExaminer examiner(0.99, 90.0f);
        GeolineBasePoints<float> line;
        double e = 0.0;
        ASSERT_TRUE(examiner.extract_line_from_blob(page.blobs.front(), line, e));
        EXPECT_NEAR(falling ? 45.0 : 135.0, line.angle(), 1e-4);
    }
}

TEST(TextBlobExaminer, PointMomentsAddUp) {
    std::vector<Geocoordinate<int>> const points = {{3, 4}, {5, 9}, {2, 2}, {40000, 50000}};
    TextBlobExaminer::TextBlobFeature once;
    TextBlobExaminer::get_features_from_blob(points, once);
    EXPECT_EQ(4u, once.pixel_count);
    EXPECT_DOUBLE_EQ(40010.0, once.sum_x);
    // Products that an int would not hold.
    EXPECT_DOUBLE_EQ(2e9 + 12 + 45 + 4, once.sum_xy);
    EXPECT_DOUBLE_EQ(1.6e9 + 9 + 25 + 4, once.sum_xx);
    TextBlobExaminer::TextBlobFeature twice = once;
    // A second call on the same feature adds to its count and sums and derives the moments anew
    // from the totals. Taking the same points twice doubles the sums but leaves the mean and the
    // spread unchanged, so a feature must start fresh for each separate blob.
    TextBlobExaminer::get_features_from_blob(points, twice);
    EXPECT_EQ(8u, twice.pixel_count);
    EXPECT_DOUBLE_EQ(2 * once.sum_yy, twice.sum_yy);
    EXPECT_DOUBLE_EQ(once.mu_xx, twice.mu_xx);
    EXPECT_DOUBLE_EQ(once.mu_xy, twice.mu_xy);

    // One point: the variances of a unit square.
    TextBlobExaminer::TextBlobFeature single;
    // With both variances equal and no covariance the shape has no long axis, hence eccentricity
    // 0.
    TextBlobExaminer::get_features_from_blob({{7, 8}}, single);
    EXPECT_DOUBLE_EQ(1.0 / 12.0, single.mu_xx);
    EXPECT_DOUBLE_EQ(1.0 / 12.0, single.mu_yy);
    EXPECT_DOUBLE_EQ(0.0, TextBlobExaminer::get_blob_eccentricity(single));
}

// Bars of eccentricity 0.995 pass the first pass, of 0.954 only the relaxed
// second one (0.935), squares none.
TEST(TextBlobFilter, SlimBlobPasses) {
    Bar const slim{0, 0, 2, 20};
    Bar const stout{0, 0, 6, 20};
    Bar const square{0, 0, 10, 10};
    struct Case {
        std::vector<Bar> regular;
        std::vector<Bar> irregular;
        TextBlobFilter::SlimBlobOutput result;
        std::size_t lines;
    };
    // Three slim bars of four satisfy the first pass, two of six do not. The last row still
    // returns the stout bar's line along with NO_SLIM_BLOB_LINES, so a caller has to go by the
    // result and not by whether lines is empty.
    Case const cases[] = {
        {{slim, slim, slim, stout}, {}, TextBlobFilter::SLIM_BLOBS_FOUND, 3},
        {{slim, slim, stout, stout, stout, stout}, {}, TextBlobFilter::SLIM_BLOBS_FOUND_RELAXED, 6},
        {{stout, square}, {slim, stout}, TextBlobFilter::SLIM_BLOBS_FOUND_WITH_REMOVED, 2},
        {{}, {slim, slim}, TextBlobFilter::SLIM_BLOBS_FOUND_WITH_REMOVED, 2},
        {{square, stout}, {square}, TextBlobFilter::NO_SLIM_BLOB_LINES, 1},
    };
    for (Case const& c : cases) {
        // Side by side, 12 pixels apart.
        auto lay_out = [](std::vector<Bar> bars) {
            // The widest bar takes 10 of the 12 columns, so at least two empty ones keep
            // neighbours from joining into one component.
            for (std::size_t i = 0; i < bars.size(); ++i) {
                bars[i].x = 2 + 12 * static_cast<int>(i);
                bars[i].y = 2;
            }
            return bars;
        };
        LabelledBars const regular(100, 30, lay_out(c.regular));
        LabelledBars const irregular(100, 30, lay_out(c.irregular));
        TextBlobFilter filter;
        filter.regular_blobs = regular.blobs;
        filter.irregular_blobs = irregular.blobs;
        std::vector<GeolineBasePoints<float>> lines;
        std::vector<double> eccentricities;
        EXPECT_EQ(c.result, filter.select_blob_for_vertical_vp(lines, eccentricities)) << c.regular.size();
        EXPECT_EQ(c.lines, lines.size()) << c.regular.size();
        // The two outputs run in parallel: entry i of one belongs to entry i of the other.
        EXPECT_EQ(lines.size(), eccentricities.size());
        for (double e : eccentricities)
            EXPECT_GE(e, 0.935);
    }
}

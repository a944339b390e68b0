// Post-processing: sorting, dropping short segments, merging collinear
// neighbours and re-validating the result.
#include <velmo/analysis/lsd/LineSegmentMerging.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using geometric::ImageObject;
using geometric::LineSegmentGenerator;
using geometric::LineSegmentRect;

namespace {

double const kDegree = M_PI / 180.0;

LineSegmentRect segment(double x1, double y1, double x2, double y2) {
    LineSegmentRect s;
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    s.width = 1.5;
    s.center_x = (x1 + x2) / 2.0;
    s.center_y = (y1 + y2) / 2.0;
    s.theta = std::atan2(y2 - y1, x2 - x1);
    s.prec = 22.5 * kDegree;
    s.p = 0.125;
    s.length = std::hypot(x2 - x1, y2 - y1);
    s.log_nfa = 12.0;
    return s;
}

// A segment of the given length that starts gap pixels after the end of
// `before`, turned by degrees against it.
LineSegmentRect continuation(LineSegmentRect const& before, double gap, double degrees, double length) {
    double const x1 = before.x2 + gap;
    double const angle = degrees * kDegree;
    return segment(x1, before.y2, x1 + length * std::cos(angle), before.y2 + length * std::sin(angle));
}

class SegmentMerging : public ::testing::Test {
protected:
    SegmentMerging() {
        para.validate_merged_segments = false;
        angles.initialize(200, 100);
        for (std::size_t i = 0; i < angles.size(); ++i)
            angles.data[i] = geometric::NOTDEF;
    }

    std::vector<LineSegmentRect> run(std::vector<LineSegmentRect> segments) {
        std::vector<LineSegmentRect> result;
        geometric::post_process_line_segments(para, angles, segments, result);
        return result;
    }

    LineSegmentGenerator para;
    ImageObject<double> angles;
};

}  // namespace

TEST_F(SegmentMerging, CollinearNeighboursThreePixelsApartBecomeOne) {
    LineSegmentRect const first = segment(10.0, 50.0, 70.0, 50.0);
    LineSegmentRect const second = continuation(first, 3.0, 2.0, 40.0);
    std::vector<LineSegmentRect> const result = run({second, first});
    ASSERT_EQ(result.size(), 1u);
    LineSegmentRect const& merged = result[0];
    EXPECT_NEAR(merged.x1, 10.0, 0.5);
    EXPECT_NEAR(merged.x2, second.x2, 0.5);
    EXPECT_NEAR(merged.length, std::hypot(merged.x2 - merged.x1, merged.y2 - merged.y1), 1e-9);
    EXPECT_EQ(merged.prec, 7.0 * kDegree);
    EXPECT_EQ(merged.p, 7.0 * kDegree / M_PI);
    // Without re-validation the longest member's significance stays.
    EXPECT_EQ(merged.log_nfa, first.log_nfa);
}

TEST_F(SegmentMerging, NeighboursSixPixelsApartStaySeparate) {
    LineSegmentRect const first = segment(10.0, 50.0, 70.0, 50.0);
    LineSegmentRect const second = continuation(first, 6.0, 2.0, 40.0);
    std::vector<LineSegmentRect> const result = run({second, first});
    ASSERT_EQ(result.size(), 2u);
    // Longest first; a lone segment keeps its direction and length but takes
    // the merge precision.
    EXPECT_EQ(result[0].length, first.length);
    EXPECT_EQ(result[0].theta, first.theta);
    EXPECT_EQ(result[1].length, second.length);
    EXPECT_EQ(result[1].p, 7.0 * kDegree / M_PI);
}

TEST_F(SegmentMerging, DirectionsBeyondTheToleranceStaySeparate) {
    LineSegmentRect const first = segment(10.0, 50.0, 70.0, 50.0);
    EXPECT_EQ(run({first, continuation(first, 2.0, 9.0, 40.0)}).size(), 2u);
    // Reversed direction is no continuation either.
    LineSegmentRect const second = continuation(first, 2.0, 0.0, 40.0);
    EXPECT_EQ(run({first, segment(second.x2, second.y2, second.x1, second.y1)}).size(), 2u);
}

TEST_F(SegmentMerging, OverlapIsNoContinuation) {
    // Starts on the other's start and ends nearer its end: it lies on it.
    LineSegmentRect const first = segment(10.0, 50.0, 70.0, 50.0);
    LineSegmentRect const overlapping = segment(10.0, 50.5, 40.0, 51.0);
    EXPECT_EQ(run({first, overlapping}).size(), 2u);
}

TEST_F(SegmentMerging, ShortSegmentsNeverReachTheResult) {
    // The 4-pixel piece would bridge the two gaps of 3 pixels.
    LineSegmentRect const first = segment(10.0, 50.0, 60.0, 50.0);
    LineSegmentRect const bridge = continuation(first, 3.0, 0.0, 4.0);
    LineSegmentRect const last = continuation(bridge, 3.0, 0.0, 50.0);
    std::vector<LineSegmentRect> const result = run({first, bridge, last});
    ASSERT_EQ(result.size(), 2u);
    for (LineSegmentRect const& s : result)
        EXPECT_GT(s.length, 40.0);
}

TEST_F(SegmentMerging, ChainsGrowThroughEveryMember) {
    LineSegmentRect const a = segment(10.0, 50.0, 60.0, 50.0);
    LineSegmentRect const b = continuation(a, 4.0, 1.0, 30.0);
    LineSegmentRect const c = continuation(b, 4.0, -1.0, 20.0);
    std::vector<LineSegmentRect> const result = run({c, a, b});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_NEAR(result[0].x2, c.x2, 0.5);
    EXPECT_NEAR(result[0].x1, a.x1, 0.5);
}

TEST_F(SegmentMerging, ValidationKeepsOnlySignificantSegments) {
    para.validate_merged_segments = true;
    LineSegmentRect const first = segment(10.0, 50.0, 70.0, 50.0);
    LineSegmentRect const second = continuation(first, 3.0, 0.0, 40.0);
    // No aligned pixel: nothing survives.
    EXPECT_TRUE(run({first, second}).empty());
    // The row under the merged segment carries its level-line angle.
    for (int x = 0; x < 200; ++x)
        for (int y = 49; y <= 51; ++y)
            angles(x, y) = 0.0;
    std::vector<LineSegmentRect> const result = run({first, second});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_GT(result[0].log_nfa, 0.0);
    EXPECT_NE(result[0].log_nfa, first.log_nfa);
    double const halvings = std::log2(7.0 / 180.0 / result[0].p);
    EXPECT_NEAR(halvings, std::round(halvings), 1e-9);
}

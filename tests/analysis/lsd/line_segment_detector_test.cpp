// The detector on images whose segments are known.
#include <velmo/analysis/lsd/LineSegmentGenerator.h>
#include <velmo/analysis/lsd/LineSegmentMerging.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/lsd/GaussianSampling.h"
#include "analysis/lsd/LevelLineAngles.h"
#include "analysis/lsd/LineSegmentSearch.h"

using geometric::ImageObject;
using geometric::LineSegmentGenerator;
using geometric::LineSegmentRect;

namespace {

// A dark left part and a light right part, split at column edge_x.
std::vector<unsigned char> vertical_step(int width, int height, int edge_x) {
    // The cast comes first so that the product is formed in std::size_t and not in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] = x < edge_x ? 40 : 200;
    return pixels;
}

// The non-const reference rules out a temporary vector, so the pixels outlive the image in each
// test here. The product of width and height must not exceed the vector's size.
ImageObject<unsigned char> wrap(std::vector<unsigned char>& pixels, int width, int height) {
    ImageObject<unsigned char> image;
    image.initialize(width, height, pixels.data());
    return image;
}

// Starts from an empty list, so what comes back is the generator's own output. EXPECT is needed
// here because ASSERT compiles only in functions that return void.
std::vector<LineSegmentRect> detect(LineSegmentGenerator const& generator, ImageObject<unsigned char> const& image) {
    std::vector<LineSegmentRect> segments;
    EXPECT_EQ(generator.generate_line_segments(image, segments), 0);
    return segments;
}

}  // namespace

// Later tests build numbers from these values: 0.8 for the way back to input pixels, 22.5 / 180
// and 7 / 180 for the precisions. A changed default has to be carried over there too.
TEST(LineSegmentGenerator, DefaultsAreTheDetectorsFixedParameters) {
    LineSegmentGenerator const g;
    EXPECT_EQ(g.scale, 0.8);
    EXPECT_EQ(g.sigma_scale, 0.6);
    EXPECT_EQ(g.quant, 2.0);
    EXPECT_EQ(g.ang_th, 22.5);
    EXPECT_EQ(g.log_eps, 0.0);
    EXPECT_EQ(g.density_th, 0.7);
    EXPECT_EQ(g.n_bins, 1024);
    EXPECT_TRUE(g.merge_segments);
    EXPECT_EQ(g.merge_angle_tolerance, 7.0);
    EXPECT_TRUE(g.validate_merged_segments);
    EXPECT_EQ(g.merge_log_eps, 0.0);
    EXPECT_EQ(g.minimum_length, 5.0);
    EXPECT_EQ(g.maximum_gap, 5.0);
}

TEST(LineSegmentGenerator, StepEdgeGivesOneSegmentAlongItInInputPixels) {
    int const width = 120, height = 100, edge = 60;
    std::vector<unsigned char> pixels = vertical_step(width, height, edge);
    // At the default scale the search runs on about 96 x 80 pixels with the edge near column 48;
    // 48 / 0.8 = 60 is the column expected below.
    std::vector<LineSegmentRect> const segments = detect(LineSegmentGenerator(), wrap(pixels, width, height));
    ASSERT_EQ(segments.size(), 1u);
    LineSegmentRect const& s = segments[0];
    EXPECT_NEAR(s.x1, edge, 1.5);
    EXPECT_NEAR(s.x2, edge, 1.5);
    // The absolute value accepts a segment that runs up or down the edge.
    EXPECT_GT(std::fabs(s.y2 - s.y1), 0.9 * height);
    EXPECT_NEAR(s.length, std::hypot(s.x2 - s.x1, s.y2 - s.y1), 1e-9);
    // One sampled pixel is the smallest width expected, and 1 / 0.8 = 1.25 in input pixels.
    EXPECT_GE(s.width, 1.0 / 0.8);
    EXPECT_LT(s.width, 4.0);
    // The merge precision, or that halved by the re-validation.
    double const merge_p = 7.0 / 180.0;
    // Counts how often p was halved: p = merge_p / 4 gives log2(4) = 2. Any factor that is not a
    // power of two leaves a fraction and fails the next check; the small negative bound below only
    // absorbs rounding at zero halvings.
    double const halvings = std::log2(merge_p / s.p);
    EXPECT_NEAR(halvings, std::round(halvings), 1e-9);
    EXPECT_GE(halvings, -1e-9);
    EXPECT_GT(s.log_nfa, 0.0);
}

TEST(LineSegmentGenerator, AtScaleOneEndPointsStayOnWholePixelsWithoutMerging) {
    int const width = 60, height = 50, edge = 30;
    std::vector<unsigned char> pixels = vertical_step(width, height, edge);
    LineSegmentGenerator g;
    g.scale = 1.0;
    // Without merging, the end points come straight from the search, which truncates them; at
    // scale 1.0 the division by the scale then leaves them whole.
    g.merge_segments = false;
    std::vector<LineSegmentRect> const segments = detect(g, wrap(pixels, width, height));
    ASSERT_EQ(segments.size(), 1u);
    LineSegmentRect const& s = segments[0];
    for (double v : {s.x1, s.y1, s.x2, s.y2})
        EXPECT_EQ(v, std::trunc(v));
    EXPECT_NEAR(s.x1, edge, 1.0);
    // The value is 22.5 / 180 = 0.125. Equality also shows that the segment passed without any
    // halving of p, and that the merge precision of 7 / 180 did not replace it.
    EXPECT_EQ(s.p, 22.5 * M_PI / 180.0 / M_PI);
    // The length is measured before the end points are truncated.
    EXPECT_GT(s.length, 0.9 * height);
}

TEST(LineSegmentGenerator, UniformImageHasNoSegment) {
    std::vector<unsigned char> pixels(80 * 60, 128);
    EXPECT_TRUE(detect(LineSegmentGenerator(), wrap(pixels, 80, 60)).empty());
}

TEST(LineSegmentGenerator, SinglePixelRowsAndColumnsAndEmptyImagesHaveNoSegment) {
    // Forty values serve as one column of 40 or one row of 40. They alternate between 255 and 0,
    // so the empty result comes from the shape and not from a lack of contrast: the last row and
    // column have no defined angle, which leaves nothing in an image one pixel wide.
    std::vector<unsigned char> pixels(40);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % 2 ? 0 : 255;
    for (double scale : {0.8, 1.0}) {
        LineSegmentGenerator g;
        g.scale = scale;
        EXPECT_TRUE(detect(g, wrap(pixels, 1, 40)).empty());
        EXPECT_TRUE(detect(g, wrap(pixels, 40, 1)).empty());
        EXPECT_TRUE(detect(g, ImageObject<unsigned char>()).empty());
    }
}

TEST(LineSegmentGenerator, SegmentsAlreadyInTheListStayAsTheyWere) {
    int const width = 120, height = 100;
    std::vector<unsigned char> pixels = vertical_step(width, height, 60);
    ImageObject<unsigned char> const image = wrap(pixels, width, height);
    LineSegmentGenerator const g;
    std::vector<LineSegmentRect> const fresh = detect(g, image);
    // A generator that rescaled the whole list would turn x2 into 101 / 0.8 = 126.25 and the width
    // into 2.5, so the checks on segments[0] would fail.
    LineSegmentRect earlier;
    earlier.x1 = 1.0;
    earlier.x2 = 101.0;
    earlier.length = 100.0;
    earlier.width = 2.0;
    std::vector<LineSegmentRect> segments{earlier};
    // Called directly because detect() begins with an empty list.
    g.generate_line_segments(image, segments);
    ASSERT_EQ(segments.size(), fresh.size() + 1);
    EXPECT_EQ(segments[0].x2, 101.0);
    EXPECT_EQ(segments[0].width, 2.0);
    // Exact equality with the separate run shows that the earlier entry took no part in the search
    // or the merging.
    EXPECT_EQ(segments[1].x1, fresh[0].x1);
    EXPECT_EQ(segments[1].y2, fresh[0].y2);
}

TEST(LineSegmentGenerator, OutputIsTheSampledResultDividedByTheScale) {
    // A slanted edge in a 100 x 80 image, detected at 80 x 64.
    int const width = 100, height = 80;
    std::vector<unsigned char> pixels(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = 3 * x + y < 180 ? 30 : 220;
    ImageObject<unsigned char> const image = wrap(pixels, width, height);
    LineSegmentGenerator const g;

    // The stages are run by hand in the generator's order: sampling, angles, search,
    // post-processing. Each needs the result of the one before, and all of them work in sampled
    // pixels.
    ImageObject<double> sampled;
    geometric::perform_gaussian_sampling(image, g.scale, g.sigma_scale, sampled);
    ASSERT_EQ(sampled.width, 80);
    ASSERT_EQ(sampled.height, 64);
    geometric::LevelLineField field;
    // The threshold is 2 / sin(22.5 degrees), about 5.226. Below it, an error of quant in the grey
    // values could turn the angle by more than ang_th.
    geometric::calculate_level_line_angles(sampled, g.quant / std::sin(g.ang_th * M_PI / 180.0), g.n_bins, field);
    std::vector<LineSegmentRect> found;
    geometric::perform_line_segment_search(g, field, found);
    for (LineSegmentRect const& s : found) {
        for (double v : {s.x1, s.y1, s.x2, s.y2})
            EXPECT_EQ(v, std::trunc(v));
    }
    std::vector<LineSegmentRect> merged;
    geometric::post_process_line_segments(g, field.angles, found, merged);

    std::vector<LineSegmentRect> const segments = detect(g, image);
    ASSERT_EQ(segments.size(), merged.size());
    // An empty list would pass the loop without a check and make segments[0] invalid.
    ASSERT_FALSE(segments.empty());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].x1, merged[i].x1 / 0.8);
        EXPECT_EQ(segments[i].y1, merged[i].y1 / 0.8);
        EXPECT_EQ(segments[i].x2, merged[i].x2 / 0.8);
        EXPECT_EQ(segments[i].y2, merged[i].y2 / 0.8);
        EXPECT_EQ(segments[i].width, merged[i].width / 0.8);
        // The length is compared with the scaled end points, not with merged[i].length / 0.8, and
        // a few units of rounding are allowed.
        EXPECT_DOUBLE_EQ(segments[i].length, std::hypot(segments[i].x2 - segments[i].x1, segments[i].y2 - segments[i].y1));
        // The significance is a logarithm and not a distance, so it must not be divided by the
        // scale.
        EXPECT_EQ(segments[i].log_nfa, merged[i].log_nfa);
    }
    // The edge 3x + y = 180 runs from (60, 0) to (33.3, 80).
    EXPECT_NEAR(3 * segments[0].x1 + segments[0].y1, 180.0, 6.0);
    // 3x + y - 180 is sqrt(10) times the distance from the edge, so 6.0 allows about 1.9 pixels.
    EXPECT_NEAR(3 * segments[0].x2 + segments[0].y2, 180.0, 6.0);
}

TEST(GaussianSampling, ShrinksByTheScaleWithASevenTapKernel) {
    std::vector<unsigned char> pixels(100 * 80, 90);
    ImageObject<double> sampled;
    geometric::perform_gaussian_sampling(wrap(pixels, 100, 80), 0.8, 0.6, sampled);
    EXPECT_EQ(sampled.width, 80);
    EXPECT_EQ(sampled.height, 64);
    // A normalised kernel keeps a flat image flat.
    for (std::size_t i = 0; i < sampled.size(); ++i)
        ASSERT_NEAR(sampled.data[i], 90.0, 1e-9);
    // Seven taps centred on index 3, with sigma 0.6 / 0.8 = 0.75.
    std::vector<double> kernel(7);
    geometric::generate_gaussian_kernel(kernel, 0.75, 3.0);
    double sum = 0.0;
    for (double k : kernel)
        sum += k;
    EXPECT_NEAR(sum, 1.0, 1e-12);
    // The ratio cancels the normalisation. Tap 0 lies 3 / 0.75 = 4 sigmas from the centre, hence
    // the 16 in the exponent.
    EXPECT_NEAR(kernel[0] / kernel[3], std::exp(-0.5 * 16.0), 1e-15);
}

TEST(LevelLineAngles, BorderIsUndefinedAndSeedsComeStrongestFirstColumnByColumn) {
    // Vertical steps of 100 after columns 0 and 2 and of 60 after column 4.
    int const width = 7, height = 4;
    double const columns[width] = {0, 100, 100, 200, 200, 260, 260};
    std::vector<double> pixels(width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[y * width + x] = columns[x];
    ImageObject<double> image;
    image.initialize(width, height, pixels.data());
    geometric::LevelLineField field;
    geometric::calculate_level_line_angles(image, 5.0, 1024, field);
    // A gradient takes in the pixels to the right and below, which the last row and column lack.
    for (int x = 0; x < width; ++x)
        EXPECT_EQ(field.angles(x, height - 1), geometric::NOTDEF);
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(field.angles(width - 1, y), geometric::NOTDEF);
    // The norm averages the differences of two rows: (100 + 100) / 2 = 100, and 60 at column 4.
    EXPECT_EQ(field.gradient(0, 0), 100.0);
    EXPECT_EQ(field.gradient(4, 1), 60.0);
    EXPECT_EQ(field.angles(1, 1), geometric::NOTDEF);
    // The level line stands at a right angle to the gradient: a purely horizontal gradient gives
    // pi / 2.
    EXPECT_NEAR(field.angles(0, 1), std::atan2(200.0, -0.0), 1e-15);
    // The top bin holds columns 0 and 2, x outer, y inner; then column 4.
    // Flat pixels lie below the threshold and seed nothing.
    int const expected[9][2] = {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {4, 0}, {4, 1}, {4, 2}};
    // Three step columns times the three rows above the undefined last one.
    ASSERT_EQ(field.ordered_pixels.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(field.ordered_pixels[i].x, expected[i][0]) << i;
        EXPECT_EQ(field.ordered_pixels[i].y, expected[i][1]) << i;
    }
}

TEST(LevelLineAngles, SeedsInTheThresholdsOwnBinAreKept) {
    // Rows 0, 0, 100: column 1 has norm 100, column 0 none. With one bin the
    // threshold shares the bin of every pixel, and the list holds them all.
    std::vector<unsigned char> pixels = {0, 0, 100, 0, 0, 100, 0, 0, 100};
    geometric::LevelLineField field;
    geometric::calculate_level_line_angles(wrap(pixels, 3, 3), 5.0, 1, field);
    EXPECT_NE(field.angles(1, 0), geometric::NOTDEF);
    EXPECT_NE(field.angles(1, 1), geometric::NOTDEF);
    // A single bin cannot rank by strength, so column 1 with its norm of 100 comes after flat
    // column 0. A listed pixel therefore need not have a defined angle.
    int const expected[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    ASSERT_EQ(field.ordered_pixels.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(field.ordered_pixels[i].x, expected[i][0]) << i;
        EXPECT_EQ(field.ordered_pixels[i].y, expected[i][1]) << i;
    }
}

TEST(LevelLineAngles, NoGradientAboveTheThresholdLeavesEveryAngleUndefined) {
    std::vector<unsigned char> pixels(7 * 4, 3);
    // One grey level of difference gives a norm of about 0.7: the largest gradient is above zero
    // yet far below 5.226.
    pixels[5] = 4;
    geometric::LevelLineField field;
    geometric::calculate_level_line_angles(wrap(pixels, 7, 4), 5.226, 1024, field);
    for (std::size_t i = 0; i < field.angles.size(); ++i)
        EXPECT_EQ(field.angles.data[i], geometric::NOTDEF);
    EXPECT_TRUE(field.ordered_pixels.empty());
    EXPECT_THROW(geometric::calculate_level_line_angles(wrap(pixels, 7, 4), 5.226, 0, field),
                 geometric::Geometricexception);
}

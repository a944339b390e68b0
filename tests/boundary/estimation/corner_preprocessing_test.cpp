/*
 * Checks how a grey page becomes an edge image or a bitonal image. A synthetic checkerboard page
 * is made with a chosen background deviation, the expected result is rebuilt from the single steps
 * (smoothing, Canny, bitonal, dilation), and both are compared byte for byte with what the
 * preprocessing gives. The same pages go through the geometric and the geometric_test variants,
 * which pick different smoothings in one noise case. The edge extractors are then held to the same
 * results, and pages that are not grey must throw.
 */
#include <velmo/boundary/estimation/CannyEdgeExtractor.h>
#include <velmo/boundary/estimation/CornerPreprocessing.h>
#include <velmo/boundary/estimation/OTSUEdgeExtractor.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/image/ImageOperator.h>
#include <velmo/imaging/pixelops/AverageFiltering.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>
#include <velmo/imaging/pixelops/GeoMorphIterativeDilation.h>
#include <velmo/imaging/pixelops/WeightedFiltering.h>

#include <gtest/gtest.h>

#include <string>

#include "support/ImageAssertions.h"
#include "support/TestImages.h"

using geometric::Geoimage;
using geometric::ImageOperator;

namespace {

enum class Smoothing { none, weighted_3, mean_3, mean_5, mean_7 };

// A 200 x 200 page: a checkerboard of level +- k, whose border patches
// deviate by just under k, with noise inside the border band, which each
// smoothing turns into other edges, and a square brighter by 60 in the middle.
Geoimage checkered_page(int level, int k) {
    // The noise stays out of the 20-pixel border, so the deviation measured there depends on k
    // alone. With level 100 and k 6 the brightest pixel is about 100 + 60 + 12 + 6 = 178, far from
    // 255, so no value is clipped and the pattern keeps its full swing.
    return velmo_test::grey_image(200, 200, [=](int x, int y) {
        bool const inside = x >= 20 && x < 180 && y >= 20 && y < 180;
        int const noise = inside ? velmo_test::scrambled(x, y, 0) % 25 - 12 : 0;
        int const square = x >= 60 && x < 140 && y >= 60 && y < 140 ? 60 : 0;
        return level + square + noise + ((x + y) % 2 == 0 ? k : -k);
    });
}

// The edge image step by step: the smoothing, Canny at the shares of the
// (smoothed) page's mean, bitonal, dilated.
Geoimage expected_edges(Geoimage const& grey, Smoothing smoothing, int dilations) {
    // With Smoothing::none the source stays the page itself; the other cases overwrite it, so the
    // mean and Canny below work on the same picture.
    Geoimage source = grey;
    switch (smoothing) {
    case Smoothing::none:
        break;
    case Smoothing::weighted_3:
        geometric::WeightedFiltering::perform_filtering_3_by_3(grey, source, 4);
        break;
    case Smoothing::mean_3:
        geometric::AverageFiltering::use_opencv_algorithm(grey, source, 3, 3);
        break;
    case Smoothing::mean_5:
        geometric::AverageFiltering::use_opencv_algorithm(grey, source, 5, 5);
        break;
    case Smoothing::mean_7:
        geometric::AverageFiltering::use_opencv_algorithm(grey, source, 7, 7);
        break;
    }
    // The shares fall from 5 and 10 per cent to 4 and 8 once the page is smoothed. The casts cut
    // off the fraction: a mean of 109 gives 5 and 10 unsmoothed, 4 and 8 smoothed. Rounding here
    // instead would shift the thresholds and break the exact comparison.
    bool const smoothed = smoothing != Smoothing::none;
    float const mean = ImageOperator::mean(source);
    Geoimage edges, out;
    geometric::CannyEdgeDetector::perform_edge_detect(static_cast<int>((smoothed ? 0.04f : 0.05f) * mean),
                                                      static_cast<int>((smoothed ? 0.08f : 0.1f) * mean), source,
                                                      edges);
    geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(edges, out);
    geometric::GeoMorphIterativeDilation(dilations, true).dilate_image_iterative(out);
    return out;
}

// One noise level and the smoothing each variant must choose for it: library is for
// geometric::CornerPreprocessing, test_variant for geometric_test::CornerPreprocessing. The
// deviation must lie above low and at most at high.
struct NoiseCase {
    int k;
    float low, high;  // where the page's background deviation lies
    Smoothing library;
    Smoothing test_variant;
};

// A checkerboard of +- k deviates by about k, so k 2 lands just below 2 and stays unsmoothed,
// while k 3 lands above 2 and is smoothed. Only the k 3 row differs between the variants:
// weighted_3 against mean_3.
NoiseCase const kNoiseCases[] = {{1, 0.5f, 2.0f, Smoothing::none, Smoothing::none},
                                 {2, 1.9f, 2.0f, Smoothing::none, Smoothing::none},
                                 {3, 2.0f, 3.0f, Smoothing::weighted_3, Smoothing::mean_3},
                                 {4, 3.0f, 5.0f, Smoothing::mean_5, Smoothing::mean_5},
                                 {6, 5.0f, 7.0f, Smoothing::mean_7, Smoothing::mean_7}};

}  // namespace

TEST(CornerPreprocessing, SmoothingFollowsTheBackgroundDeviation) {
    for (NoiseCase const& c : kNoiseCases) {
        Geoimage const page = checkered_page(100, c.k);
        float const s = ImageOperator::calculate_background_std(page);
        // Asserted before any edges are compared: a page outside its band would call for another
        // smoothing, and the image mismatches that followed would say nothing about the cause.
        ASSERT_GT(s, c.low) << c.k;
        ASSERT_LE(s, c.high) << c.k;
        for (int dilations : {0, 1, 2}) {
            Geoimage out;
            // Starts as the opposite of the expected answer, so the check below passes only if the
            // call really writes the flag. For k 6 it starts false and must come back true.
            bool smoothed_7 = !(c.library == Smoothing::mean_7);
            EXPECT_TRUE(geometric::CornerPreprocessing::perform_edge_detection(page, out, smoothed_7, dilations));
            EXPECT_EQ(smoothed_7, c.library == Smoothing::mean_7) << c.k;
            EXPECT_SAME_IMAGE(expected_edges(page, c.library, dilations), out) << "k " << c.k;
        }
        // The page tells the smoothings apart.
        for (Smoothing other : {Smoothing::none, Smoothing::weighted_3, Smoothing::mean_3, Smoothing::mean_5,
                                Smoothing::mean_7}) {
            // Without this check a wrong smoothing could pass unnoticed because it happens to give
            // the same edges. The other variant's choice is left out, so the k 3 page is not
            // required to tell weighted_3 from mean_3.
            if (other != c.library && other != c.test_variant) {
                EXPECT_NE(velmo_test::bytes_of(expected_edges(page, other, 1)),
                          velmo_test::bytes_of(expected_edges(page, c.library, 1)))
                    << "k " << c.k << " smoothing " << static_cast<int>(other);
            }
        }
        Geoimage out;
        // In this variant the last argument is an input: false smooths by the deviation, true
        // skips smoothing whatever the noise. Both calls match one dilation and write into the
        // same image, so the second must replace the first result entirely.
        EXPECT_TRUE(geometric_test::CornerPreprocessing::perform_edge_detection(page, out, false));
        EXPECT_SAME_IMAGE(expected_edges(page, c.test_variant, 1), out) << "k " << c.k;
        EXPECT_TRUE(geometric_test::CornerPreprocessing::perform_edge_detection(page, out, true));
        EXPECT_SAME_IMAGE(expected_edges(page, Smoothing::none, 1), out) << "k " << c.k;
    }
}

TEST(CornerPreprocessing, ThresholdsOfADarkUnsmoothedPage) {
    // Mean 15: 5 and 10 per cent give 0.75 and 1.5, so Canny runs at 0 and 1.
    Geoimage const page = velmo_test::grey_image(100, 100, [](int x, int) { return x < 50 ? 10 : 20; });
    ASSERT_FLOAT_EQ(ImageOperator::mean(page), 15.0f);
    Geoimage edges, expected, out;
    // The thresholds are written out rather than computed, to pin the truncation: rounding 0.75
    // and 1.5 would give 1 and 2. No dilation step is run here, so a dilation count of 0 must
    // leave the edges as they are.
    geometric::CannyEdgeDetector::perform_edge_detect(0, 1, page, edges);
    geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(edges, expected);
    bool smoothed_7 = true;
    geometric::CornerPreprocessing::perform_edge_detection(page, out, smoothed_7, 0);
    EXPECT_FALSE(smoothed_7);
    EXPECT_SAME_IMAGE(expected, out);
}

TEST(CornerPreprocessing, AdaptiveBinarizationSetsWhatIsBrighterThanItsSurroundings) {
    // On an even page no pixel is brighter than its surroundings, so nothing may be set. The
    // unequal sides would show a swapped width and height.
    Geoimage const flat = velmo_test::grey_image(90, 70, [](int, int) { return 128; });
    Geoimage out;
    geometric::CornerPreprocessing::perform_adaptive_binarization(flat, out, 77);
    ASSERT_EQ(out.obtain_type(), Geoimage::BITONAL);
    ASSERT_EQ(out.Width(), 90);
    ASSERT_EQ(out.Height(), 70);
    EXPECT_TRUE(ImageOperator::is_complete_background(out));

    Geoimage page = velmo_test::grey_image(200, 200, [](int x, int y) {
        return x >= 60 && x < 140 && y >= 60 && y < 140 ? 160 : 100;
    });
    Geoimage separate;
    geometric_test::CornerPreprocessing::perform_adaptive_binarization(page, separate, 77);
    EXPECT_EQ(separate.obtain_pixel(65, 100, 0), 1u);    // inside the bright square, near its side
    EXPECT_EQ(separate.obtain_pixel(55, 100, 0), 0u);    // just outside it
    EXPECT_EQ(separate.obtain_pixel(100, 20, 0), 0u);    // the dark margin
    // Source and target are the same image here, so the result must not depend on pixels already
    // overwritten. It has to come last, since it destroys the page, and it also holds the two
    // variants to the same output.
    geometric::CornerPreprocessing::perform_adaptive_binarization(page, page, 77);
    EXPECT_SAME_IMAGE(separate, page);
}

TEST(CornerPreprocessing, EdgeExtractorsAreThePreprocessingSteps) {
    // At k 4 both variants smooth with mean_5, so the geometric_test extractor can be compared
    // with the geometric steps; at k 3 they would differ.
    Geoimage const page = checkered_page(100, 4);
    Geoimage edges, expected;
    EXPECT_EQ(geometric_test::CannyEdgeExtractor().extract_edges(page, edges), 0);
    bool smoothed_7 = false;
    geometric::CornerPreprocessing::perform_edge_detection(page, expected, smoothed_7, 1);
    EXPECT_SAME_IMAGE(expected, edges);
    EXPECT_EQ(geometric_test::OTSUEdgeExtractor().extract_edges(page, edges), 0);
    geometric::CornerPreprocessing::perform_adaptive_binarization(page, expected, 77);
    EXPECT_SAME_IMAGE(expected, edges);
}

TEST(CornerPreprocessing, PagesThatAreNotGreyThrow) {
    Geoimage const colour(20, 20, Geoimage::COLOR);
    Geoimage out;
    bool smoothed_7 = false;
    EXPECT_THROW(geometric::CornerPreprocessing::perform_edge_detection(colour, out, smoothed_7, 1),
                 geometric::Geometricexception);
    // The empty image goes in through the extractor, which must let the exception out rather than
    // turn it into a return code.
    EXPECT_THROW(geometric_test::CannyEdgeExtractor().extract_edges(Geoimage(), out), geometric::Geometricexception);
}

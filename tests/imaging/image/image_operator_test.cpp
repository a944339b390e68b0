/*
 * Checks the image measurements and patch operations and the label propagation on small synthetic
 * pages. Pixel values are computed from their coordinates or placed by hand, so that expected
 * deviations, patches and label rows can be worked out on paper. Most groups also cover the edges:
 * empty images, unsupported types, and one object as both source and target.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/image/ImageOperator.h>

#include <gtest/gtest.h>

#include "support/TestImages.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using geometric::Geoimage;
using geometric::Geometricexception;
using geometric::ImageOperator;

namespace {

int at(Geoimage const& img, int x, int y) { return img.obtain_pixel(x, y, 1); }

std::vector<int> row_of(Geoimage const& img, int y) {
    std::vector<int> row;
    for (int x = 0; x < img.Width(); ++x)
        row.push_back(at(img, x, y));
    return row;
}

}  // namespace

TEST(BackgroundDeviation, UniformPagesHaveNone) {
    struct Size {
        int w, h;
    } const sizes[] = {{100, 100}, {1700, 1750}, {40, 9}};
    for (Size const& s : sizes) {
        Geoimage const img = velmo_test::grey_image(s.w, s.h, [](int, int) { return 241; });
        // Starts at a value no deviation can have, so the 0 expected below proves that it was
        // written.
        float smallest = -1.0f;
        float const deviation = ImageOperator::calculate_background_std(img, &smallest);
        EXPECT_EQ(deviation, 0.0f) << s.w << "x" << s.h;
        EXPECT_EQ(smallest, 0.0f) << s.w << "x" << s.h;
    }
}

TEST(BackgroundDeviation, ReturnsTheThirdSmallestOfSixSevenPixelPatches) {
    // On a 100 x 100 page each patch is 7 x 7; each gets a checkerboard of its own amplitude.
    struct Patch {
        int x0, y0, amplitude;
    } const patches[] = {{0, 0, 6}, {93, 0, 1}, {0, 47, 4}, {93, 47, 2}, {0, 93, 5}, {93, 93, 3}};
    Geoimage img = velmo_test::grey_image(100, 100, [](int, int) { return 100; });
    // Neighbouring pixels alternate between 100 + a and 100 - a. The amplitudes 6, 1, 4, 2, 5, 3
    // are out of order, so the result depends on ranking the patches and not on their position.
    for (Patch const& p : patches)
        for (int y = p.y0; y < p.y0 + 7; ++y)
            for (int x = p.x0; x < p.x0 + 7; ++x)
                img.set_pixel(x, y, static_cast<unsigned>((x + y) % 2 ? 100 - p.amplitude : 100 + p.amplitude));
    // Pixels just outside the patches do not count.
    for (int i : {7, 46, 54, 92})
        for (int j : {0, 7, 92, 99}) {
            // Columns 7, 46, 54 and 92 lie outside the patch columns 0 to 6 and 93 to 99, and the
            // swapped call does the same for the rows. A patch one pixel too wide or shifted would
            // take in a 0 or 255.
            img.set_pixel(i, j, 255);
            img.set_pixel(j, i, 0);
        }
    // A 7 x 7 checkerboard of +-a has 25 and 24 pixels: deviation a * sqrt(1 - 1/49^2).
    auto deviation_of = [](int amplitude) { return amplitude * std::sqrt(1.0 - 1.0 / (49.0 * 49.0)); };
    float smallest = 0.0f;
    float const third = ImageOperator::calculate_background_std(img, &smallest);
    // The third smallest amplitude is 3, which gives about 2.9994, and the smallest is 1.
    EXPECT_NEAR(third, deviation_of(3), 1e-3);
    EXPECT_NEAR(smallest, deviation_of(1), 1e-3);
    // The second argument is optional and does not change the returned value.
    EXPECT_NEAR(ImageOperator::calculate_background_std(img), deviation_of(3), 1e-3);
}

TEST(BackgroundDeviation, PagesSmallerThanAPatchUseTheWholeSide) {
    struct Size {
        int w, h;
    } const sizes[] = {{5, 3}, {3, 5}, {1, 1}, {6, 100}};
    for (Size const& s : sizes) {
        Geoimage const img = velmo_test::grey_image(s.w, s.h, [](int x, int y) { return (x * 37 + y * 91) % 256; });
        float const deviation = ImageOperator::calculate_background_std(img);
        // A patch that shrank to no pixels would divide by zero and give a value that is not
        // finite.
        EXPECT_TRUE(std::isfinite(deviation)) << s.w << "x" << s.h;
        EXPECT_GE(deviation, 0.0f);
        // Bytes between 0 and 255 cannot deviate by more than 127.5.
        EXPECT_LE(deviation, 128.0f);
    }
    EXPECT_EQ(ImageOperator::calculate_background_std(velmo_test::grey_image(1, 1, [](int, int) { return 9; })), 0.0f);
}

// Only grey pages with pixels are measured; bitonal, colour and empty images throw.
TEST(BackgroundDeviation, RefusesImagesItCannotMeasure) {
    EXPECT_THROW(ImageOperator::calculate_background_std(Geoimage(20, 20, Geoimage::BITONAL)), Geometricexception);
    EXPECT_THROW(ImageOperator::calculate_background_std(Geoimage(20, 20, Geoimage::COLOR)), Geometricexception);
    EXPECT_THROW(ImageOperator::calculate_background_std(Geoimage()), Geometricexception);
}

TEST(CentralPatch, ReachesOnePixelPastTheCentreAsFarAsThePageAllows) {
    // With x below 10 each value names its own position: 22 is column 2, row 2, the first pixel of
    // the patch for ratio 0.25.
    Geoimage const page = velmo_test::grey_image(10, 8, [](int x, int y) { return 10 * y + x; });
    struct Case {
        double ratio;
        int x0, y0, w, h;
    } const cases[] = {
        {0.25, 2, 2, 7, 5},  // margins 2 and 2: (10 - 4 + 1) x (8 - 4 + 1)
        {0.0, 5, 4, 1, 1},   // margins 5 and 4: clipped to the last column and row
        {1.0, 0, 0, 10, 8},  // no margin: the whole page, not one pixel past it
        {2.0, 0, 0, 10, 8},
    };
    for (Case const& c : cases) {
        Geoimage out;
        ImageOperator::fetch_image_patch_central(page, c.ratio, out);
        ASSERT_EQ(out.Width(), c.w) << c.ratio;
        ASSERT_EQ(out.Height(), c.h) << c.ratio;
        EXPECT_EQ(out.obtain_type(), Geoimage::GREY);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                EXPECT_EQ(at(out, x, y), 10 * (y + c.y0) + x + c.x0) << c.ratio;
    }
}

TEST(CentralPatch, MayReplaceItsSourceAndRefusesNegativeRatios) {
    Geoimage const page = velmo_test::grey_image(10, 8, [](int x, int y) { return 10 * y + x; });
    Geoimage expected;
    ImageOperator::fetch_image_patch_central(page, 0.25, expected);
    Geoimage same(page);
    // Source and output are one object, so the patch must be taken before the page is reshaped.
    ImageOperator::fetch_image_patch_central(same, 0.25, same);
    EXPECT_TRUE(same == expected);

    Geoimage out;
    EXPECT_THROW(ImageOperator::fetch_image_patch_central(page, -0.5, out), Geometricexception);
    // NaN compares false with any number, so a plain test for ratio < 0 would let it through.
    EXPECT_THROW(ImageOperator::fetch_image_patch_central(page, std::numeric_limits<double>::quiet_NaN(), out),
                 Geometricexception);
    EXPECT_THROW(ImageOperator::fetch_image_patch_central(Geoimage(), 0.25, out), Geometricexception);
}

TEST(ImageOperator, CompleteBackgroundMeansNoSetByte) {
    Geoimage grey(3, 4, Geoimage::GREY);
    EXPECT_TRUE(ImageOperator::is_complete_background(grey));
    grey.set_pixel(3, 2, 1);
    EXPECT_FALSE(ImageOperator::is_complete_background(grey));
    Geoimage bitonal(3, 40, Geoimage::BITONAL);
    EXPECT_TRUE(ImageOperator::is_complete_background(bitonal));
    // Pixel 39 is in the fifth byte of its row, so a scan that stopped after the first 32 pixels
    // would miss it.
    bitonal.set_pixel(39, 1, 1);
    EXPECT_FALSE(ImageOperator::is_complete_background(bitonal));
    EXPECT_TRUE(ImageOperator::is_complete_background(Geoimage()));
}

TEST(ImageOperator, MeanOfAllBytes) {
    EXPECT_FLOAT_EQ(ImageOperator::mean(velmo_test::grey_image(4, 3, [](int x, int) { return x % 2 ? 255 : 0; })), 127.5f);
    EXPECT_FLOAT_EQ(ImageOperator::mean(velmo_test::grey_image(3, 1, [](int x, int) { return x; })), 1.0f);
    // An empty image has no bytes to divide by, so it is refused and not given a mean of 0.
    EXPECT_THROW(ImageOperator::mean(Geoimage()), Geometricexception);
}

TEST(ImageOperator, SubtractionSaturatesAtZero) {
    Geoimage const a = velmo_test::grey_image(3, 1, [](int x, int) { return std::vector<int>{10, 30, 200}[x]; });
    Geoimage b = velmo_test::grey_image(3, 1, [](int x, int) { return std::vector<int>{30, 10, 200}[x]; });
    // The second argument receives first minus second: 10 - 30 is cut to 0, 30 - 10 gives 20 and
    // 200 - 200 gives 0.
    ImageOperator::substract(a, b);
    EXPECT_EQ(row_of(b, 0), (std::vector<int>{0, 20, 0}));

    Geoimage c(a);
    // Each pixel is its own subtrahend here, so the result must be 0 throughout.
    ImageOperator::substract(c, c);
    EXPECT_EQ(row_of(c, 0), (std::vector<int>{0, 0, 0}));

    // Two rows against one: the sizes must agree.
    Geoimage larger(2, 3, Geoimage::GREY);
    EXPECT_THROW(ImageOperator::substract(a, larger), Geometricexception);
}

TEST(LabelPropagation, FillsTheInteriorFromASingleLabel) {
    Geoimage img(5, 5, Geoimage::GREY);
    // One label at the centre must reach the eight zeros around it, while the outer ring becomes
    // 255.
    img.set_pixel(2, 2, 7);
    img.propagate();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            bool const border = x == 0 || y == 0 || x == 4 || y == 4;
            EXPECT_EQ(at(img, x, y), border ? 255 : 7) << x << "," << y;
        }
}

TEST(LabelPropagation, SpreadsFirstInFirstOutAndNeverThroughWhite) {
    // One interior row: labels 5 and 9 meet where the queue brings them.
    Geoimage row(3, 9, Geoimage::GREY);
    row.set_pixel(1, 1, 5);
    row.set_pixel(7, 1, 9);
    row.propagate();
    // The queue starts with 5 at x = 1 and 9 at x = 7. They take turns: 5 fills 2, 9 fills 6, 5
    // fills 3, 9 fills 5, and 5 reaches the middle pixel 4 first. A stack or another scan order
    // would move the border between them.
    EXPECT_EQ(row_of(row, 1), (std::vector<int>{255, 5, 5, 5, 5, 9, 9, 9, 255}));

    // 255 is a wall: zeros behind it stay 0.
    Geoimage walled(3, 9, Geoimage::GREY);
    walled.set_pixel(1, 1, 5);
    // In a single interior row there is no way round the wall at x = 4, so pixels 5 to 7 stay
    // unlabelled.
    walled.set_pixel(4, 1, 255);
    walled.propagate();
    EXPECT_EQ(row_of(walled, 1), (std::vector<int>{255, 5, 5, 5, 255, 0, 0, 0, 255}));

    // The frame is set first, so a label on the frame spreads nothing.
    Geoimage framed(4, 4, Geoimage::GREY);
    // The 3 is overwritten by 255 before labels are gathered, so the interior has no source.
    framed.set_pixel(0, 1, 3);
    framed.propagate();
    EXPECT_EQ(row_of(framed, 1), (std::vector<int>{255, 0, 0, 255}));

    // Each pixel of a 2 x 2 image belongs to the frame, and there is no interior to visit.
    Geoimage tiny(2, 2, Geoimage::GREY);
    tiny.propagate();
    EXPECT_EQ(row_of(tiny, 0), (std::vector<int>{255, 255}));
    EXPECT_EQ(row_of(tiny, 1), (std::vector<int>{255, 255}));
}

TEST(LabelPropagation, NeedsAGreyLabelMap) {
    Geoimage bitonal(4, 4, Geoimage::BITONAL);
    EXPECT_THROW(bitonal.propagate(), Geometricexception);
    // An empty image is a no-op and does not throw, unlike the bitonal one.
    Geoimage empty;
    EXPECT_NO_THROW(empty.propagate());
}

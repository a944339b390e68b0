/*
 * Checks how a Sampling turns image type, row width in pixels and interpolation mode into a pixel
 * layout and a kernel, then runs kernels on tiny images whose results can be worked out by hand.
 * The interpolate call gets a pointer to the upper left pixel of a cell and the fractions within
 * that cell. Lower rows are found through the width given at construction, so that width has to
 * match the buffer. Many expected values depend on where a fraction is cut off.
 */
#include <velmo/boundary/correction/Sampling.h>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include <vector>

using geometric::Geoimage;
using geometric::InterpolationType;
using geometric::Sampling;

namespace {

// One table row: the constructor input, then the expected kernel class and pixel size. The class
// alone does not identify a kernel, since grey bicubic and colour from YCrCb both expect 2.
struct Layout {
    Geoimage::ImageType type;
    InterpolationType mode;
    int kernel_class;
    int bytes_per_pixel;
};

class SamplingLayout : public ::testing::TestWithParam<Layout> {};

TEST_P(SamplingLayout, FollowsTypeAndMode) {
    Layout const& c = GetParam();
    Sampling const sampling(c.type, 7, c.mode);
    EXPECT_EQ(sampling.kernel_class(), c.kernel_class);
    EXPECT_EQ(sampling.bytes_per_pixel(), c.bytes_per_pixel);
    // Rows carry no padding: 7 BGRA pixels take 28 bytes.
    EXPECT_EQ(sampling.row_bytes(), 7 * c.bytes_per_pixel);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SamplingLayout,
    ::testing::Values(Layout{Geoimage::GREY, geometric::INTERPOLATION_NEAREST, 0, 1},
                      Layout{Geoimage::GREY, geometric::INTERPOLATION_BILINEAR, 1, 1},
                      Layout{Geoimage::GREY, geometric::INTERPOLATION_BICUBIC, 2, 1},
                      Layout{Geoimage::COLOR, geometric::INTERPOLATION_COLOR_FROM_YCRCB, 2, 3},
                      Layout{Geoimage::COLOR, geometric::INTERPOLATION_COLOR_BILINEAR, 1, 3},
                      Layout{Geoimage::BGRA, geometric::INTERPOLATION_BILINEAR, 1, 4},
                      Layout{Geoimage::BITONAL, geometric::INTERPOLATION_NEAREST, 0, 1},
                      Layout{Geoimage::NONE, geometric::INTERPOLATION_NEAREST, 0, 1}));

// Two rows of two pixels, `bytes` bytes each; channel c adds 10 c to every byte.
std::vector<unsigned char> two_by_two(int bytes, int p00, int p10, int p01, int p11) {
    std::vector<unsigned char> pixels;
    // Pixels go in row by row, so p10 is the right neighbour of p00. The sum must stay within a
    // byte; the largest used here is 200 + 30 = 230.
    for (int value : {p00, p10, p01, p11})
        for (int c = 0; c < bytes; ++c)
            pixels.push_back(static_cast<unsigned char>(value + 10 * c));
    return pixels;
}

TEST(SamplingKernel, NearestTakesTheFloorPixel) {
    std::vector<unsigned char> const p = two_by_two(1, 10, 200, 50, 90);
    Sampling const sampling(Geoimage::GREY, 2, geometric::INTERPOLATION_NEAREST);
    unsigned char out = 0;
    // Rounding the fractions would pick the lower right pixel, 90.
    sampling.interpolate(p.data(), 0.9f, 0.9f, &out);
    EXPECT_EQ(out, 10);
}

TEST(SamplingKernel, BilinearCutsEachRowToAByteBeforeBlendingRows) {
    Sampling const sampling(Geoimage::GREY, 2, geometric::INTERPOLATION_BILINEAR);
    unsigned char out = 0;
    std::vector<unsigned char> const plain = two_by_two(1, 10, 200, 50, 90);
    // The second fraction weighs the lower row: 0.75 * 105 + 0.25 * 70 = 96.25.
    sampling.interpolate(plain.data(), 0.5f, 0.25f, &out);
    EXPECT_EQ(out, 96);  // rows 105 and 70, then 96.25
    // Rows 1.5 and 2.5 become 1 and 2 first, so 1 and not 2.
    std::vector<unsigned char> const cut = two_by_two(1, 0, 3, 0, 5);
    sampling.interpolate(cut.data(), 0.5f, 0.5f, &out);
    EXPECT_EQ(out, 1);
}

TEST(SamplingKernel, ColourAndFourBytePixelsAreInterpolatedOnEveryByte) {
    for (Geoimage::ImageType type : {Geoimage::COLOR, Geoimage::BGRA}) {
        int const bytes = type == Geoimage::COLOR ? 3 : 4;
        InterpolationType const mode =
            type == Geoimage::COLOR ? geometric::INTERPOLATION_COLOR_BILINEAR : geometric::INTERPOLATION_BILINEAR;
        Sampling const sampling(type, 2, mode);
        std::vector<unsigned char> const p = two_by_two(bytes, 10, 200, 50, 90);
        unsigned char out[4] = {0, 0, 0, 0};
        // The right neighbour lies 3 or 4 bytes further on, not 1. As channel c is raised by 10 c
        // in all four pixels, its blend rises by exactly 10 c, and a wrong stride or a skipped
        // last byte would show.
        sampling.interpolate(p.data(), 0.5f, 0.25f, out);
        for (int c = 0; c < bytes; ++c)
            EXPECT_EQ(out[c], 96 + 10 * c) << "type " << type << " byte " << c;
    }
}

TEST(SamplingKernel, YCrCbBecomesRgbWithDivisionTowardZeroAndClamping) {
    // Input bytes are stored as y, cr, cb and results come out as r, g, b. A chroma of 128 is
    // neutral, which is why the first case stays grey.
    struct Case {
        int y, cr, cb;
        int r, g, b;
    };
    Case const cases[] = {
        {100, 128, 128, 100, 100, 100},
        {100, 128, 100, 100, 109, 51},  // -9.6 and -49.6 truncate to -9 and -49
        {100, 200, 50, 200, 76, 0},     // blue clamps at 0
        {250, 250, 128, 255, 163, 250}, // red clamps at 255
    };
    Sampling const sampling(Geoimage::COLOR, 2, geometric::INTERPOLATION_COLOR_FROM_YCRCB);
    for (Case const& c : cases) {
        // Two rows of two equal pixels.
        unsigned char p[12];
        // With equal pixels the fractions cannot change the blend, so the expected values test the
        // colour conversion alone.
        for (int k = 0; k < 4; ++k) {
            p[3 * k] = static_cast<unsigned char>(c.y);
            p[3 * k + 1] = static_cast<unsigned char>(c.cr);
            p[3 * k + 2] = static_cast<unsigned char>(c.cb);
        }
        unsigned char out[3] = {0, 0, 0};
        sampling.interpolate(p, 0.3f, 0.7f, out);
        EXPECT_EQ(out[0], c.r) << c.y << " " << c.cr << " " << c.cb;
        EXPECT_EQ(out[1], c.g) << c.y << " " << c.cr << " " << c.cb;
        EXPECT_EQ(out[2], c.b) << c.y << " " << c.cr << " " << c.cb;
    }
}

// A 4 x 4 grey block whose every row is the given four values.
unsigned char bicubic_of_rows(std::vector<int> const& row, float fx, float fy) {
    std::vector<unsigned char> block;
    for (int r = 0; r < 4; ++r)
        for (int v : row)
            block.push_back(static_cast<unsigned char>(v));
    Sampling const sampling(Geoimage::GREY, 4, geometric::INTERPOLATION_BICUBIC);
    unsigned char out = 0;
    // The kernel needs one pixel before and two after the cell's origin in both directions, so it
    // starts at row 1, column 1. Starting at the first byte would make it read outside the block.
    sampling.interpolate(block.data() + 4 + 1, fx, fy, &out);
    return out;
}

// Halfway between pixels the weights are -1/16, 9/16, 9/16 and -1/16. Two 255s in the middle
// therefore give 286.9 and two at the ends -31.9; cut and taken modulo 256 these become 30 and
// 225. Identical rows keep the second fraction out of the result.
TEST(SamplingKernel, BicubicFollowsTheCubicAndWrapsItsOvershoot) {
    EXPECT_EQ(bicubic_of_rows({77, 77, 77, 77}, 0.3f, 0.6f), 77);
    EXPECT_EQ(bicubic_of_rows({0, 10, 20, 30}, 0.5f, 0.25f), 15);
    // 286 keeps its low eight bits, -31 as well: no clamping.
    EXPECT_EQ(bicubic_of_rows({0, 255, 255, 0}, 0.5f, 0.0f), 30);
    EXPECT_EQ(bicubic_of_rows({255, 0, 0, 255}, 0.5f, 0.0f), 225);
}

TEST(SamplingKernel, ModeOutsideTheTableHasNoKernel) {
    // Construction has to succeed with the unknown mode. The error comes only from interpolate, as
    // calling an empty boost::function throws bad_function_call.
    Sampling const sampling(Geoimage::GREY, 2, static_cast<InterpolationType>(7));
    std::vector<unsigned char> const p = two_by_two(1, 1, 2, 3, 4);
    unsigned char out = 0;
    EXPECT_THROW(sampling.interpolate(p.data(), 0.5f, 0.5f, &out), boost::bad_function_call);
}

}  // namespace

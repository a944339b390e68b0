/*
 * Corrects small generated pages along four corners and compares the output with a prediction made
 * apart from the correction. The prediction runs in three steps: source_positions gives a source
 * position per output pixel, band_of sorts it into interior, frame or outside, and the expected
 * value is then the bilinear blend, the floor pixel or the fill. Further tests cover how the fill
 * is estimated, bitonal pages, outputs that wrap a caller's buffer, and input that is refused. The
 * later tests compare the row kernels of the instruction sets with the plain one and repeat the
 * prediction over many output widths and on page photos.
 */
#include <velmo/boundary/correction/ProjectiveCorrection.h>
#include <velmo/boundary/correction/QuadrangleDimension.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/Color2gray.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "support/CorrectionReference.h"
#include <cmath>
#include <limits>
#include <random>
#include "boundary/correction/BilinearRows.h"
#include "support/TestImages.h"
#include <string>
#include "support/SyntheticPage.h"

using velmo_test::Band;
using velmo_test::band_of;
using velmo_test::bilinear;
using velmo_test::bytes_per_pixel;
using velmo_test::Corners;
using velmo_test::floor_pixel;
using velmo_test::make_image;
using velmo_test::Position;
using velmo_test::scrambled;
using velmo_test::source_positions;
using geometric::CorrectionPara;
using geometric::Geoimage;
using geometric::ProjectiveCorrection;

namespace {

// Uses the library's own size calculation, so tests built on it check that the output follows that
// function, not that the function is right. Sizes written out as numbers are in the axis-aligned
// rectangle test.
std::array<int, 2> corrected_size(Corners const& q) {
    int width = 0, height = 0;
    geometric::calculate_quadrangle_dimension(velmo_test::as_points(q), width, height);
    return {width, height};
}

// Corrects `input` into `output` along q with the correction's defaults.
bool correct(Geoimage& input, Geoimage& output, Corners const& q) {
    // The correction works through pointers to the caller's images, so the result is in `output`
    // after this local object is gone. The input is not const because a run may change it, as the
    // bitonal test shows.
    ProjectiveCorrection correction(&input, &output);
    correction.set_control_points(velmo_test::as_points(q));
    return correction.run_correction();
}

TEST(CorrectionPara, InterpolationFollowsThePageType) {
    struct Case {
        Geoimage::ImageType type;
        geometric::InterpolationType mode;
    };
    // Only three-byte colour pages get the colour mode; four-byte pages use the same mode as grey
    // ones.
    Case const cases[] = {{Geoimage::BITONAL, geometric::INTERPOLATION_NEAREST},
                          {Geoimage::GREY, geometric::INTERPOLATION_BILINEAR},
                          {Geoimage::COLOR, geometric::INTERPOLATION_COLOR_BILINEAR},
                          {Geoimage::BGRA, geometric::INTERPOLATION_BILINEAR}};
    for (Case const& c : cases) {
        Geoimage const image(4, 4, c.type);
        EXPECT_EQ(CorrectionPara(&image).interpolation_type, c.mode) << c.type;
    }
}

// The shape terms are sx = (x2 - x3) + (x0 - x1) and the same in y. Here they are 39 - 39 = 0 and
// 2 - 2 = 0, so the map is affine and its denominator stays 1. The perspective quad below has sx =
// 35 - 39 = -4 and sy = 2 + 1 = 3.
Corners const parallelogram = {{{0, 0}, {39, 2}, {39, 29}, {0, 27}}};
Corners const perspective = {{{0, 1}, {39, 0}, {37, 29}, {2, 27}}};
// Projective although one of the two shape terms is 0: the symmetric
// keystone (top and bottom parallel) and a quad with vertical sides.
Corners const keystone = {{{4, 0}, {35, 0}, {39, 29}, {0, 29}}};
// Here sx = 39 - 39 = 0 but sy = 1 + 1 = 2, while the keystone has sx = 39 - 31 = 8 and sy = 0.
// Treating a quad as affine when just one term is 0 would fail on these two.
Corners const vertical_sides = {{{0, 1}, {39, 0}, {39, 29}, {0, 28}}};

// The name becomes the suffix of the test's name, so it has to be unique in the list and made of
// letters, digits and underscores.
struct MappingCase {
    Geoimage::ImageType type;
    Corners corners;
    char const* name;
};

class CorrectionMapping : public ::testing::TestWithParam<MappingCase> {};

// Inside the one-pixel margin the kernel blends four pixels; on the image's
// frame the pixel at the floor of the position is copied.
TEST_P(CorrectionMapping, CopiesTheFrameAndInterpolatesInside) {
    MappingCase const& c = GetParam();
    Geoimage input = make_image(40, 30, c.type, scrambled);
    // Expected values are read from this copy, because the correction gets the input itself in a
    // form it can change.
    Geoimage const original = input;
    Geoimage output;
    ASSERT_TRUE(correct(input, output, c.corners));

    std::array<int, 2> const size = corrected_size(c.corners);
    ASSERT_EQ(output.Width(), size[0]);
    ASSERT_EQ(output.Height(), size[1]);
    ASSERT_EQ(output.obtain_type(), c.type);
    std::vector<Position> const positions = source_positions(c.corners, size[0], size[1]);
    int const bytes = bytes_per_pixel(c.type);
    int interior = 0, frame = 0;
    // Position k belongs to column k % width and row k / width. Reading the output at k * bytes
    // relies on its rows following each other without padding.
    for (std::size_t k = 0; k < positions.size(); ++k) {
        Band const band = band_of(positions[k], 40, 30);
        // The quads used here stay within x 0 to 39 and y 0 to 29, the pixels of the 40 x 30 page,
        // so a position outside means that the prediction itself is off.
        ASSERT_NE(band, Band::outside) << k;
        (band == Band::interior ? interior : frame) += 1;
        unsigned char const* pixel = output.obtain_buffer() + k * bytes;
        for (int ch = 0; ch < bytes; ++ch) {
            int const expected = band == Band::interior ? bilinear(original, positions[k], ch)
                                                        : floor_pixel(original, positions[k], ch);
            ASSERT_EQ(pixel[ch], expected) << "pixel " << k << " byte " << ch;
        }
    }
    // Makes sure that both branches were really exercised; without the counts, a classification
    // that put everything into one band could pass unnoticed.
    EXPECT_GT(interior, 500);
    EXPECT_GT(frame, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CorrectionMapping,
    ::testing::Values(MappingCase{Geoimage::GREY, parallelogram, "grey_parallelogram"},
                      MappingCase{Geoimage::GREY, perspective, "grey_perspective"},
                      MappingCase{Geoimage::GREY, keystone, "grey_keystone"},
                      MappingCase{Geoimage::GREY, vertical_sides, "grey_vertical_sides"},
                      MappingCase{Geoimage::COLOR, parallelogram, "colour_parallelogram"},
                      MappingCase{Geoimage::COLOR, perspective, "colour_perspective"},
                      MappingCase{Geoimage::BGRA, perspective, "four_byte_perspective"}),
    [](::testing::TestParamInfo<MappingCase> const& info) { return std::string(info.param.name); });

TEST(ProjectiveCorrection, AxisAlignedRectangleSamplesEvenlyAlongTheTop) {
    // Grey rises by 6 per column and is at most 6 * 39 = 234, so it fits a byte and shows directly
    // which column was sampled, whatever the row.
    Geoimage input = make_image(40, 30, Geoimage::GREY, [](int x, int, int) { return 6 * x; });
    Geoimage output;
    Corners const rectangle = {{{3, 2}, {33, 2}, {33, 22}, {3, 22}}};
    ASSERT_TRUE(correct(input, output, rectangle));
    ASSERT_EQ(output.Width(), 31);
    ASSERT_EQ(output.Height(), 21);
    for (int i = 0; i < output.Width(); ++i) {
        // Columns are sampled at i / width, not i / (width - 1). The last one, i = 30, therefore
        // reads x = 3 + 900 / 31, about 32.03, and not the corner at 33. The tolerance of 1 covers
        // the cutting of blended values to bytes.
        double const x = 3.0 + i * 30.0 / 31.0;
        EXPECT_NEAR(output.get_nth_line(5)[i], 6.0 * x, 1.0) << i;
    }
}

// A page whose outer band of 12 pixels has one colour and whose inside is dark,
// corrected along corners that stick out a little on every side.
Corners const sticking_out = {{{-3, 2}, {62, -2}, {58, 63}, {1, 57}}};

std::array<int, 4> band_colour(Geoimage::ImageType type) {
    if (type == Geoimage::COLOR)
        return {200, 150, 100, 0};
    // The same colour as for COLOR with its bytes in reverse order. The fourth byte is 77 so that
    // a fill which copied it from the page could be told from one that sets 255.
    if (type == Geoimage::BGRA)
        return {100, 150, 200, 77};
    return {200, 0, 0, 0};
}

Geoimage banded_page(Geoimage::ImageType type) {
    std::array<int, 4> const band = band_colour(type);
    // Columns and rows 0 to 11 and 48 to 59 form the band. The inside value of 40 is far from the
    // band colours, so samples taken too deep in the page would shift the estimate visibly.
    return make_image(60, 60, type, [band](int x, int y, int c) {
        bool const in_band = x < 12 || y < 12 || x >= 48 || y >= 48;
        return in_band ? band[c] : 40;
    });
}

// `expected` is in the byte order of the output. Entries beyond the type's bytes per pixel are 0
// and are not compared.
struct FillCase {
    Geoimage::ImageType type;
    bool automatic;
    std::array<int, 4> expected;
};

class CorrectionFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(CorrectionFill, OutsidePixelsTakeTheFill) {
    FillCase const& c = GetParam();
    Geoimage input = banded_page(c.type);
    Geoimage output;
    ProjectiveCorrection correction(&input, &output);
    correction.set_control_points(velmo_test::as_points(sticking_out));
    if (!c.automatic) {
        // The fill is given as three bytes in the order of a COLOR pixel, whatever the page type.
        // A grey page takes the first, 17, and a four-byte page stores them reversed with 255
        // added: 37, 27, 17, 255.
        unsigned char const fill[3] = {17, 27, 37};
        correction.set_automatic_fill(0);
        correction.set_fill(fill, 3);
    }
    ASSERT_TRUE(correction.run_correction());
    std::array<int, 2> const size = corrected_size(sticking_out);
    std::vector<Position> const positions = source_positions(sticking_out, size[0], size[1]);
    int const bytes = bytes_per_pixel(c.type);
    int outside = 0;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        if (band_of(positions[k], 60, 60) != Band::outside)
            continue;
        ++outside;
        for (int ch = 0; ch < bytes; ++ch)
            ASSERT_EQ(output.obtain_buffer()[k * bytes + ch], c.expected[ch]) << "pixel " << k << " byte " << ch;
    }
    // Guards against an empty check: the loop skips pixels inside the page, so without outside
    // pixels it would compare nothing.
    EXPECT_GT(outside, 50);
    // The run must leave the setting as it was, whether the fill was estimated or given.
    EXPECT_EQ(correction.automatic_fill(), c.automatic ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CorrectionFill,
    ::testing::Values(FillCase{Geoimage::GREY, true, {200, 0, 0, 0}},
                      FillCase{Geoimage::COLOR, true, {200, 150, 100, 0}},
                      FillCase{Geoimage::BGRA, true, {100, 150, 200, 255}},
                      FillCase{Geoimage::GREY, false, {17, 0, 0, 0}},
                      FillCase{Geoimage::COLOR, false, {17, 27, 37, 0}},
                      FillCase{Geoimage::BGRA, false, {37, 27, 17, 255}}));

TEST(ProjectiveCorrection, ColourFillIsTheMeanOfTheBrighterHalfByLuminance) {
    // Luminances 10, 200, 100 and 74: the first two of 200, 100, 74, 10.
    unsigned char const colours[] = {10, 10, 10, 200, 200, 200, 100, 100, 100, 250, 0, 0};
    unsigned char fill[3] = {0, 0, 0};
    // The brighter half is 200 and 100, whose mean is 150 in every channel. Ranking by the first
    // byte instead would pick 250 and 200 and give 225, 100, 100, so the red entry is what tells
    // the two rules apart.
    geometric::Color2gray::find_above_median_color(4, colours, fill);
    EXPECT_EQ(fill[0], 150);
    EXPECT_EQ(fill[1], 150);
    EXPECT_EQ(fill[2], 150);
}

TEST(ProjectiveCorrection, EstimatedFillIsTheMeanOfTheBrighterHalfOfTheSamples) {
    // Two of three band pixels are 230, the others 180: the brighter half of
    // the samples is all 230, the mean of all of them would be darker.
    Geoimage input = make_image(60, 60, Geoimage::GREY, [](int x, int y, int) {
        bool const in_band = x < 12 || y < 12 || x >= 48 || y >= 48;
        // One pixel in three along a row or column of the band is 180, so a mean over all samples
        // would be near (180 + 2 * 230) / 3 = 213 instead of 230.
        return in_band ? ((x + y) % 3 == 0 ? 180 : 230) : 40;
    });
    Geoimage output;
    ProjectiveCorrection correction(&input, &output);
    correction.set_control_points(velmo_test::as_points(sticking_out));
    ASSERT_TRUE(correction.run_correction());
    EXPECT_EQ(correction.fill()[0], 230);
}

TEST(ProjectiveCorrection, FillIsSampledInsideTheSides) {
    // Light above row 20, dark below; only the bottom side (row 20) lies on
    // the page, and the page is above it.
    Geoimage input = make_image(40, 40, Geoimage::GREY, [](int, int y, int) { return y < 20 ? 200 : 50; });
    Geoimage output;
    // The bottom side lies exactly on row 20, the first dark one. Samples on the side itself would
    // give 50; samples moved towards the inside of the quadrilateral give 200. The other three
    // sides are off the page.
    Corners const q = {{{-10, -10}, {50, -10}, {50, 20}, {-10, 20}}};
    ProjectiveCorrection correction(&input, &output);
    correction.set_control_points(velmo_test::as_points(q));
    ASSERT_TRUE(correction.run_correction());
    EXPECT_EQ(correction.fill()[0], 200);
    // The first output pixel maps to the corner (-10, -10), off the page, so it shows the fill as
    // written and not just as reported.
    EXPECT_EQ(output.get_nth_line(0)[0], 200);
}

TEST(ProjectiveCorrection, BitonalPageWithNothingToSampleIsFilledWhite) {
    Geoimage input = make_image(40, 40, Geoimage::BITONAL, [](int, int, int) { return 1; });
    Geoimage output;
    // All four sides run outside the 40 x 40 page, which covers about a quarter of the
    // quadrilateral. With no samples along the sides the fill falls back to white, although the
    // page itself is entirely black.
    Corners const around = {{{-20, -20}, {59, -20}, {59, 59}, {-20, 59}}};
    ASSERT_TRUE(correct(input, output, around));
    ASSERT_EQ(output.obtain_type(), Geoimage::BITONAL);
    std::array<int, 2> const size = corrected_size(around);
    std::vector<Position> const positions = source_positions(around, size[0], size[1]);
    int white = 0;
    for (int y = 0; y < size[1]; ++y)
        for (int x = 0; x < size[0]; ++x) {
            bool const outside = band_of(positions[y * size[0] + x], 40, 40) == Band::outside;
            // In a bitonal image 1 is black and 0 is white, so the page's area must come out as 1
            // and its surroundings as 0.
            ASSERT_EQ(output.fast_get_pixel_binary_image(x, y), outside ? 0 : 1) << x << ", " << y;
            white += outside;
        }
    EXPECT_GT(white, 100);
}

// `owning` starts from an empty image that the correction has to set up itself; the other two wrap
// the test's own buffer, where the type is fixed beforehand and must be kept.
enum class BitonalOutput { owning, caller_bitonal, caller_grey };

class BitonalCorrection : public ::testing::TestWithParam<BitonalOutput> {};

// Resampled by the nearest kernel on 0/1 values; the page the input wrapped
// stays as it was, the input image itself becomes grey 0/1.
TEST_P(BitonalCorrection, DeliversTheNearestPixels) {
    int const width = 45, height = 33;
    Geoimage const pattern = make_image(width, height, Geoimage::BITONAL, scrambled);
    // Two copies of the pattern's bytes: the input wraps `rows`, while `original` wraps
    // `caller_rows` and keeps giving the expected pixels whatever happens to the input. The
    // const_cast is there for the constructor's parameter; `original` is only read.
    std::vector<unsigned char> rows(pattern.begin(), pattern.end());
    std::vector<unsigned char> const caller_rows = rows;
    Geoimage input(height, width, Geoimage::BITONAL, 300, 300, rows.data());
    Geoimage const original(height, width, Geoimage::BITONAL, 300, 300, const_cast<unsigned char*>(caller_rows.data()));

    Corners const q = {{{1, 2}, {43, 0}, {41, 31}, {3, 29}}};
    std::array<int, 2> const size = corrected_size(q);
    // One byte per pixel plus 32 spare bytes a row leaves room for either output type and some row
    // padding. It is declared before `output`, which may point into it, and so outlives it.
    std::vector<unsigned char> destination(static_cast<std::size_t>(size[0] + 32) * size[1], 0xAB);
    Geoimage output;
    if (GetParam() != BitonalOutput::owning) {
        Geoimage::ImageType const type = GetParam() == BitonalOutput::caller_bitonal ? Geoimage::BITONAL : Geoimage::GREY;
        output = Geoimage();
        output.shallow_copy_from(Geoimage(size[1], size[0], type, 300, 300, destination.data()));
    }
    ASSERT_TRUE(correct(input, output, q));

    EXPECT_EQ(output.Width(), size[0]);
    EXPECT_EQ(output.Height(), size[1]);
    std::vector<Position> const positions = source_positions(q, size[0], size[1]);
    for (int y = 0; y < size[1]; ++y)
        for (int x = 0; x < size[0]; ++x) {
            Position const p = positions[y * size[0] + x];
            // The cast cuts towards zero, so (3.9, 2.1) reads pixel (3, 2): the pixel that
            // contains the position, not the one with the closest integer coordinates. The corners
            // lie on the page, so there are no negative positions.
            int const expected = original.fast_get_pixel_binary_image(static_cast<int>(p.x), static_cast<int>(p.y));
            // A grey output holds the bitonal values 0 and 1 as bytes, not 0 and 255, and can be
            // compared with the bits directly.
            int const got = output.obtain_type() == Geoimage::BITONAL ? output.fast_get_pixel_binary_image(x, y)
                                                                      : output.get_nth_line(y)[x];
            ASSERT_EQ(got, expected) << x << ", " << y;
        }
    EXPECT_EQ(output.obtain_type(), GetParam() == BitonalOutput::caller_grey ? Geoimage::GREY : Geoimage::BITONAL);

    EXPECT_EQ(rows, caller_rows);
    EXPECT_EQ(input.obtain_type(), Geoimage::GREY);
    // The conversion to grey needs one byte per pixel, so the input now has a buffer of its own in
    // place of the caller's rows. Code that uses the input after a correction has to expect the
    // new type.
    EXPECT_TRUE(input.owns_buffer());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(input.get_nth_line(y)[x], original.fast_get_pixel_binary_image(x, y));
}

INSTANTIATE_TEST_SUITE_P(Outputs, BitonalCorrection,
                         ::testing::Values(BitonalOutput::owning, BitonalOutput::caller_bitonal,
                                           BitonalOutput::caller_grey));

// A caller's output that does not fit is left as it was.
TEST(ProjectiveCorrection, RefusesACallersOutputOfAnotherSizeOrType) {
    struct Case {
        Geoimage::ImageType input_type;
        Geoimage::ImageType output_type;
        int width_change;
        int height_change;
    };
    // The first two cases change just the size, the others just the type. A bitonal input with a
    // grey output is missing because that pair is accepted, as the bitonal tests show.
    Case const cases[] = {
        {Geoimage::GREY, Geoimage::GREY, 1, 0},     {Geoimage::GREY, Geoimage::GREY, 0, -1},
        {Geoimage::GREY, Geoimage::COLOR, 0, 0},    {Geoimage::GREY, Geoimage::BITONAL, 0, 0},
        {Geoimage::COLOR, Geoimage::GREY, 0, 0},    {Geoimage::BGRA, Geoimage::COLOR, 0, 0},
        {Geoimage::BITONAL, Geoimage::COLOR, 0, 0}, {Geoimage::GREY, Geoimage::NONE, 0, 0},
    };
    for (Case const& c : cases) {
        Geoimage input = make_image(40, 30, c.input_type, scrambled);
        std::array<int, 2> const size = corrected_size(perspective);
        int const width = size[0] + c.width_change, height = size[1] + c.height_change;
        // Sized at four bytes per pixel with room to spare, so the buffer is large enough for any
        // of the output types and the refusal comes from the mismatch. The filler byte shows any
        // write.
        std::vector<unsigned char> buffer(static_cast<std::size_t>(width + 32) * height * 4, 0xAB);
        std::vector<unsigned char> const before = buffer;
        Geoimage output(height, width, c.output_type, 300, 300, buffer.data());
        EXPECT_FALSE(correct(input, output, perspective)) << c.input_type << " -> " << c.output_type;
        EXPECT_EQ(buffer, before);
    }
    Geoimage input = make_image(40, 30, Geoimage::GREY, scrambled);
    std::array<int, 2> const size = corrected_size(perspective);
    // Size and type fit here; the missing pixel pointer alone must cause the refusal.
    Geoimage no_pixels(size[1], size[0], Geoimage::GREY, 300, 300, nullptr);
    EXPECT_FALSE(correct(input, no_pixels, perspective));
}

TEST(ProjectiveCorrection, InputWithoutPixelsIsNotCorrected) {
    Geoimage input;
    Geoimage output;
    EXPECT_FALSE(correct(input, output, perspective));
    // A failed run must not leave a half-prepared output behind.
    EXPECT_TRUE(output.Empty());
}

TEST(ProjectiveCorrection, NeedsFourControlPoints) {
    Geoimage input = make_image(40, 30, Geoimage::GREY, scrambled);
    Geoimage output;
    ProjectiveCorrection correction(&input, &output);
    int width = 0, height = 0;
    EXPECT_THROW(correction.obtain_output_img_dimension(width, height), geometric::Geometricexception);
    // Three points are accepted by the setter; the exception comes with the run. A wrong number of
    // points throws, unlike an output that does not fit, which makes run_correction return false.
    correction.set_control_points({{0, 0}, {39, 0}, {39, 29}});
    EXPECT_THROW(correction.run_correction(), geometric::Geometricexception);
    EXPECT_TRUE(output.Empty());
    EXPECT_THROW(ProjectiveCorrection(nullptr, &output), geometric::Geometricexception);
}

// Corners whose map has no finite value almost anywhere: those pixels are fill.
TEST(ProjectiveCorrection, UndefinedSourcePositionsAreFilled) {
    Geoimage input = make_image(40, 30, Geoimage::GREY, scrambled);
    Geoimage output;
    ProjectiveCorrection correction(&input, &output);
    // The last three corners lie on the line y = 0, so in the map of source_positions the
    // determinant is 0 * -10 - 0 * 10 = 0. Dividing by it makes g and h infinite, and the
    // positions built from them are not finite.
    correction.set_control_points({{0, 10}, {10, 0}, {20, 0}, {30, 0}});
    unsigned char const fill = 9;
    correction.set_automatic_fill(0);
    correction.set_fill(&fill, 1);
    ASSERT_TRUE(correction.run_correction());
    ASSERT_GT(output.PixelNum(), 100);
    // Starts at 1 because the first pixel has u = v = 0: the infinite terms have not been added
    // yet, and it maps to the first corner, (0, 10), which is on the page.
    for (int k = 1; k < output.PixelNum(); ++k)
        ASSERT_EQ(output.obtain_buffer()[k], 9) << k;
}

TEST(ProjectiveCorrection, OutputThatSharesTheInputsRowsGetsTheSeparateResult) {
    Corners const q = {{{1, 1}, {30, 2}, {29, 20}, {2, 19}}};
    std::array<int, 2> const size = corrected_size(q);
    for (Geoimage::ImageType type : {Geoimage::GREY, Geoimage::COLOR}) {
        Geoimage page = make_image(40, 30, type, scrambled);
        Geoimage expected;
        ASSERT_TRUE(correct(page, expected, q));

        Geoimage itself = page;
        // The same image is input and output. The result is compared with one made into a separate
        // image beforehand, so source rows overwritten before they were read would show as
        // differences.
        ASSERT_TRUE(correct(itself, itself, q)) << type;
        EXPECT_EQ(itself, expected) << type;

        // A caller's buffer that starts a few rows into the page's own rows.
        Geoimage rows = page;
        // The output begins at row 3 of the input, so the two overlap without starting at the same
        // address. Comparing just the start pointers would not detect that.
        Geoimage inside(size[1], size[0], type, 300, 300, rows.get_nth_line(3));
        ASSERT_TRUE(correct(rows, inside, q)) << type;
        EXPECT_EQ(inside, expected) << type;
    }
}

}  // namespace

// The row kernels of the correction give, in every instruction set this
// processor runs, exactly the plain per-pixel results.

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::BilinearSource;
using geometric::detail::InstructionSet;

// Positions mostly inside the margin, some on its edges, outside it or NaN.
std::vector<double> positions(int n, int size, std::mt19937& random) {
    // Position p blends pixels floor(p) and floor(p) + 1. Below size - 2 the second is at most
    // size - 2, one short of the last pixel, which matches the interior of band_of.
    std::uniform_real_distribution<double> inside(1.0, size - 2.0);
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
        switch (random() % 16) {
        case 0:
            out.push_back(1.0);
            break;
        case 1:
            // The largest double below the upper limit, to catch a kernel that tests the limit
            // with too little precision or lets the limit itself through.
            out.push_back(std::nextafter(size - 2.0, 0.0));
            break;
        case 2:
            out.push_back(size - 2.0);
            break;
        case 3:
            out.push_back(std::nextafter(1.0, 0.0));
            break;
        case 4:
            // Comparisons with NaN are false, so a margin test has to be written such that a false
            // result means outside.
            out.push_back(std::numeric_limits<double>::quiet_NaN());
            break;
        default:
            out.push_back(inside(random));
        }
    }
    return out;
}

TEST(BilinearRows, EveryInstructionSetWritesThePlainPixels) {
    // The generator is seeded with a constant, so the trial number and byte count in a failure
    // message lead back to the same case on the next run.
    std::mt19937 random(3);
    for (int bytes : {1, 3, 4})
        for (int trial = 0; trial < 200; ++trial) {
            // Widths run from 4 to 43 and heights from 4 to 33. At 4 the margin is a single pixel
            // wide, the smallest size for which positions() has an inside to draw from.
            int const width = 4 + static_cast<int>(random() % 40), height = 4 + static_cast<int>(random() % 30);
            std::vector<unsigned char> const pixels = velmo_test::random_bytes(
                static_cast<std::size_t>(width) * height * bytes, static_cast<unsigned>(trial));
            BilinearSource const source{
                geometric::detail::packed_view(pixels.data(), width * bytes, height), bytes};
            int const n = 1 + static_cast<int>(random() % 45);
            // Often a long run inside the margin before the first other position.
            std::vector<double> xs = positions(n, width, random), ys = positions(n, height, random);
            // Odd trials keep the mixed positions and tend to stop early; even ones begin with a
            // long inside run, which gives wide kernels full blocks to work on before the tail.
            if (trial % 2 == 0)
                for (int i = 0; i < n - 1 - trial % 7; ++i) {
                    xs[i] = 1.0 + (width - 3.0) * ((i * 37 + trial) % 101) / 101.0;
                    ys[i] = 1.0 + (height - 3.0) * ((i * 53 + trial) % 97) / 97.0;
                }
            std::vector<unsigned char> expected(static_cast<std::size_t>(n) * bytes, 0xAB);
            // The plain kernel is the yardstick here. Whether blended pixels follow the byte rule
            // is checked by the tests that compare with velmo_test::bilinear.
            int const plain = interpolate_inside_margin(InstructionSet::plain, source, xs.data(), ys.data(), n,
                                                        expected.data());
            for (InstructionSet set : available_instruction_sets()) {
                std::vector<unsigned char> out(expected.size(), 0xAB);
                // The return value has to match as well as the bytes, so a kernel may not finish a
                // different stretch of the row than the plain one.
                ASSERT_EQ(interpolate_inside_margin(set, source, xs.data(), ys.data(), n, out.data()), plain)
                    << static_cast<int>(set) << " bytes " << bytes << " trial " << trial;
                ASSERT_EQ(out, expected) << static_cast<int>(set) << " bytes " << bytes << " trial " << trial;
            }
        }
}

TEST(BilinearRows, EveryInstructionSetDividesAsThePlainLoop) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> term(-3000.0, 3000.0);
    // Lengths from 1 to 37 include rows shorter than a vector and, for vectors of 2, 4 or 8
    // doubles, every possible remainder after the full blocks.
    for (int n = 1; n <= 37; ++n) {
        std::vector<double> x(n), y(n), d(n);
        for (int i = 0; i < n; ++i) {
            x[i] = term(random);
            y[i] = term(random);
            d[i] = term(random) / 3000.0;
        }
        geometric::detail::ColumnTerms const columns{x.data(), y.data(), d.data()};
        std::vector<double> plain_x(n), plain_y(n);
        divide_row_positions(InstructionSet::plain, columns, 12.5, -7.25, 1.0625, n, plain_x.data(), plain_y.data());
        for (InstructionSet set : available_instruction_sets()) {
            std::vector<double> xs(n), ys(n);
            divide_row_positions(set, columns, 12.5, -7.25, 1.0625, n, xs.data(), ys.data());
            // Equality to the last bit is required: a kernel that multiplied by an approximate
            // reciprocal instead of dividing would differ in the low bits and fail.
            ASSERT_EQ(0, std::memcmp(xs.data(), plain_x.data(), n * sizeof(double))) << n;
            ASSERT_EQ(0, std::memcmp(ys.data(), plain_y.data(), n * sizeof(double))) << n;
        }
    }
}

}  // namespace

// The correction against the step-by-step reference map on random pages and
// page photos, at output widths around every vector width, with and without
// pixels outside the input.

namespace {

using geometric::Geoimage;
using velmo_test::Band;
using velmo_test::Corners;
using velmo_test::Position;

// Every output byte: the bilinear value inside the one-pixel margin, the
// floor pixel on the frame, and one fill for every pixel outside the input.
void expect_reference_output(Geoimage const& page, Corners const& q, std::string const& what) {
    // The correction works on a copy, so `page` stays as the source of the expected values.
    Geoimage input = page;
    Geoimage output;
    geometric::ProjectiveCorrection correction(&input, &output);
    correction.set_control_points(velmo_test::as_points(q));
    ASSERT_TRUE(correction.run_correction()) << what;
    int width = 0, height = 0;
    geometric::calculate_quadrangle_dimension(velmo_test::as_points(q), width, height);
    ASSERT_EQ(output.Width(), width) << what;
    ASSERT_EQ(output.Height(), height) << what;
    std::vector<Position> const positions = velmo_test::source_positions(q, width, height);
    int const bytes = velmo_test::bytes_per_pixel(page.obtain_type());
    unsigned char const* fill = nullptr;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        unsigned char const* pixel = output.obtain_buffer() + k * bytes;
        Band const band = velmo_test::band_of(positions[k], page.Width(), page.Height());
        if (band == Band::outside) {
            // The first outside pixel becomes the pattern for the later ones. This checks that the
            // fill is uniform, not which colour it is; the fill tests do that. Without outside
            // pixels the pointer stays null and is not read.
            if (fill == nullptr)
                fill = pixel;
            for (int c = 0; c < bytes; ++c)
                ASSERT_EQ(pixel[c], fill[c]) << what << ": outside pixel " << k << " byte " << c;
            continue;
        }
        for (int c = 0; c < bytes; ++c) {
            int const expected = band == Band::interior ? velmo_test::bilinear(page, positions[k], c)
                                                        : velmo_test::floor_pixel(page, positions[k], c);
            ASSERT_EQ(pixel[c], expected) << what << ": pixel " << k << " (" << k % width << ", " << k / width
                                          << ") byte " << c;
        }
    }
}

// Bitonal pages are left out because the expected values are read as whole bytes per channel; they
// have their own test above.
Geoimage::ImageType const types[] = {Geoimage::GREY, Geoimage::COLOR, Geoimage::BGRA};

// Types other than grey and colour end up as bgra, so a new entry in `types` needs its own branch
// here.
velmo_test::PixelFormat format_of(Geoimage::ImageType type) {
    return type == Geoimage::GREY    ? velmo_test::PixelFormat::grey
           : type == Geoimage::COLOR ? velmo_test::PixelFormat::colour
                                     : velmo_test::PixelFormat::bgra;
}

TEST(ProjectiveCorrectionReference, OutputWidthsAroundEveryVectorWidth) {
    for (Geoimage::ImageType type : types) {
        Geoimage const page = velmo_test::make_image(53, 41, type, velmo_test::scrambled);
        for (int w = 1; w <= 40; ++w) {
            // A trapezoid whose output is about w wide, inside the page and
            // then sticking out of it on the right and at the bottom.
            float const x0 = 2.5f, right = x0 + static_cast<float>(w);
            Corners const inside = {{{x0, 1.25f}, {right, 3.0f}, {right - 0.75f, 37.5f}, {x0 + 1.0f, 36.0f}}};
            // The lower corners, at 46 and 47.5, are below the 41 rows for every w. The right side
            // is at 22.5 + w and passes the 53 columns from w = 31 on, so narrower outputs have
            // fill at the bottom only.
            Corners const out = {{{x0, 1.25f}, {right + 20.0f, 3.0f}, {right + 18.0f, 47.5f}, {x0 + 1.0f, 46.0f}}};
            expect_reference_output(page, inside, "type " + std::to_string(type) + " width " + std::to_string(w));
            expect_reference_output(page, out, "type " + std::to_string(type) + " outside " + std::to_string(w));
        }
    }
}

TEST(ProjectiveCorrectionReference, PagePhotosOfOddSizesByTheirCorners) {
    for (Geoimage::ImageType type : types)
        for (int width : {131, 301}) {
            velmo_test::SyntheticPage const page = velmo_test::make_page_photo(width, width * 4 / 3 + 1);
            Geoimage const photo = velmo_test::convert_grey(page.photo, format_of(type));
            // In quarter pixels, whose single-precision differences are
            // exact, as the reference takes them in double.
            Corners q;
            // Rounds to the nearest quarter: 10.37 becomes 41.48, then 41, then 10.25.
            for (int k = 0; k < 4; ++k)
                q[k] = {std::round(static_cast<float>(page.corners[k].x) * 4.0f) / 4.0f,
                        std::round(static_cast<float>(page.corners[k].y) * 4.0f) / 4.0f};
            expect_reference_output(photo, q, "photo " + std::to_string(width) + " type " + std::to_string(type));
            // Corners beyond the photo: the fill meets the page.
            float const low = static_cast<float>(width * 7 / 5), lower = static_cast<float>(width * 3 / 2);
            // The integer divisions put the lower corners below the photo: at width 131 it is 175
            // rows high and they are at 183 and 196; at 301 it is 402 rows high and they are at
            // 421 and 451.
            Corners const wide = {{{-9.5f, -7.0f}, {width + 6.0f, -3.0f}, {width + 2.0f, low}, {-4.0f, lower}}};
            expect_reference_output(photo, wide, "wide photo " + std::to_string(width) + " type " + std::to_string(type));
        }
}

}  // namespace

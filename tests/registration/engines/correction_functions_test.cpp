/*
 * Tests the flat correction calls through their headers and return codes: 0 for success, -1 for a
 * refusal that must leave the outputs alone. A test picks four page corners, lets Destination ask
 * for the output size and allocate a buffer of it, then corrects a source image into that buffer.
 * Expected pixels come from the mapping worked out by hand, from reference positions in the test
 * support code, or from the flat page a synthetic photo was made of. The remaining tests cover
 * refused arguments, fill outside the page and sizes close to the int range.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/velmo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/CorrectionReference.h"
#include "support/SyntheticPage.h"
#include "support/TestImages.h"

using velmo_test::header_of;
using velmo_test::make_image;
using velmo_test::scrambled;
using geometric::Geoimage;

namespace {

// Takes the corners as points, in the order top left, top right, bottom right, bottom left, and
// stores them as one array of x and one of y.
ControlPointCorners corners_of(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3) {
    return ControlPointCorners{{x0, x1, x2, x3}, {y0, y1, y2, y3}};
}

// A caller's buffer for the corrected page and its header.
struct Destination {
    // The buffer starts as 0xAB so that a test can tell written bytes from untouched ones. The
    // image and the header both address the rows held in pixels, so a copied Destination would
    // have a header still pointing at the first one's buffer. EXPECT is used because a fatal
    // ASSERT cannot stand in a constructor.
    Destination(ControlPointCorners const& corners, Geoimage::ImageType type) {
        int width = 0, height = 0;
        EXPECT_EQ(obtain_output_image_dimension(&corners, &width, &height), 0);
        pixels.assign(static_cast<std::size_t>(Geoimage::stride_of(type, width)) * height, 0xAB);
        image.shallow_copy_from(Geoimage(height, width, type, 300, 300, pixels.data()));
        header = header_of(image);
    }
    std::vector<unsigned char> pixels;
    Geoimage image;
    GeoImageHeader header;
};

TEST(CorrectionFunctions, DimensionRefusesMissingPointersAndUnusableSizes) {
    // Corners are pixel positions that belong to the page, so 0 to 99 gives a width of 99 + 1 =
    // 100 and 0 to 49 a height of 50.
    ControlPointCorners const page = corners_of(0, 0, 99, 0, 99, 49, 0, 49);
    int width = -7, height = -7;
    EXPECT_EQ(obtain_output_image_dimension(&page, &width, &height), 0);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 50);

    // Set back to -7 so that the checks at the end show that none of the refused calls wrote a
    // size, not even through the one pointer that was valid.
    width = height = -7;
    EXPECT_EQ(obtain_output_image_dimension(nullptr, &width, &height), -1);
    EXPECT_EQ(obtain_output_image_dimension(&page, nullptr, &height), -1);
    EXPECT_EQ(obtain_output_image_dimension(&page, &width, nullptr), -1);
    // Sides beyond an int, and a page of more than 2^31 bytes.
    ControlPointCorners const beyond = corners_of(-2000000000, 0, 2000000000, 0, 2000000000, 10, -2000000000, 10);
    // 40001 x 40001 is about 1.6e9 pixels, which still fits an int; it is at more than one byte
    // per pixel that the page passes 2^31 bytes.
    ControlPointCorners const vast = corners_of(0, 0, 40000, 0, 40000, 40000, 0, 40000);
    EXPECT_EQ(obtain_output_image_dimension(&beyond, &width, &height), -1);
    EXPECT_EQ(obtain_output_image_dimension(&vast, &width, &height), -1);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -7);
}

TEST(CorrectionFunctions, CorrectionRefusesBadArgumentsAndWritesNothing) {
    // These corners lie inside the 40 x 30 sources, so a case is refused for the one thing it
    // changes and not for its corners.
    ControlPointCorners const corners = corners_of(2, 1, 37, 3, 36, 27, 1, 26);
    Geoimage grey = make_image(40, 30, Geoimage::GREY, scrambled);
    Geoimage colour = make_image(40, 30, Geoimage::COLOR, scrambled);
    Geoimage bitonal = make_image(40, 30, Geoimage::BITONAL, scrambled);
    Destination grey_out(corners, Geoimage::GREY);
    Destination colour_out(corners, Geoimage::COLOR);
    Destination four_byte_out(corners, Geoimage::BGRA);
    Destination bitonal_out(corners, Geoimage::BITONAL);
    GeoImageHeader const grey_in = header_of(grey), colour_in = header_of(colour), bitonal_in = header_of(bitonal);
    // Works on a copy of the header, so the shared ones stay valid for the other cases.
    auto changed = [](GeoImageHeader h, std::function<void(GeoImageHeader&)> const& change) {
        change(h);
        return h;
    };
    ControlPointCorners const vast = corners_of(0, 0, 40000, 0, 40000, 40000, 0, 40000);

    // The headers are held by value, so a null header pointer needs a flag of its own; the corners
    // are a pointer already and can simply be null.
    struct Case {
        std::string name;
        ControlPointCorners const* corners;
        GeoImageHeader source;
        GeoImageHeader destination;
        bool null_source;
        bool null_destination;
    };
    // The destination must have exactly the size computed from the corners, so one column more or
    // one row less is refused. Width 1 << 30 in colour means 3 * 2^30 bytes in a row. Bitonal into
    // grey is missing from the format pairs because that one is accepted, as a later test shows.
    std::vector<Case> const cases = {
        {"null corners", nullptr, grey_in, grey_out.header, false, false},
        {"null source", &corners, grey_in, grey_out.header, true, false},
        {"null destination", &corners, grey_in, grey_out.header, false, true},
        {"source without pixels", &corners, changed(grey_in, [](GeoImageHeader& h) { h.data = nullptr; }),
         grey_out.header, false, false},
        {"destination without pixels", &corners, grey_in,
         changed(grey_out.header, [](GeoImageHeader& h) { h.data = nullptr; }), false, false},
        {"source width 0", &corners, changed(grey_in, [](GeoImageHeader& h) { h.width = 0; }), grey_out.header,
         false, false},
        {"source height -1", &corners, changed(grey_in, [](GeoImageHeader& h) { h.height = -1; }),
         grey_out.header, false, false},
        {"source beyond 2^31 bytes", &corners,
         changed(colour_in, [](GeoImageHeader& h) { h.width = 1 << 30; }), colour_out.header, false, false},
        {"destination one column wider", &corners, grey_in,
         changed(grey_out.header, [](GeoImageHeader& h) { h.width += 1; }), false, false},
        {"destination one row lower", &corners, grey_in,
         changed(grey_out.header, [](GeoImageHeader& h) { h.height -= 1; }), false, false},
        {"grey into colour", &corners, grey_in, colour_out.header, false, false},
        {"grey into bitonal", &corners, grey_in, bitonal_out.header, false, false},
        {"colour into grey", &corners, colour_in, grey_out.header, false, false},
        {"colour into four bytes", &corners, colour_in, four_byte_out.header, false, false},
        {"bitonal into colour", &corners, bitonal_in, colour_out.header, false, false},
        {"corners of a vast page", &vast, grey_in, grey_out.header, false, false},
    };
    // Four times the grey buffer is at least as long as the largest destination, the four-byte
    // one. The three-argument std::equal reads as many bytes here as that destination has, so a
    // shorter vector would be read past its end.
    std::vector<unsigned char> const untouched(grey_out.pixels.size() * 4, 0xAB);
    for (Case const& c : cases) {
        EXPECT_EQ(perform_projective_correction(c.corners, c.null_source ? nullptr : &c.source,
                                                c.null_destination ? nullptr : &c.destination),
                  -1)
            << c.name;
        // All four buffers are compared after each case, including those the call was not given.
        for (Destination const* d : {&grey_out, &colour_out, &four_byte_out, &bitonal_out})
            EXPECT_TRUE(std::equal(d->pixels.begin(), d->pixels.end(), untouched.begin())) << c.name;
    }
}

TEST(CorrectionFunctions, WholePageRectangleKeepsTheSizeAndSamplesEvenly) {
    // The map divides by the output width, not by width - 1: column i samples x = i * 49 / 50.
    // Column 25 therefore reads x = 24.5, and column 49 reads 48.02, not 49.
    int const width = 50, height = 40;
    ControlPointCorners const corners = corners_of(0, 0, width - 1, 0, width - 1, height - 1, 0, height - 1);
    // Grey level 4 * x reaches 196 at the last column, so nothing clips, and the level read back
    // tells which x was sampled. Rows are all alike, so any row will do for the check.
    Geoimage ramp = make_image(width, height, Geoimage::GREY, [](int x, int, int) { return 4 * x; });
    Destination out(corners, Geoimage::GREY);
    ASSERT_EQ(out.image.Width(), width);
    ASSERT_EQ(out.image.Height(), height);
    GeoImageHeader const source = header_of(ramp);
    ASSERT_EQ(perform_projective_correction(&corners, &source, &out.header), 0);
    for (int i = 0; i < width; ++i) {
        double const x = static_cast<double>(i) * (width - 1) / width;
        // Within one pixel of the page's border the sample is the pixel at the truncated position,
        // without interpolation. Column 1 maps to 0.98 and gives pixel 0, level 0; column 2 maps
        // to 1.96 and is interpolated to about 7.84, hence the tolerance of 1.
        bool const frame = x < 1.0 || x >= width - 2;
        if (frame)
            EXPECT_EQ(out.image.get_nth_line(20)[i], 4 * static_cast<int>(x)) << i;
        else
            EXPECT_NEAR(out.image.get_nth_line(20)[i], 4.0 * x, 1.0) << i;
    }

    // The last column lands at x = 48.02, on the frame: pixel 48 copied as it is.
    Geoimage page = make_image(width, height, Geoimage::GREY, scrambled);
    GeoImageHeader const scrambled_source = header_of(page);
    ASSERT_EQ(perform_projective_correction(&corners, &scrambled_source, &out.header), 0);
    // Row j samples y = j * 39 / 40, which truncates to j - 1 for rows 1 to 39: row 1 gives 0.975
    // and so 0, row 39 gives 38.025 and so 38. Row 0 stays at 0 and does not follow this rule, so
    // the loop starts at 1.
    for (int j = 1; j < height; ++j)
        EXPECT_EQ(out.image.get_nth_line(j)[width - 1], page.get_nth_line(j - 1)[width - 2]) << j;
}

// Output pixels whose map leaves the page: the fill of each row's left end.
std::vector<std::pair<int, int>> outside_pixels(Destination const& out, int page_width, int page_height,
                                                ControlPointCorners const& c) {
    // The reference mapping takes float points, so the integer corners are converted in the same
    // order.
    velmo_test::Corners q;
    for (int k = 0; k < 4; ++k)
        q[k] = geometric::Geocoordinate<float>(static_cast<float>(c.x[k]), static_cast<float>(c.y[k]));
    std::vector<velmo_test::Position> const positions =
        velmo_test::source_positions(q, out.image.Width(), out.image.Height());
    // Positions are stored row by row, so index k is column k % width of row k / width: at width
    // 100, index 203 is (3, 2). The pairs are output coordinates, x first.
    std::vector<std::pair<int, int>> outside;
    for (std::size_t k = 0; k < positions.size(); ++k)
        if (velmo_test::band_of(positions[k], page_width, page_height) == velmo_test::Band::outside)
            outside.emplace_back(static_cast<int>(k) % out.image.Width(), static_cast<int>(k) / out.image.Width());
    return outside;
}

TEST(CorrectionFunctions, FillComesFromThePageOrIsWhite) {
    // A band 12 pixels wide at level 200 surrounds a middle of 40. Fill taken from the page's
    // border region gives 200, while fill mixed with the middle would come out darker and white
    // would be 255.
    Geoimage banded = make_image(60, 60, Geoimage::GREY, [](int x, int y, int) {
        return x < 12 || y < 12 || x >= 48 || y >= 48 ? 200 : 40;
    });
    GeoImageHeader const source = header_of(banded);
    // The corners pass the page's edges by a few pixels only, so most of the output still samples
    // the page and there are border pixels to estimate the fill from.
    ControlPointCorners const sticking_out = corners_of(-3, 2, 62, -2, 58, 63, 1, 57);
    Destination estimated(sticking_out, Geoimage::GREY);
    ASSERT_EQ(perform_projective_correction(&sticking_out, &source, &estimated.header), 0);
    std::vector<std::pair<int, int>> const outside = outside_pixels(estimated, 60, 60, sticking_out);
    // Without enough outside pixels the loop below would pass without having checked much.
    ASSERT_GT(outside.size(), 50u);
    for (auto const& p : outside)
        ASSERT_EQ(estimated.image.get_nth_line(p.second)[p.first], 200) << p.first << ", " << p.second;

    // Every side outside the page: nothing to sample, white in grey and in bitonal.
    ControlPointCorners const around = corners_of(-20, -20, 79, -20, 79, 79, -20, 79);
    Destination grey_white(around, Geoimage::GREY);
    ASSERT_EQ(perform_projective_correction(&around, &source, &grey_white.header), 0);
    Geoimage black = make_image(60, 60, Geoimage::BITONAL, [](int, int, int) { return 1; });
    GeoImageHeader const black_source = header_of(black);
    Destination bitonal_white(around, Geoimage::BITONAL);
    ASSERT_EQ(perform_projective_correction(&around, &black_source, &bitonal_white.header), 0);
    // Both outputs were made from the same corners and have the same size, so one list of
    // positions serves for both. White is 255 in grey but 0 in bitonal, where a set bit is black.
    for (auto const& p : outside_pixels(grey_white, 60, 60, around)) {
        ASSERT_EQ(grey_white.image.get_nth_line(p.second)[p.first], 255);
        ASSERT_EQ(bitonal_white.image.fast_get_pixel_binary_image(p.first, p.second), 0);
    }
    // Output (40, 40) maps to -20 + 40 * 99 / 100 = 19.6 in both directions, inside the black
    // page, which shows that the white above is fill and not an empty result.
    EXPECT_EQ(bitonal_white.image.fast_get_pixel_binary_image(40, 40), 1);
}

// ---- A photographed page corrected back along its true corners ----------

struct RoundTrip {
    // The format selects the photo's pixel layout; the name becomes the last part of the test's
    // name.
    velmo_test::PixelFormat format;
    char const* name;
};

class PageRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Interpolates byte c of the flat page between the four pixels around (u, v), which must not be
// negative. It reads whole bytes, so it is not for bitonal pages.
double flat_value(Geoimage const& flat, double u, double v, int c) {
    int const bytes = velmo_test::bytes_per_pixel(flat.obtain_type());
    // Stopping at the last but one column and row keeps x0 + 1 and y0 + 1 on the page. At u = 299
    // on a page 300 wide, x0 is 298 and fx is 1, so the last column gets the full weight.
    int const x0 = std::min(static_cast<int>(u), flat.Width() - 2), y0 = std::min(static_cast<int>(v), flat.Height() - 2);
    double const fx = u - x0, fy = v - y0;
    auto const at = [&](int x, int y) { return static_cast<double>(flat.get_nth_line(y)[x * bytes + c]); };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// Gives 0 or 1 for a bitonal page, whose pixels are packed bits and have no channel c, and the
// byte of channel c for the others.
int flat_pixel(Geoimage const& flat, int x, int y, int c) {
    if (flat.obtain_type() == Geoimage::BITONAL)
        return flat.fast_get_pixel_binary_image(x, y);
    return flat.get_nth_line(y)[x * velmo_test::bytes_per_pixel(flat.obtain_type()) + c];
}

// No edge of a stroke, rule or picture within two pixels of the page point.
bool in_flat_region(Geoimage const& flat, double u, double v) {
    // Takes the nearest pixel and compares the 5 x 5 window around it. At the page's border the
    // window is clamped, so border pixels count more than once but nothing outside is read.
    int const x = static_cast<int>(u + 0.5), y = static_cast<int>(v + 0.5);
    int lowest = 255, highest = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            int const px = std::min(std::max(x + dx, 0), flat.Width() - 1);
            int const py = std::min(std::max(y + dy, 0), flat.Height() - 1);
            int const value = flat_pixel(flat, px, py, 0);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    // A bitonal window must hold one value only; elsewhere the first channel may vary by up to 19
    // levels, which leaves room for mild shading.
    return highest - lowest < (flat.obtain_type() == Geoimage::BITONAL ? 1 : 20);
}

// Grey, colour and four-byte pages agree with the flat page within a mean of
// 4 levels per byte away from edges and a correlation above 0.95 over the
// whole page; bitonal pages disagree on under 1 % of the pixels away from
// edges. The photo's rows stay as they were.
TEST_P(PageRoundTrip, MatchesTheFlatPage) {
    velmo_test::SyntheticPagePara para;
    para.photo_width = 440;
    para.photo_height = 540;
    para.page_width = 300;
    para.page_height = 400;
    // The true corners are fractional on purpose. The call takes integers, so rounding moves each
    // corner by up to half a pixel in x and y, and the limits below have to allow for that shift.
    para.corners = {velmo_test::Point(40.3, 30.6), velmo_test::Point(400.2, 45.1), velmo_test::Point(389.7, 505.4),
                    velmo_test::Point(30.8, 489.6)};
    para.format = GetParam().format;
    velmo_test::SyntheticPage page = velmo_test::make_synthetic_page(para);
    ControlPointCorners corners;
    for (int k = 0; k < 4; ++k) {
        corners.x[k] = static_cast<int>(std::lround(page.corners[k].x));
        corners.y[k] = static_cast<int>(std::lround(page.corners[k].y));
    }
    Geoimage::ImageType const type = page.photo.obtain_type();
    // A copy made before the call, to show that the source is only read.
    std::vector<unsigned char> const photo_rows(page.photo.begin(), page.photo.end());
    Destination out(corners, type);
    GeoImageHeader const source = header_of(page.photo);
    ASSERT_EQ(perform_projective_correction(&corners, &source, &out.header), 0);
    EXPECT_TRUE(std::equal(photo_rows.begin(), photo_rows.end(), page.photo.begin()));

    int const width = out.image.Width(), height = out.image.Height();
    // For bitonal the 1 is only a filler: that path leaves the pixel loop and the test before the
    // value is used.
    int const bytes = type == Geoimage::BITONAL ? 1 : velmo_test::bytes_per_pixel(type);
    double difference = 0.0;
    long kept = 0, mismatched = 0;
    double sum_a = 0, sum_b = 0, sum_aa = 0, sum_bb = 0, sum_ab = 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            // The flat page point behind output pixel (i, j), using the same division by the
            // output size as the correction. With an output 360 wide, column 180 is u = 180 * 299
            // / 360 = 149.5.
            double const u = static_cast<double>(i) * (para.page_width - 1) / width;
            double const v = static_cast<double>(j) * (para.page_height - 1) / height;
            bool const flat_region = in_flat_region(page.flat, u, v);
            kept += flat_region;
            if (type == Geoimage::BITONAL) {
                // Bitonal output is compared with the nearest flat pixel, since there are no
                // levels to interpolate.
                int const expected = page.flat.fast_get_pixel_binary_image(static_cast<int>(u + 0.5), static_cast<int>(v + 0.5));
                mismatched += flat_region && out.image.fast_get_pixel_binary_image(i, j) != expected;
                continue;
            }
            for (int c = 0; c < bytes; ++c) {
                double const a = out.image.get_nth_line(j)[i * bytes + c];
                double const b = flat_value(page.flat, u, v, c);
                // The mean difference leaves out pixels near edges, where a shift below one pixel
                // already changes the level strongly. The correlation sums below take in every
                // pixel, but the first channel only, so each pixel counts once.
                if (flat_region)
                    difference += std::fabs(a - b);
                if (c == 0) {
                    sum_a += a, sum_b += b, sum_aa += a * a, sum_bb += b * b, sum_ab += a * b;
                }
            }
        }
    // Keeps the means from resting on a handful of pixels, and the divisions by kept away from
    // zero.
    ASSERT_GT(kept, width * height / 3);
    if (type == Geoimage::BITONAL) {
        EXPECT_LT(static_cast<double>(mismatched) / kept, 0.01);
        return;
    }
    double const n = static_cast<double>(width) * height;
    // Correlation from running sums: the mean product less the product of the means, then divided
    // by the square root of the two variances. It ignores a constant offset or gain in level,
    // which the mean difference covers.
    double const covariance = sum_ab / n - sum_a / n * sum_b / n;
    double const ncc = covariance / std::sqrt((sum_aa / n - sum_a / n * sum_a / n) * (sum_bb / n - sum_b / n * sum_b / n));
    // Each kept pixel added one difference per byte, so the divisor is kept times bytes.
    EXPECT_LT(difference / (static_cast<double>(kept) * bytes), 4.0);
    EXPECT_GT(ncc, 0.95);
}

// The last argument names each instance after its format instead of its index. Test names take
// letters, digits and underscores, hence "four_byte".
INSTANTIATE_TEST_SUITE_P(Formats, PageRoundTrip,
                         ::testing::Values(RoundTrip{velmo_test::PixelFormat::grey, "grey"},
                                           RoundTrip{velmo_test::PixelFormat::colour, "colour"},
                                           RoundTrip{velmo_test::PixelFormat::bgra, "four_byte"},
                                           RoundTrip{velmo_test::PixelFormat::bitonal, "bitonal"}),
                         [](::testing::TestParamInfo<RoundTrip> const& info) { return std::string(info.param.name); });

TEST(CorrectionFunctions, BitonalPageIntoAGreyBufferGivesZeroAndOne) {
    Geoimage page = make_image(40, 30, Geoimage::BITONAL, scrambled);
    std::vector<unsigned char> const rows(page.begin(), page.end());
    GeoImageHeader const source = header_of(page);
    ControlPointCorners const corners = corners_of(2, 1, 37, 3, 36, 27, 1, 26);
    Destination out(corners, Geoimage::GREY);
    ASSERT_EQ(perform_projective_correction(&corners, &source, &out.header), 0);
    // Bitonal pixels arrive as 0 and 1, not stretched to 0 and 255. The buffer started as 0xAB, so
    // a byte left unwritten would fail this too.
    EXPECT_TRUE(std::all_of(out.pixels.begin(), out.pixels.end(), [](unsigned char v) { return v <= 1; }));
    // An output of zeros alone would pass the check above, so some set pixels are required.
    EXPECT_GT(std::count(out.pixels.begin(), out.pixels.end(), 1), 100);
    EXPECT_TRUE(std::equal(rows.begin(), rows.end(), page.begin()));
}

TEST(CorrectionFunctions, SizesNearTheIntRangeAreRefusedWithoutThrowing) {
    int width = -7, height = -7;
    // 2000000001 x 2000000001: each side fits an int, the page's bytes do not.
    ControlPointCorners const apart = corners_of(0, 0, 2000000000, 0, 2000000000, 2000000000, 0, 2000000000);
    EXPECT_EQ(obtain_output_image_dimension(&apart, &width, &height), -1);
    EXPECT_EQ(width, -7);

    // A plain 10 x 10 page with matching destinations, so the source header is the only reason
    // left for a refusal.
    ControlPointCorners const corners = corners_of(0, 0, 9, 0, 9, 9, 0, 9);
    Destination colour_out(corners, Geoimage::COLOR);
    Destination four_byte_out(corners, Geoimage::BGRA);
    Destination bitonal_out(corners, Geoimage::BITONAL);
    // The sources claim huge sizes but have a single byte behind them, so the refusal has to come
    // before any row is read.
    unsigned char byte = 0;
    struct Case {
        char const* name;
        GeoImageHeader source;
        GeoImageHeader const* destination;
    } const cases[] = {
        {"colour INT_MAX x INT_MAX", {INT_MAX, INT_MAX, 300, 300, 3, 0, &byte}, &colour_out.header},
        {"four bytes INT_MAX x INT_MAX", {INT_MAX, INT_MAX, 300, 300, 4, 0, &byte}, &four_byte_out.header},
        {"four bytes INT_MAX / 4 + 1 wide", {INT_MAX / 4 + 1, 1, 300, 300, 4, 0, &byte}, &four_byte_out.header},
        // 512 MiB of bitonal rows, whose grey working copy would need 4 GiB.
        {"bitonal INT_MAX x 2", {INT_MAX, 2, 300, 300, 1, 1, &byte}, &bitonal_out.header},
    };
    for (Case const& c : cases) {
        // An exception, for example from a failed allocation, must not cross this call; the result
        // has to be -1.
        EXPECT_NO_THROW(EXPECT_EQ(perform_projective_correction(&corners, &c.source, c.destination), -1)) << c.name;
        EXPECT_EQ(byte, 0) << c.name;
    }
    for (Destination const* d : {&colour_out, &four_byte_out, &bitonal_out})
        EXPECT_TRUE(std::all_of(d->pixels.begin(), d->pixels.end(), [](unsigned char v) { return v == 0xAB; }));
}

}  // namespace

/*
 * Checks three mean filters, the block workers and kernel beneath them, and their row steps
 * against plain definitions. The public filters run from one table over the same images and must
 * equal reference_mean, which sums each mirrored window directly. The block workers and the kernel
 * take raw pointers, sizes and an offset, so their tests also check where results land and which
 * bytes stay untouched. The last part compares the row steps of the available instruction sets
 * with the plain loops. Images are random but seeded, so failures repeat.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/AverageFiltering.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "support/SyntheticPage.h"
#include "support/TestImages.h"
#include <random>
#include "imaging/pixelops/BoxSums.h"

namespace {

using geometric::AverageFiltering;
using geometric::Geoimage;
using velmo_test::bytes_of;
using velmo_test::grey_of;
using velmo_test::random_grey;

using Bytes = std::vector<unsigned char>;
using MeanFilter = void (*)(Geoimage const&, Geoimage&, int, int);

// The name goes into failure messages, as the tests loop over the filters and the filter could not
// be told otherwise.
struct NamedFilter {
    char const* name;
    MeanFilter filter;
};

NamedFilter const mean_filters[] = {{"opencv", AverageFiltering::use_opencv_algorithm},
                                    {"summed area table", AverageFiltering::use_summed_area_table},
                                    {"native", AverageFiltering::use_native}};

// The mirror that does not repeat the edge, folded again and again.
int mirrored(int i, int n) {
    // One fold may not be enough when the window is larger than the image. For i = -3 and n = 2,
    // -3 becomes 3, then 2 * 1 - 3 = -1, and the second pass gives 1.
    while (i < 0 || i >= n) {
        if (i < 0)
            i = -i;
        if (i >= n)
            i = 2 * (n - 1) - i;
        // With one pixel the second fold only changes the sign, so 3 and -3 would alternate for
        // ever without this exit.
        if (n == 1)
            return 0;
    }
    return i;
}

// The rounded mean of every mirrored window, straight from its definition.
Bytes reference_mean(Geoimage const& in, int wx, int wy) {
    int const w = in.Width();
    int const h = in.Height();
    unsigned const n = static_cast<unsigned>(wx * wy);
    Bytes out(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum = 0;
            // Windows must be odd here. -wy / 2 negates first and truncates towards zero, so wy =
            // 3 runs from -1 to 1.
            for (int dy = -wy / 2; dy <= wy / 2; ++dy)
                for (int dx = -wx / 2; dx <= wx / 2; ++dx)
                    sum += in.get_nth_line(mirrored(y + dy, h))[mirrored(x + dx, w)];
            // Doubling sum and divisor allows adding half of the divisor in whole numbers. For sum
            // 36 and n = 9 it gives (72 + 9) / 18 = 4.
            out[static_cast<std::size_t>(y) * w + x] = static_cast<unsigned char>((2 * sum + n) / (2 * n));
        }
    return out;
}

Bytes filtered(MeanFilter filter, Geoimage const& in, int wx, int wy) {
    // The output starts empty, so the filter has to give it the size of the input.
    Geoimage out;
    filter(in, out, wx, wy);
    EXPECT_EQ(out.Width(), in.Width());
    EXPECT_EQ(out.Height(), in.Height());
    return bytes_of(out);
}

TEST(AverageFilteringTest, SpikeMeanAtTheCentreAndAtAMirroredCorner) {
    Geoimage const spike = grey_of(3, 3, {0, 0, 0, 0, 9, 0, 0, 0, 0});
    for (NamedFilter const& f : mean_filters) {
        Bytes const out = filtered(f.filter, spike, 3, 3);
        // The centre's window is the whole image without mirroring: 9 / 9 = 1.
        EXPECT_EQ(out[4], 1) << f.name;
        // The corner's window mirrors the spike into all four corners: 36 / 9.
        EXPECT_EQ(out[0], 4) << f.name;
        EXPECT_EQ(out, reference_mean(spike, 3, 3)) << f.name;
    }
}

TEST(AverageFilteringTest, ConstantImagesStayConstant) {
    Geoimage const flat = grey_of(9, 6, Bytes(54, 173));
    // The 77-pixel window is far larger than the 9 x 6 image, so it reads pixels mirrored many
    // times; a wrong pixel count or a lossy division would move the result off 173.
    for (NamedFilter const& f : mean_filters)
        for (int window : {1, 3, 5, 77})
            EXPECT_EQ(filtered(f.filter, flat, window, window), Bytes(54, 173)) << f.name << " " << window;
}

TEST(AverageFilteringTest, WindowSumsRoundHalfUp) {
    // Sums 4 and 5 over nine pixels: (8 + 9) / 18 = 0 and (10 + 9) / 18 = 1.
    unsigned char const four[9] = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    unsigned char const five[9] = {1, 1, 1, 1, 1, 0, 0, 0, 0};
    // 7 is neither expected result, so an output that was not written would show.
    unsigned char out[2] = {7, 7};
    geometric::perform_box_filtering(four, 3, 3, out, 1, 1, 3, 3, 0, 0);
    geometric::perform_box_filtering(five, 3, 3, out + 1, 1, 1, 3, 3, 0, 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
    // The two kinds of offset work in opposite directions. The kernel adds its offset to the place
    // of the first result, while these workers subtract theirs from the window's centre, so 1, 1
    // moves the centre (1, 1) to the first output byte.
    AverageFiltering::perform_averaging(four, 3, 3, out, 1, 1, 3, 3, 1, 1);
    AverageFiltering::sum_area_table(five, 3, 3, out + 1, 1, 1, 3, 3, 1, 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
}

TEST(AverageFilteringTest, AllFiltersGiveTheMirroredMeanOnRandomImages) {
    struct Case {
        int width;
        int height;
        int wx;
        int wy;
    };
    // Several windows differ in width and height, which would expose swapped sides, and in the
    // case 77 x 77 window and image have the same size.
    Case const cases[] = {
        {40, 31, 3, 3}, {41, 30, 5, 7}, {64, 50, 7, 5}, {80, 79, 31, 31}, {90, 85, 77, 77}, {77, 77, 77, 77},
        {13, 9, 1, 9}, {12, 20, 11, 1},
        // Smaller than the window: the mirror is folded again.
        {10, 7, 77, 77}, {1, 1, 3, 3}, {2, 3, 5, 5}, {5, 1, 3, 3}, {30, 4, 7, 9}, {3, 40, 9, 7},
    };
    unsigned seed = 1;
    for (Case const& c : cases) {
        Geoimage const in = random_grey(c.width, c.height, seed++);
        Bytes const expected = reference_mean(in, c.wx, c.wy);
        for (NamedFilter const& f : mean_filters)
            EXPECT_EQ(filtered(f.filter, in, c.wx, c.wy), expected)
                << f.name << " " << c.width << " x " << c.height << " window " << c.wx << " x " << c.wy;
    }
}

TEST(AverageFilteringTest, FilteringIntoItselfMatchesFilteringIntoAnotherImage) {
    Geoimage const in = random_grey(33, 24, 17u);
    Bytes const expected = reference_mean(in, 5, 5);
    for (NamedFilter const& f : mean_filters) {
        Geoimage image = in;
        // The filter writes into the image it reads, so later windows must still see unfiltered
        // pixels.
        f.filter(image, image, 5, 5);
        EXPECT_EQ(bytes_of(image), expected) << f.name;
    }
}

TEST(AverageFilteringTest, EvenWindowsAreRefused) {
    Geoimage const in = random_grey(8, 8, 2u);
    for (NamedFilter const& f : mean_filters)
        for (auto window : {std::pair<int, int>{4, 3}, {3, 2}, {0, 3}, {-1, -1}}) {
            Geoimage out;
            EXPECT_THROW(f.filter(in, out, window.first, window.second), geometric::Geometricexception) << f.name;
        }
}

TEST(AverageFilteringTest, EmptyImagesGiveEmptyMeans) {
    Geoimage const empty;
    for (NamedFilter const& f : mean_filters)
        EXPECT_TRUE(filtered(f.filter, empty, 3, 3).empty()) << f.name;
}

TEST(AverageFilteringTest, BlockWorkersAgreeAndPlaceResultsByTheOffset) {
    // 23 x 17 bytes go into a 30 x 30 target, so source and target rows have different lengths and
    // mixing them up would misplace the results.
    Bytes const block = velmo_test::random_bytes(23 * 17, 5u);
    for (int wy : {1, 3, 5}) {
        // 0xAB marks bytes that were not written. Comparing the whole buffers therefore checks the
        // place of the results as well as their values.
        Bytes by_table(30 * 30, 0xAB);
        Bytes by_sums(30 * 30, 0xAB);
        AverageFiltering::perform_averaging(block.data(), 23, 17, by_table.data(), 30, 30, 7, wy, 1, 0);
        AverageFiltering::sum_area_table(block.data(), 23, 17, by_sums.data(), 30, 30, 7, wy, 1, 0);
        EXPECT_EQ(by_table, by_sums) << wy;
        // The first full window is centred at (3, wy / 2), written at (2, wy / 2).
        EXPECT_EQ(by_table[static_cast<std::size_t>(wy / 2) * 30 + 1], 0xAB);
        // This needs a mean that differs from the marker. Another seed or block size could produce
        // a true mean of 0xAB here and fail the test.
        EXPECT_NE(by_table[static_cast<std::size_t>(wy / 2) * 30 + 2], 0xAB);
    }
}

TEST(AverageFilteringTest, BlockTooLowForTheWindowWritesNothing) {
    // Four rows cannot hold a window five rows high, so there is no full window. The workers then
    // return without writing, where the kernel below throws for a size that does not fit.
    Bytes const block(10 * 4, 100);
    Bytes dst(10 * 4, 0xAB);
    AverageFiltering::perform_averaging(block.data(), 10, 4, dst.data(), 10, 4, 3, 5, 0, 0);
    AverageFiltering::sum_area_table(block.data(), 10, 4, dst.data(), 10, 4, 3, 5, 0, 0);
    EXPECT_EQ(dst, Bytes(10 * 4, 0xAB));
}

TEST(AverageFilteringTest, KernelOffsetPlacesABlockInsideRowsOfTheSourceLength) {
    Bytes const src = velmo_test::random_bytes(12 * 9, 8u);
    Bytes packed(10 * 7, 0);
    // A 3 x 3 window fits 12 - 3 + 1 = 10 times across and 9 - 3 + 1 = 7 times down. With offset
    // 0, 0 the output rows are packed at 10 bytes.
    geometric::perform_box_filtering(src.data(), 12, 9, packed.data(), 10, 7, 3, 3, 0, 0);
    Bytes framed(12 * 9, 0xAB);
    // With an offset the output rows are as long as the source's, 12 bytes, so the target needs
    // room for the full 12 x 9 block.
    geometric::perform_box_filtering(src.data(), 12, 9, framed.data(), 10, 7, 3, 3, 1, 1);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            bool const inside = x >= 1 && x <= 10 && y >= 1 && y <= 7;
            // The packed result moves by one column and one row; the frame around it has to keep
            // its marker.
            unsigned char const expected = inside ? packed[static_cast<std::size_t>(y - 1) * 10 + (x - 1)] : 0xAB;
            EXPECT_EQ(framed[static_cast<std::size_t>(y) * 12 + x], expected) << x << ", " << y;
        }
}

TEST(AverageFilteringTest, KernelRefusesRowsWiderThanItsWindowsAllow) {
    Bytes const src(8 * 5, 1);
    Bytes dst(8 * 5, 0);
    // Eight columns allow 8 - 3 + 1 = 6 windows of width 3. The seventh would read past the row,
    // so the call must throw.
    EXPECT_THROW(geometric::perform_box_filtering(src.data(), 8, 5, dst.data(), 7, 3, 3, 3, 0, 0),
                 geometric::Geometricexception);
}

TEST(AverageFilteringTest, ThirtyTwoBitMeanInPlaceReadsUnsmoothedRows) {
    int const size = 5;
    std::vector<std::uint32_t> cells(size * size, 0);
    // Fills the four sides of the 5 x 5 square with 1000 and leaves the 3 x 3 interior at 0.
    for (int i = 0; i < size; ++i)
        cells[i] = cells[(size - 1) * size + i] = cells[i * size] = cells[i * size + size - 1] = 1000;
    std::vector<std::uint32_t> expected = cells;
    // Interior windows see five, three or no frame pixels: 5000 / 9 and
    // 3000 / 9 rounded.
    std::uint32_t const interior[9] = {556, 333, 556, 333, 0, 333, 556, 333, 556};
    for (int y = 1; y < 4; ++y)
        for (int x = 1; x < 4; ++x)
            expected[y * size + x] = interior[(y - 1) * 3 + (x - 1)];
    // Source and target are one buffer, and the offset 1, 1 puts each mean on its own window
    // centre. The row just written belongs to the window of the next row, so the kernel has to
    // keep the original values; reading smoothed ones would change the later means.
    geometric::perform_box_filtering(cells.data(), size, size, cells.data(), size - 2, size - 2, 3, 3, 1, 1);
    // The frame is part of the comparison and must still be 1000.
    EXPECT_EQ(cells, expected);
}

TEST(AverageFilteringTest, WindowsAlongASideOfOnePixelAreCutToIt) {
    Geoimage const column = random_grey(1, 6, 21u);
    Geoimage const row = random_grey(7, 1, 22u);
    Geoimage const dot = grey_of(1, 1, Bytes{77});
    for (NamedFilter const& f : mean_filters) {
        // Along a side of one pixel each mirrored position is that same pixel, so any odd window
        // gives the mean of width 1. Cutting it first is what makes INT_MAX usable, both for the
        // loops and for the pixel count.
        EXPECT_EQ(filtered(f.filter, column, INT_MAX, 3), reference_mean(column, 1, 3)) << f.name;
        EXPECT_EQ(filtered(f.filter, row, 5, 1000001), reference_mean(row, 5, 1)) << f.name;
        EXPECT_EQ(filtered(f.filter, dot, 1000001, 1000001), Bytes{77}) << f.name;
        // Both sides are cut to 1, so the product of the window sides is 1 and cannot overflow.
        EXPECT_EQ(filtered(f.filter, dot, INT_MAX, INT_MAX), Bytes{77}) << f.name;
    }
}

TEST(AverageFilteringTest, WindowsTooLargeForTheirSumsOrTheirMirroredPageAreRefused) {
    Geoimage const small = random_grey(3, 3, 23u);
    Geoimage const wide = random_grey(4000, 2, 24u);
    for (NamedFilter const& f : mean_filters) {
        // These sides are longer than one pixel, so nothing is cut. INT_MAX * 3 does not fit an
        // int, so a limit checked on an int product would come too late. 2901 x 2899 is the near
        // miss: with white pixels 2 * sum + n is 511 * 8409999, just above 2^32.
        for (auto const& [wx, wy] : {std::pair<int, int>{INT_MAX, 3}, {3, INT_MAX}, {INT_MAX, INT_MAX}, {2901, 2899}}) {
            Geoimage out;
            EXPECT_THROW(f.filter(small, out, wx, wy), geometric::Geometricexception) << f.name << " " << wx;
        }
        Geoimage out;
        // 3 * 8000001 pixels are beyond the sums. The call after it has about 8 million, which the
        // sums could hold, and must be refused for the size of the mirrored page.
        EXPECT_THROW(f.filter(wide, out, 3, 8000001), geometric::Geometricexception) << f.name;
        // Within the sums, but the rows the filters keep would span the mirrored page.
        EXPECT_THROW(f.filter(wide, out, 1, 8000001), geometric::Geometricexception) << f.name;
        // The largest window the sums hold still filters a small page.
        EXPECT_EQ(filtered(f.filter, grey_of(2, 2, Bytes(4, 201)), 2899, 2899), Bytes(4, 201)) << f.name;
        // 2899 * 2899 = 8404201 pixels, and 511 times that is still below 2^32. The direct
        // reference would add over eight million values for each pixel, so the filters are
        // compared with the first one.
        EXPECT_EQ(filtered(f.filter, small, 2899, 2899), filtered(mean_filters[0].filter, small, 2899, 2899))
            << f.name;
    }
}

// Widths around the vector widths and page photos of odd sizes, for the
// public filters and for the block workers against the direct sums.
TEST(AverageFilteringTest, WidthsAroundTheVectorWidthsAndPagePhotosGiveTheMirroredMean) {
    struct Case {
        Geoimage image;
        int wx;
        int wy;
    };
    std::vector<Case> cases;
    // A window of 31 on widths from 31 to 70 makes mirrored pixels count at both sides, while the
    // row length changes its remainder after the vector blocks.
    for (int width : {31, 33, 47, 63, 65, 70})
        cases.push_back({random_grey(width, 37, static_cast<unsigned>(width)), 31, 31});
    // Short rows with a small window, starting below the window's own width of 3, where the mirror
    // folds more than once.
    for (int width = 1; width <= 40; ++width)
        cases.push_back({random_grey(width, 9, static_cast<unsigned>(100 + width)), 3, 5});
    Geoimage const photo = velmo_test::make_page_photo(157, 119).photo;
    cases.push_back({photo, 3, 3});
    cases.push_back({photo, 31, 31});
    cases.push_back({photo, 5, 7});
    // The window is nearly as large as this page, so most of its windows reach over an edge.
    cases.push_back({velmo_test::make_page_photo(97, 83).photo, 77, 77});
    for (Case const& c : cases) {
        Bytes const expected = reference_mean(c.image, c.wx, c.wy);
        for (NamedFilter const& f : mean_filters)
            ASSERT_EQ(filtered(f.filter, c.image, c.wx, c.wy), expected)
                << f.name << " " << c.image.Width() << " x " << c.image.Height() << " window " << c.wx;
    }
}

TEST(AverageFilteringTest, BlockWorkerMatchesTheDirectSumsAtEveryWidth) {
    for (int width = 3; width <= 70; ++width) {
        int const height = 12;
        Bytes const block = velmo_test::random_bytes(static_cast<std::size_t>(width) * height, 300u + width);
        for (int wx : {3, 31}) {
            // A window wider than the block has no full position in a row.
            if (wx > width)
                continue;
            Bytes by_table(static_cast<std::size_t>(width) * height, 0xAB);
            // Both buffers start with the same marker, so the edges that have no full window
            // compare equal when neither worker touches them.
            Bytes by_sums = by_table;
            AverageFiltering::perform_averaging(block.data(), width, height, by_table.data(), width, height, wx, 5,
                                                0, 0);
            AverageFiltering::sum_area_table(block.data(), width, height, by_sums.data(), width, height, wx, 5, 0, 0);
            ASSERT_EQ(by_table, by_sums) << width << " window " << wx;
        }
    }
}

}  // namespace

// The mean filters' row steps give, in every instruction set this processor
// runs, the sums and means of the plain loops.

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::InstructionSet;
using geometric::detail::RoundedMeanDivision;

// The multiply-shift for windows of n pixels, exact for sums up to 255 n.
RoundedMeanDivision mean_of(std::uint32_t n) {
    // The rounded mean is (2 * sum + n) / (2 * n), so the divisor is 2n and the largest numerator,
    // for n white pixels, is 511n. For n = 5929 their product is about 3.6e10, which is why these
    // are 64-bit values.
    std::uint64_t const divisor = 2ull * n, largest = 2ull * 255 * n + n;
    int shift = 0;
    // Rounding the multiplier up adds a small excess. Once 2^shift reaches largest * divisor, that
    // excess stays below 1 / divisor and cannot lift a quotient to the next whole number.
    while ((1ull << shift) < largest * divisor)
        ++shift;
    // For n = 9 the product 4599 * 18 = 82782 gives shift 17 and multiplier 7282. Sum 4 then
    // yields (17 * 7282) >> 17 = 0 and sum 5 yields (19 * 7282) >> 17 = 1, as half-up rounding
    // requires.
    return RoundedMeanDivision{n, ((1ull << shift) + divisor - 1) / divisor, shift};
}

std::vector<std::uint32_t> words(std::size_t n, std::mt19937& random, std::uint32_t below) {
    std::vector<std::uint32_t> out(n);
    // The results lie between 0 and below - 1, so callers pass one more than the largest value
    // they want.
    for (std::uint32_t& w : out)
        w = random() % below;
    return out;
}

TEST(BoxSums, TheMultiplyShiftIsTheRoundedMean) {
    // The counts are the squares of 1, 3, 5, 31 and 77. The step grows with n: each sum is tried
    // for n = 1, and about every 848th for n = 5929.
    for (std::uint32_t n : {1u, 9u, 25u, 961u, 5929u})
        for (std::uint32_t sum = 0; sum <= 255 * n; sum += 1 + n / 7)
            ASSERT_EQ(mean_of(n)(sum), (2 * sum + n) / (2 * n)) << n << " " << sum;
}

TEST(BoxSums, EveryInstructionSetGivesThePlainRows) {
    std::mt19937 random(21);
    // Counts from 0 to 70 cover the empty row, rows shorter than a vector and the possible
    // remainders after a block of up to 64 bytes.
    for (int count = 0; count <= 70; ++count)
        for (int wx : {1, 3, 7, 31}) {
            // The second value carries the pixel count with multiplier and shift at zero, so the
            // row steps are compared in that form too.
            for (RoundedMeanDivision const mean : {mean_of(static_cast<std::uint32_t>(wx * 5)),
                                                   RoundedMeanDivision{static_cast<std::uint32_t>(wx * 5), 0, 0}}) {
                std::size_t const n = static_cast<std::size_t>(count);
                std::vector<unsigned char> const entering = velmo_test::random_bytes(n + 1, random());
                std::vector<unsigned char> const leaving = velmo_test::random_bytes(n + 1, random());
                // A column of five bytes sums to at most 255 * 5 = 1275. A row of n means needs
                // the columns of its last window as well, hence the extra wx.
                std::vector<std::uint32_t> const columns = words(n + wx, random, 255 * 5 + 1);
                // Below 2^30 there is ample room for the at most 70 * 255 = 17850 that a row adds,
                // so the running sums do not wrap.
                std::vector<std::uint32_t> const above = words(n + 1, random, 1u << 30);
                std::vector<std::uint32_t> const top = words(n + wx, random, 1u << 20);
                std::vector<std::uint32_t> bottom = top;
                // Bottom minus top grows by 1275 for each column. Over wx columns that is 255 for
                // each of the wx * 5 pixels, the largest sum the multiply-shift is exact for.
                for (std::size_t j = 0; j < bottom.size(); ++j)
                    bottom[j] += static_cast<std::uint32_t>(j) * 255u * 5u;

                auto run = [&](InstructionSet set) {
                    std::vector<std::uint32_t> added = columns, only_added = columns;
                    // The row steps are called without their namespace; the InstructionSet
                    // argument lets the compiler find them.
                    add_row_to_columns(set, added.data(), entering.data(), leaving.data(), n);
                    // A null leaving row means that nothing is subtracted, as when the first
                    // window is being filled.
                    add_row_to_columns(set, only_added.data(), entering.data(), nullptr, n);
                    std::vector<std::uint32_t> prefix(n + wx + 1);
                    // One byte more than the row needs keeps its 0xAB. A vector step that writes
                    // past the count changes it and the comparison fails.
                    std::vector<unsigned char> box(n + 1, 0xAB), table(n + 1, 0xAB);
                    box_row_means(set, columns.data(), count, wx, mean, prefix.data(), box.data());
                    // The spare word at the end serves the same purpose as the spare byte above.
                    std::vector<std::uint32_t> integral(n + 2, 0xABABABAB);
                    integrate_row(set, above.data(), entering.data(), n, integral.data());
                    table_row_means(set, top.data(), bottom.data(), wx, count, mean, table.data());
                    // The prefix sums are working space and are left out, so instruction sets may
                    // differ in what they leave there.
                    return std::make_tuple(added, only_added, box, integral, table);
                };
                auto const expected = run(InstructionSet::plain);
                // Only sets this processor offers are run, as others would stop the test with an
                // illegal instruction.
                for (InstructionSet set : available_instruction_sets())
                    ASSERT_EQ(run(set), expected) << static_cast<int>(set) << " count " << count << " wx " << wx;
            }
        }
}

}  // namespace

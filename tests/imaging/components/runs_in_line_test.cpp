/*
 * Tests how black runs are found in one row and in a whole image. The row tests hand packed bits
 * or grey bytes to RunsInLine together with a window of start and length, and turn the runs into
 * plain pairs to compare them with hand-written tables or with a slow reference scan. Positions in
 * a result count from the window's start, not from the row's, and both ends of a pair are
 * inclusive. The image tests then check that RunsInImage holds one such line per row, in row
 * order.
 */
#include <velmo/imaging/components/RunsInImage.h>
#include <velmo/imaging/components/RunsInLine.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::RunsInLine;
using Runs = std::vector<std::pair<int, int>>;

// Pairs bring equality and readable failure output with them, so a whole row is compared in one
// expectation. The second number is the run's last column, not one past it.
Runs as_pairs(RunsInLine const& line) {
    Runs out;
    for (geometric::BinaryRun const& run : line.runs())
        out.emplace_back(run.first, run.last);
    return out;
}

// A new line object for each call keeps one scan's runs out of the next; reuse of an object has
// its own test further down.
Runs scan(std::vector<unsigned char> const& row, int start, int length) {
    RunsInLine line;
    line.formulate_runs(row.data(), start, length);
    return as_pairs(line);
}

// Bit by bit, as the scanner must behave.
Runs naive_runs(std::vector<unsigned char> const& row, int start, int length) {
    Runs out;
    // Column 0 can open a run, so "no run open" needs a value outside the columns, here -1.
    int open = -1;
    for (int p = 0; p < length; ++p) {
        // p counts within the window and c within the row. The leftmost column is a byte's highest
        // bit: column 13 lies in byte 1, shifted right by 7 - 5 = 2, which is the bit 0x04.
        int const c = start + p;
        bool const black = (row[c / 8] >> (7 - c % 8)) & 1;
        if (black && open < 0)
            open = p;
        if (!black && open >= 0) {
            out.emplace_back(open, p - 1);
            open = -1;
        }
    }
    // A run that reaches the window's end meets no white column to close it. With length 0 the
    // loop never runs, open stays -1 and the result is empty.
    if (open >= 0)
        out.emplace_back(open, length - 1);
    return out;
}

TEST(BinaryRun, ExclusiveEndAndSize) {
    // The constructor takes the inclusive last column, so 3 to 7 covers five columns and end() is
    // 8.
    geometric::BinaryRun const run(3, 7);
    EXPECT_EQ(run.begin(), 3);
    EXPECT_EQ(run.end(), 8);
    EXPECT_EQ(run.size(), 5);
}

TEST(RunsInLine, WholeRowsAndBoundaries) {
    struct Case {
        std::vector<unsigned char> row;
        int start;
        int length;
        Runs expected;
    };
    // Reading the bytes by column: 0xE0 in byte 3 sets columns 24 to 26, which fills a row of
    // width 27. In byte 2, 0x0F sets columns 20 to 23, all past a width of 20, while 0x1F adds
    // column 19.
    std::vector<Case> const cases = {
        {{0, 0, 0, 0}, 0, 32, {}},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0, 32, {{0, 31}}},
        {{0xFF, 0xFF, 0xFF, 0xE0}, 0, 27, {{0, 26}}},          // full row of width 27
        {{0x00, 0x00, 0x00, 0x01}, 0, 32, {{31, 31}}},          // run at the last column
        {{0x01, 0x80, 0, 0}, 0, 32, {{7, 8}}},                 // across a byte boundary, once
        {{0x00, 0x00, 0x0F, 0xFF}, 0, 20, {}},                 // set padding after column 19
        {{0x00, 0x00, 0x1F, 0xFF}, 0, 20, {{19, 19}}},         // padding does not lengthen a run
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 13, 20, {{0, 19}}},  // window cut at its end
        {{0x00, 0x04, 0x00, 0x00, 0x00, 0x00}, 13, 20, {{0, 0}}},   // column 13 reported as 0
        {{0xFF, 0xFF, 0xFF, 0xFF}, 5, 0, {}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(scan(c.row, c.start, c.length), c.expected) << "start " << c.start << " length " << c.length;
}

TEST(RunsInLine, AgreesWithBitByBitScanOnRandomRowsAndWindows) {
    // The fixed seed repeats the same rows and windows on each run, so a reported trial number can
    // be reproduced.
    std::mt19937 random(7);
    for (int trial = 0; trial < 3000; ++trial) {
        int const bytes = 1 + static_cast<int>(random() % 24);
        std::vector<unsigned char> row(static_cast<std::size_t>(bytes));
        int const style = trial % 3;  // sparse, dense, or long empty / full stretches
        for (unsigned char& b : row) {
            // One draw serves both the choice and the value: r % 5 decides whether a sparse byte
            // is set, and r >> 8, cut to its low byte, fills it. A sparse row so has about four
            // empty bytes in five.
            unsigned const r = random();
            b = style == 0 ? (r % 5 == 0 ? r >> 8 : 0) : style == 1 ? r >> 8 : (r % 2 ? 0xFF : 0x00);
        }
        int const start = static_cast<int>(random() % (8 * bytes));
        // The + 1 allows both an empty window and one that ends exactly at the row's last column;
        // the sum of start and length never exceeds 8 * bytes.
        int const length = static_cast<int>(random() % (8 * bytes - start + 1));
        // The exact-size copy lets the sanitizer catch a read past the window.
        std::vector<unsigned char> exact(row.begin(), row.begin() + (start + length + 7) / 8);
        // Start 0 with length 0 needs (0 + 0 + 7) / 8 = 0 bytes, and data() of an empty vector may
        // be null. One byte keeps the pointer real.
        if (exact.empty())
            exact.push_back(row[0]);
        ASSERT_EQ(scan(exact, start, length), naive_runs(row, start, length))
            << "trial " << trial << " start " << start << " length " << length;
    }
}

TEST(RunsInLine, ReusedLineIsReplacedAndGreyRowsScanned) {
    RunsInLine line;
    std::vector<unsigned char> full = {0xFF, 0xFF, 0xFF, 0xFF};
    line.formulate_runs(full.data(), 0, 32);
    std::vector<unsigned char> grey = {0, 7, 7, 0, 255};
    // The object still holds the run 0 to 31 of the full row, so a scan that appended would fail
    // here. The bytes 7, 7 and 255 count as black and 0 as white.
    line.formulate_gray_runs(grey.data(), 0, 5);
    EXPECT_EQ(as_pairs(line), (Runs{{1, 2}, {4, 4}}));
    // The window starts at byte 2 and sees 7, 0, 255, so the run that began at byte 1 is cut and
    // reported from 0.
    line.formulate_gray_runs(grey.data(), 2, 3);
    EXPECT_EQ(as_pairs(line), (Runs{{0, 0}, {2, 2}}));
    // A run open at the window's end is closed there, also one from column 0.
    std::vector<unsigned char> const lit = {1, 1, 1};
    line.formulate_gray_runs(lit.data(), 0, 3);
    EXPECT_EQ(as_pairs(line), (Runs{{0, 2}}));
    line.clear();
    EXPECT_EQ(line.size(), 0);
}

TEST(RunsInImage, OneLinePerRowForBitonalAndGreyImages) {
    geometric::Geoimage bitonal = velmo_test::picture({"..##.", ".....", "#...#"});
    geometric::RunsInImage const runs(bitonal);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(as_pairs(runs.front()), (Runs{{2, 3}}));
    EXPECT_EQ(runs[1].size(), 0);
    EXPECT_EQ(as_pairs(runs[2]), (Runs{{0, 0}, {4, 4}}));

    // A colour image is read as bytes over the first width bytes of each row.
    geometric::Geoimage colour(2, 3, geometric::Geoimage::COLOR);
    // The image has 2 rows of width 3. Byte 1 lies within the first three bytes of the row and
    // gives a run; byte 5 lies beyond them and must not show.
    colour.get_nth_line(1)[1] = 9;
    colour.get_nth_line(1)[5] = 9;
    geometric::RunsInImage const colour_runs(colour);
    ASSERT_EQ(colour_runs.size(), 2);
    EXPECT_EQ(as_pairs(colour_runs[1]), (Runs{{1, 1}}));
}

TEST(RunsInImage, RejectsImagesWithoutRows) {
    geometric::Geoimage missing(4, 10, geometric::Geoimage::BITONAL, 300, 300, nullptr);
    // The braces matter: with parentheses the statement would declare a new variable called
    // missing instead of building runs from the image. Rows without a buffer are refused, while
    // the default image below has no rows and gives an empty result.
    EXPECT_THROW(geometric::RunsInImage{missing}, geometric::Geometricexception);
    geometric::Geoimage empty;
    EXPECT_EQ(geometric::RunsInImage(empty).size(), 0);
}

}  // namespace

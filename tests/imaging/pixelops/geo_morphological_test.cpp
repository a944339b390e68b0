/*
 * Checks dilation, erosion and opening along rows and columns, the eight-neighbour dilation and
 * the two-image operations on one-bit images. Hand-drawn pictures, with '#' for black and '.' for
 * white, fix the small cases. Seeded random pages then compare column operations with row
 * operations on the transposed page, and the neighbour dilation with a pixel-by-pixel count. The
 * last part runs the raw dilations on whole pages and on windows, and compares the row bytes with
 * slow reference versions that paint one pixel at a time.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/GeoMorphological.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/ImageAssertions.h"
#include "support/TestImages.h"
#include <algorithm>

namespace {

using geometric::Geoimage;
using geometric::GeoMorphological;
using velmo_test::drawing;
using velmo_test::picture;
using Rows = std::vector<std::string>;
using ImageOp = void (GeoMorphological::*)(Geoimage&, int);
using OpPair = std::pair<ImageOp, ImageOp>;

// One row (or, as a column, one picture per character) before and after.
std::string row_after(std::string const& row, ImageOp op, int L) {
    // The operation works in place on a picture of one row, so the result is the drawing's only
    // line.
    Geoimage image = picture({row});
    (GeoMorphological().*op)(image, L);
    return drawing(image)[0];
}

// Turns the string on its side: "#." becomes the two one-pixel rows "#" and ".".
Rows column(std::string const& pixels) {
    Rows rows;
    for (char c : pixels)
        rows.push_back(std::string(1, c));
    return rows;
}

// Stands the string up as a column, applies the operation and joins the one-character rows again,
// so column cases can be written and compared like row cases.
std::string column_after(std::string const& pixels, ImageOp op, int L) {
    Geoimage image = picture(column(pixels));
    (GeoMorphological().*op)(image, L);
    std::string out;
    for (std::string const& row : drawing(image))
        out += row;
    return out;
}

// The constructor takes the height first, so passing the old width there swaps the dimensions.
// Pixel (x, y) moves to (y, x), and transposing twice gives the drawing back.
Geoimage transposed(Geoimage const& image) {
    Geoimage out(image.Width(), image.Height(), Geoimage::BITONAL);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            out.set_pixel(y, x, image.fast_get_pixel_binary_image(x, y));
    return out;
}

// A row of the given width, black from first for length pixels: run_at(3, 9, 20) is black at 9, 10
// and 11. The run must fit, since replace would otherwise make the string longer than width.
std::string run_at(int length, int first, int width) {
    std::string row(static_cast<std::size_t>(width), '.');
    row.replace(static_cast<std::size_t>(first), static_cast<std::size_t>(length), std::string(length, '#'));
    return row;
}

// An operation with its length, a row or column before and after it.
struct Case {
    ImageOp op;
    int L;
    std::string before;
    std::string after;
};

TEST(GeoMorphological, RowOperationsOnRuns) {
    // For dilation and erosion L counts pixels at either end: with L 2 a run of five erodes to its
    // middle pixel and a run of four vanishes. For opening L is the shortest run that survives, so
    // 15 pixels go and 16 stay whole. The image's edge counts as background, which is why the run
    // starting at column 0 also loses columns 0 and 1.
    std::vector<Case> const cases = {
        {&GeoMorphological::dilate_x, 2, ".....#....", "...#####.."},
        {&GeoMorphological::dilate_x, 2, "#.........", "###......."},
        {&GeoMorphological::dilate_x, 3, "........#.", ".....#####"},
        {&GeoMorphological::erode_x, 2, "..........#####...", "............#....."},
        {&GeoMorphological::erode_x, 2, "..........####....", ".................."},
        {&GeoMorphological::erode_x, 2, "#######...", "..###....."},
        {&GeoMorphological::open_x, 16, run_at(15, 3, 40), std::string(40, '.')},
        {&GeoMorphological::open_x, 16, run_at(16, 3, 40), run_at(16, 3, 40)},
    };
    for (Case const& c : cases)
        EXPECT_EQ(row_after(c.before, c.op, c.L), c.after) << c.before << " L " << c.L;
}

TEST(GeoMorphological, ColumnOperations) {
    // The same meaning of L holds along columns, and the top and bottom edges erode as the side
    // edges do: "###..###" with L 1 keeps only rows 1 and 6.
    std::vector<Case> const cases = {
        {&GeoMorphological::open_y, 16, run_at(18, 3, 30), run_at(18, 3, 30)},
        {&GeoMorphological::open_y, 16, run_at(15, 3, 30), std::string(30, '.')},
        {&GeoMorphological::dilate_y, 1, run_at(1, 10, 20), run_at(3, 9, 20)},
        {&GeoMorphological::dilate_y, 2, "#......#", "###..###"},
        // A gap shorter than L: the growth below the first pixel is read back
        // as black, and the pixel after the gap grows down from its end.
        {&GeoMorphological::dilate_y, 3, ".....#.#............", "..##########........"},
        {&GeoMorphological::erode_y, 2, "..#####...####.", "....#.........."},
        {&GeoMorphological::erode_y, 1, "###..###", ".#....#."},
    };
    for (Case const& c : cases)
        EXPECT_EQ(column_after(c.before, c.op, c.L), c.after) << c.before << " L " << c.L;
}

TEST(GeoMorphological, ColumnErosionAndOpeningMatchTheRowOperationsTransposed) {
    std::mt19937 random(3);
    // The widths lie below, at and above 32 pixels, so columns are handled in both full and partly
    // used words.
    for (int width : {5, 31, 32, 45})
        for (int height : {1, 9, 40})
            for (int L : {0, 1, 2, 5}) {
                Geoimage const image = velmo_test::random_bitonal(height, width, 0.6, random);
                // The first operation of a pair runs on the image itself, the second on its
                // transpose. Transposing that second result back must give the same drawing.
                for (OpPair ops : {OpPair{&GeoMorphological::erode_y, &GeoMorphological::erode_x},
                                   OpPair{&GeoMorphological::open_y, &GeoMorphological::open_x}}) {
                    Geoimage along_y = image;
                    (GeoMorphological().*ops.first)(along_y, L);
                    Geoimage along_x = transposed(image);
                    (GeoMorphological().*ops.second)(along_x, L);
                    ASSERT_EQ(drawing(along_y), drawing(transposed(along_x)))
                        << width << " x " << height << " L " << L;
                }
            }
}

// The two dilations agree only when gaps are at least L long. In a shorter gap the column form
// reads back its own paint and may grow further than the row form.
TEST(GeoMorphological, ColumnDilationWithWideGapsMatchesTheRowDilationTransposed) {
    std::mt19937 random(4);
    int const L = 3;
    int const width = 37;
    int const height = 60;
    Geoimage image(height, width, Geoimage::BITONAL);
    for (int x = 0; x < width; ++x) {
        int y = static_cast<int>(random() % 6);
        while (y < height) {
            for (int run = 1 + static_cast<int>(random() % 4); run > 0 && y < height; --run, ++y)
                image.set_pixel(x, y, 1);
            // At least L white pixels follow a run, here 3 to 8, so growth downwards can fill a
            // gap but never pass the start of the next run.
            y += L + static_cast<int>(random() % 6);
        }
    }
    Geoimage along_y = image;
    GeoMorphological().dilate_y(along_y, L);
    Geoimage along_x = transposed(image);
    GeoMorphological().dilate_x(along_x, L);
    EXPECT_EQ(drawing(along_y), drawing(transposed(along_x)));
}

TEST(GeoMorphological, RawFormsWorkOnTheirWindowOnly) {
    Rows const before = {"################################", "################################"};
    Geoimage image = picture(before);
    // The arguments after the byte width are first and end column, then first and end row, with
    // the ends excluded. This window is columns 8 to 19 of row 1, so row 0 must stay as it was.
    GeoMorphological().erode_x(2, image.obtain_buffer(), image.byte_width(), 8, 20, 1, 2);
    EXPECT_EQ(drawing(image)[0], before[0]);
    // The window's ends count as background: the run inside it loses two
    // pixels at each of them.
    EXPECT_EQ(drawing(image)[1], "########..########..############");
    // Along y, only columns 8 ... 11 of rows 0 ... 1 are opened away.
    Geoimage tall = picture(Rows(3, std::string(16, '#')));
    // Inside the window a column has a run of only two rows, shorter than 4, so it is removed. Row
    // 2 is outside and stays black.
    GeoMorphological().open_y(4, tall.obtain_buffer(), tall.byte_width(), 8, 12, 0, 2);
    EXPECT_EQ(drawing(tall), (Rows{"########....####", "########....####", "################"}));
    // Growth to the left stops at the window's first column, not at column 0.
    Geoimage dot = picture({".....#.........."});
    // The dot at column 5 would spread over 3 to 7. The window starts at 4, which leaves 4 to 7.
    GeoMorphological().dilate_x(2, dot.obtain_buffer(), dot.byte_width(), 4, 12, 0, 1);
    EXPECT_EQ(drawing(dot)[0], "....####........");
    // A negative length is refused, and so is an end column of 33 on a row of 32 pixels.
    EXPECT_THROW(GeoMorphological().dilate_x(-1, image.obtain_buffer(), image.byte_width(), 0, 32, 0, 2),
                 geometric::Geometricexception);
    EXPECT_THROW(GeoMorphological().dilate_y(1, image.obtain_buffer(), image.byte_width(), 0, 33, 0, 2),
                 geometric::Geometricexception);
}

TEST(GeoMorphological, NeighbourhoodDilation) {
    Geoimage out;
    // A pixel does not count as its own neighbour, so the lone dot turns white. In the pair below,
    // the two pixels neighbour each other and both stay black.
    GeoMorphological::dilate_xy(picture({".....", "..#..", "....."}), out);
    EXPECT_EQ(drawing(out), (Rows{".###.", ".#.#.", ".###."}));

    Geoimage pair_out;
    GeoMorphological::dilate_xy(picture({"......", "..##..", "......"}), pair_out);
    EXPECT_EQ(drawing(pair_out), (Rows{".####.", ".####.", ".####."}));

    // An output of another size is replaced by a white one of the input's size.
    Geoimage wrong(2, 40, Geoimage::BITONAL);
    wrong.set_pixel(39, 1, 1);
    GeoMorphological::dilate_xy(picture({"#..", "..."}), wrong);
    EXPECT_EQ(drawing(wrong), (Rows{".#.", "##."}));
}

// Into an output that shares the input's pixels the dilation ORs the
// neighbours of the input as it was, not of rows it has already written.
TEST(GeoMorphological, NeighbourhoodDilationIntoTheInputsOwnPixels) {
    std::mt19937 random(9);
    Geoimage const image = velmo_test::random_bitonal(13, 45, 0.08, random);
    // The output starts as a copy of the input, so it has the same size and the same old bytes as
    // the aliased outputs below.
    Geoimage expected(image);
    GeoMorphological::dilate_xy(image, expected);

    Geoimage same(image);
    GeoMorphological::dilate_xy(same, same);
    EXPECT_SAME_IMAGE(expected, same);

    Geoimage owner(image);
    Geoimage shared;
    shared.shallow_copy_from(owner);
    GeoMorphological::dilate_xy(owner, shared);
    EXPECT_SAME_IMAGE(expected, shared);

    // The raw form gets one pointer as both source and destination, so it too has to keep a row's
    // old value until the next row has used it.
    Geoimage rows(image);
    GeoMorphological::dilate_xy(rows.obtain_buffer(), rows.obtain_buffer(), rows.Height(), rows.byte_width());
    EXPECT_SAME_IMAGE(expected, rows);
}

TEST(GeoMorphological, NeighbourhoodDilationMatchesTheEightNeighboursOnRandomRows) {
    std::mt19937 random(8);
    for (int width : {3, 32, 33, 70}) {
        // With 8 pixels in 100 black, about half the results are white (0.92 to the power 8 is
        // 0.51), so a wrong bit of either colour can show.
        Geoimage const image = velmo_test::random_bitonal(13, width, 0.08, random);
        Geoimage out;
        GeoMorphological::dilate_xy(image, out);
        // Counts the padding bits as columns as well. The dilation works on the full row bytes, so
        // a black pixel in the last column also blackens padding next to it.
        int const columns = 8 * image.byte_width();
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < columns; ++x) {
                int expected = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int const nx = x + dx;
                        int const ny = y + dy;
                        // Leaves out the pixel itself and treats positions beyond the rows or the
                        // row bytes as white.
                        if ((dx != 0 || dy != 0) && nx >= 0 && ny >= 0 && nx < columns && ny < image.Height())
                            expected |= image.fast_get_pixel_binary_image(nx, ny);
                    }
                ASSERT_EQ(out.fast_get_pixel_binary_image(x, y), expected) << x << ", " << y;
            }
    }
}

TEST(GeoMorphological, TwoImageOperations) {
    Geoimage a = picture({"##..", "#..."});
    Geoimage const b = picture({".#.#", "#..#"});
    // The first two operations change copies, since a is needed with its original pixels for the
    // next ones.
    Geoimage ored = a;
    GeoMorphological().or2(ored, b);
    EXPECT_EQ(drawing(ored), (Rows{"##.#", "#..#"}));
    Geoimage xored = a;
    GeoMorphological().xor2(xored, b);
    EXPECT_EQ(drawing(xored), (Rows{"#..#", "...#"}));
    // Clears in a the pixels that are black in b: "##.." with ".#.#" leaves "#...". A pixel black
    // only in b stays white.
    GeoMorphological().remove_denotation(a, b);
    EXPECT_EQ(drawing(a), (Rows{"#...", "...."}));
    // Images of different size are refused, and below so are two of equal size that have no rows.
    EXPECT_THROW(GeoMorphological().or2(a, picture({"#"})), geometric::Geometricexception);
    Geoimage rowless(2, 8, Geoimage::BITONAL, 300, 300, nullptr);
    EXPECT_THROW(GeoMorphological().xor2(rowless, Geoimage(2, 8, Geoimage::BITONAL, 300, 300, nullptr)),
                 geometric::Geometricexception);
}

}  // namespace

// Row and column dilation against a pixel-by-pixel reading of their rules,
// on random pages of every width around the word widths: every byte of the
// rows, padding included, must come out as the rules give it.

namespace {

using geometric::Geoimage;
using geometric::GeoMorphological;

// Half-open ranges: column x belongs to it when x0 <= x < x1, and rows likewise. It must hold at
// least one row, because the column reference reads row y0 before its loop.
struct Window {
    int x0, x1, y0, y1;
};

bool get(Geoimage const& image, int x, int y) { return image.fast_get_pixel_binary_image(x, y) != 0; }
// Paints black only. A dilation never turns a pixel white, so the references need no way to clear
// one.
void set(Geoimage& image, int x, int y) { image.fast_set_pixel_binary_image(image.get_nth_line(y), x, 1); }

// Every black run of the window's columns grows by L to either side.
Geoimage reference_dilate_x(Geoimage const& before, int L, Window w) {
    // Reading from before and painting into after keeps new pixels from growing in turn. On a
    // single image, a pixel painted at x + 1 would be found black next, and the run would spread
    // to the window's end.
    Geoimage after = before;
    for (int y = w.y0; y < w.y1; ++y)
        for (int x = w.x0; x < w.x1; ++x)
            if (get(before, x, y))
                for (int c = std::max(x - L, w.x0); c <= std::min(x + L, w.x1 - 1); ++c)
                    set(after, c, y);
    return after;
}

// The column rule step by step: each transition is read from the rows as
// they stand, after what earlier transitions painted.
Geoimage reference_dilate_y(Geoimage const& before, int L, Window w) {
    // Unlike the row rule, this one reads and paints the same image. A separate source would give
    // other results for gaps shorter than L.
    Geoimage image = before;
    auto paint = [&](int x, int from, int to) {
        for (int y = from; y < to; ++y)
            set(image, x, y);
    };
    for (int x = w.x0; x < w.x1; ++x) {
        // Holds the first row of the white run being crossed, or -1 while inside black. The value
        // y0 marks white that touches the window's top.
        int last = get(image, x, w.y0) ? -1 : w.y0;
        for (int y = w.y0 + 1; y < w.y1; ++y) {
            // With L 3 and black rows 5 and 7, row 5 paints 2 to 4 above it. At row 7 the gap
            // starting at 6 paints 6 to 8, so row 8 now reads black and the next change is seen at
            // row 9. Growth from there covers 9 to 11, one row further than 7 + 3.
            if (get(image, x, y) == get(image, x, y - 1))
                continue;
            if (last != -1) {
                // A white run that starts at y0 has no black above it in the window, so nothing
                // grows down into it.
                if (last > w.y0 && L > 0)
                    paint(x, last, std::min(last + L, w.y1));
                // Growth upwards from the black pixel at y stops at the start of the gap, even if
                // L is larger.
                paint(x, std::max(y - L, last), y);
                last = -1;
            } else {
                last = y;
            }
        }
        // White reaching the window's bottom still receives growth from the black above it. Both
        // -1 and y0 fail this test, so a column ending in black or holding no black at all is left
        // alone.
        if (last > w.y0)
            paint(x, last, std::min(last + L, w.y1));
    }
    return image;
}

using RawOp = void (GeoMorphological::*)(int, unsigned char*, int, int, int, int, int);
using Reference = Geoimage (*)(Geoimage const&, int, Window);

// Runs op and its reference from equal copies of a random page. The message of a failed comparison
// gives size, length and window, enough to find the case again.
void expect_reference(RawOp op, Reference reference, char const* name) {
    // The fixed seed repeats the same pages and windows on each run. They all come from this one
    // sequence, so an added width or length changes the cases after it.
    std::mt19937 random(11);
    std::vector<int> widths;
    // The range passes the 32-bit and 64-bit boundaries one pixel at a time. The widths added
    // below lie on either side of 128 and well beyond it.
    for (int w = 1; w <= 70; ++w)
        widths.push_back(w);
    for (int w : {127, 129, 200})
        widths.push_back(w);
    for (int width : widths)
        for (double black : {0.08, 0.5}) {
            int const height = 1 + static_cast<int>(random() % 40);
            Geoimage const before = velmo_test::random_bitonal(height, width, black, random);
            for (int L : {0, 1, 3, 7}) {
                // The whole page, then a window inside it.
                int const x0 = static_cast<int>(random() % static_cast<unsigned>(width));
                int const y0 = static_cast<int>(random() % static_cast<unsigned>(height));
                // The remainder is taken of what is left after the start, so the window is never
                // empty and never leaves the page: width 10 and x0 7 give an x1 of 8 to 10.
                for (Window w : {Window{0, width, 0, height},
                                 Window{x0, x0 + 1 + static_cast<int>(random() % (width - x0)), y0,
                                        y0 + 1 + static_cast<int>(random() % (height - y0))}}) {
                    // The operation overwrites its buffer, so the second window needs an undilated
                    // copy again.
                    Geoimage after = before;
                    (GeoMorphological().*op)(L, after.obtain_buffer(), after.byte_width(), w.x0, w.x1, w.y0, w.y1);
                    ASSERT_EQ(velmo_test::bytes_of(after), velmo_test::bytes_of(reference(before, L, w)))
                        << name << " " << width << " x " << height << " L " << L << " window " << w.x0 << ".."
                        << w.x1 << ", " << w.y0 << ".." << w.y1;
                }
            }
        }
}

TEST(GeoMorphologicalReference, RowDilationGrowsEveryRunWithinItsWindow) {
    // The parameter type RawOp selects the form that takes a buffer and a window, not the one that
    // takes an image.
    expect_reference(&GeoMorphological::dilate_x, reference_dilate_x, "dilate_x");
}

TEST(GeoMorphologicalReference, ColumnDilationFollowsTheTransitionsAsTheyStand) {
    expect_reference(&GeoMorphological::dilate_y, reference_dilate_y, "dilate_y");
}

}  // namespace

/*
 * Checks the conversion of colour, four-byte, bitonal and grey images to 8-bit grey against a
 * scalar formula kept in the tests, first through Color2gray and then through the row function
 * luminance_row. The two-image overload fills an output, while the one-image overload rewrites a
 * colour image in its own buffer and leaves a four-byte one as it was. Expected values come from
 * fixed lists, from a sweep over all 2^24 colours and from random rows of many lengths. The
 * remaining tests cover aliasing, self-conversion, refused inputs and the two functions that pick
 * a colour from a list.
 */
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/Color2gray.h>

#include <gtest/gtest.h>

#include <vector>

#include "support/TestImages.h"
#include "imaging/pixelops/LuminanceRows.h"

namespace {

using geometric::Color2gray;
using geometric::Geoimage;
using velmo_test::bytes_of;
using velmo_test::image_of;

// Six RGB triples, with their greys in the list below: red gives 299 * 255 / 1000 = 76, and 10,
// 20, 30 gives (2990 + 11740 + 3420) / 1000 = 18, truncated from 18.15.
std::vector<unsigned char> const primaries_rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 10, 20, 30};
std::vector<unsigned char> const primaries_grey = {76, 149, 29, 255, 0, 18};

TEST(Color2grayTest, ColourPixelsBecomeTheirLuminance) {
    Geoimage const colour = image_of(3, 2, Geoimage::COLOR, primaries_rgb);
    Geoimage grey;
    Color2gray().transform_color_gray(colour, grey);
    EXPECT_EQ(grey.obtain_type(), Geoimage::GREY);
    EXPECT_EQ(grey.Width(), 3);
    EXPECT_EQ(grey.Height(), 2);
    EXPECT_EQ(bytes_of(grey), primaries_grey);
}

// The weights add up to 1000, so the largest sum is 255000 and the quotient stays within 0 to 255.
// The division truncates: pure green gives 149685 / 1000 = 149, where rounding would give 150.
unsigned char luminance(unsigned r, unsigned g, unsigned b) {
    return static_cast<unsigned char>((299 * r + 587 * g + 114 * b) / 1000);
}

// Every R, G, B combination once, as a 4096 x 4096 colour or four-byte page.
Geoimage every_colour(Geoimage::ImageType type) {
    int const step = type == Geoimage::COLOR ? 3 : 4;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(step) << 24);
    for (std::size_t c = 0; c < (1u << 24); ++c) {
        unsigned char* p = bytes.data() + c * step;
        // The index itself is the colour, with red in bits 16 to 23, green in 8 to 15 and blue in
        // 0 to 7. Pixel 0x0A141E is therefore 10, 20, 30, and expect_every_luminance can recompute
        // a colour from its position alone.
        unsigned char const r = static_cast<unsigned char>(c >> 16);
        unsigned char const g = static_cast<unsigned char>(c >> 8);
        unsigned char const b = static_cast<unsigned char>(c);
        if (step == 3) {
            p[0] = r, p[1] = g, p[2] = b;
        } else {
            // The fourth byte varies from pixel to pixel, so a conversion that let it into the sum
            // would give wrong greys.
            p[0] = b, p[1] = g, p[2] = r, p[3] = static_cast<unsigned char>(c * 7);
        }
    }
    return image_of(4096, 4096, type, bytes);
}

void expect_every_luminance(Geoimage const& grey) {
    // On a wrong size ASSERT_EQ returns from this helper before the loop can read past a shorter
    // buffer; the calling test itself carries on.
    ASSERT_EQ(grey.size(), 1 << 24);
    std::size_t wrong = 0;
    for (std::size_t c = 0; c < (1u << 24); ++c)
        wrong += grey.begin()[c] != luminance((c >> 16) & 255, (c >> 8) & 255, c & 255);
    // Mismatches are counted and asserted once, so a broken conversion gives one message instead
    // of up to 16 million.
    EXPECT_EQ(wrong, 0u);
}

TEST(Color2grayTest, EveryColourBecomesItsLuminance) {
    for (Geoimage::ImageType type : {Geoimage::COLOR, Geoimage::BGRA}) {
        Geoimage page = every_colour(type);
        Geoimage grey;
        Color2gray().transform_color_gray(page, grey);
        expect_every_luminance(grey);
        // Of the two types only colour changes in place. This step comes last because it
        // overwrites page, the source of the conversion above.
        if (type == Geoimage::COLOR) {
            Color2gray().transform_color_gray(page);
            expect_every_luminance(page);
        }
    }
}

TEST(Color2grayTest, RowsOfAnyLengthConvertToTheEnd) {
    for (int width : {1, 5, 15, 16, 17, 21, 37}) {
        for (Geoimage::ImageType type : {Geoimage::COLOR, Geoimage::BGRA}) {
            int const step = type == Geoimage::COLOR ? 3 : 4;
            std::vector<unsigned char> const bytes = velmo_test::random_bytes(width * 3 * step, width);
            Geoimage const page = image_of(width, 3, type, bytes);
            Geoimage grey;
            Color2gray().transform_color_gray(page, grey);
            // Grey rows are packed, one byte per pixel without padding, which lets the index i run
            // on across row ends.
            ASSERT_EQ(grey.size(), width * 3);
            for (int i = 0; i < width * 3; ++i) {
                unsigned char const* p = bytes.data() + i * step;
                // Four-byte pixels store blue first, so p[2] is passed as red.
                unsigned char const expected = step == 3 ? luminance(p[0], p[1], p[2]) : luminance(p[2], p[1], p[0]);
                EXPECT_EQ(grey.begin()[i], expected) << width << " " << step << " " << i;
            }
        }
    }
}

// Around every vector width, into a fresh image, into one of another size
// and in place.
TEST(Color2grayTest, EveryWidthAroundTheVectorWidthsConvertsExactly) {
    for (int width = 1; width <= 70; ++width) {
        for (Geoimage::ImageType type : {Geoimage::COLOR, Geoimage::BGRA}) {
            int const step = type == Geoimage::COLOR ? 3 : 4;
            // Widths 1, 2 and 3 get heights 2, 3 and 1, and so on in turn, so single rows and
            // several rows both occur.
            int const height = 1 + width % 3;
            std::vector<unsigned char> const bytes =
                velmo_test::random_bytes(static_cast<std::size_t>(width) * height * step, 1000 + width);
            std::vector<unsigned char> expected;
            for (std::size_t i = 0; i < bytes.size(); i += step)
                expected.push_back(step == 3 ? luminance(bytes[i], bytes[i + 1], bytes[i + 2])
                                             : luminance(bytes[i + 2], bytes[i + 1], bytes[i]));
            Geoimage page = image_of(width, height, type, bytes);
            // The constructor takes height before width, unlike image_of: this is 5 rows of 7
            // pixels. No page in the loop has 5 rows, so the output has to be reshaped each time.
            Geoimage grey(5, 7, Geoimage::GREY);
            Color2gray().transform_color_gray(page, grey);
            ASSERT_EQ(bytes_of(grey), expected) << width << " " << step;
            if (type == Geoimage::COLOR) {
                Color2gray().transform_color_gray(page);
                // The grey result takes the first width * height bytes of the old colour buffer;
                // the bytes behind it are not compared.
                ASSERT_EQ(std::vector<unsigned char>(page.begin(), page.begin() + width * height), expected) << width;
            }
        }
    }
}

TEST(Color2grayTest, InPlaceKeepsTheAllocationAndBecomesGrey) {
    Geoimage colour = image_of(3, 2, Geoimage::COLOR, primaries_rgb);
    unsigned char const* buffer = colour.begin();
    Color2gray().transform_color_gray(colour);
    EXPECT_EQ(colour.begin(), buffer);
    EXPECT_EQ(colour.obtain_type(), Geoimage::GREY);
    // One byte per pixel now: the row shrinks from 9 bytes to 3 although the buffer stays.
    EXPECT_EQ(colour.byte_width(), 3);
    EXPECT_EQ(bytes_of(colour), primaries_grey);
}

// The one-image overload neither converts nor throws for BGRA, although the two-image overload
// accepts that type.
TEST(Color2grayTest, InPlaceLeavesOtherTypesAlone) {
    Geoimage bgra = image_of(1, 1, Geoimage::BGRA, {1, 2, 3, 4});
    Color2gray().transform_color_gray(bgra);
    EXPECT_EQ(bgra.obtain_type(), Geoimage::BGRA);
    EXPECT_EQ(bytes_of(bgra), (std::vector<unsigned char>{1, 2, 3, 4}));
}

TEST(Color2grayTest, FourBytePixelsAreBlueGreenRed) {
    // Blue, red and green in turn, with fourth bytes 9, 0 and 255 that must not affect the result.
    Geoimage const bgra = image_of(3, 1, Geoimage::BGRA, {255, 0, 0, 9, 0, 0, 255, 0, 0, 255, 0, 255});
    Geoimage grey;
    Color2gray().transform_color_gray(bgra, grey);
    EXPECT_EQ(bytes_of(grey), (std::vector<unsigned char>{29, 76, 149}));
}

TEST(Color2grayTest, BitonalPageBecomesItsInverseGrey) {
    // Width 11 leaves padding bits in each 32-bit row.
    std::vector<unsigned char> bits(11 * 3, 0);
    // The list has one byte per pixel. The set pixels include columns 0 and 10 of the first row,
    // the latter right beside the padding.
    bits[0] = bits[10] = bits[11 + 5] = bits[22 + 3] = 1;
    Geoimage const bitonal = image_of(11, 3, Geoimage::BITONAL, bits);
    Geoimage grey;
    Color2gray().transform_color_gray(bitonal, grey);
    ASSERT_EQ(grey.obtain_type(), Geoimage::GREY);
    ASSERT_EQ(grey.size(), 33);
    for (std::size_t i = 0; i < bits.size(); ++i)
        EXPECT_EQ(grey.begin()[i], bits[i] ? 255 : 0) << i;
}

// For grey input the output becomes a view of the input's buffer: a write through one image shows
// in the other, and the view is valid only as long as that buffer lives.
TEST(Color2grayTest, GreyInputIsAliasedNotCopied) {
    Geoimage grey_page = velmo_test::grey_of(2, 2, {1, 2, 3, 4});
    Geoimage out;
    Color2gray().transform_color_gray(grey_page, out);
    EXPECT_EQ(out.begin(), grey_page.begin());
    EXPECT_FALSE(out.owns_buffer());
    out.begin()[3] = 99;
    EXPECT_EQ(grey_page.begin()[3], 99);
}

// With method 1 both overloads return without converting or throwing, and the output keeps its old
// row of two pixels.
TEST(Color2grayTest, OtherMethodsConvertNothing) {
    Geoimage colour = image_of(3, 2, Geoimage::COLOR, primaries_rgb);
    Geoimage out = velmo_test::grey_of(2, 1, {7, 8});
    Color2gray converter;
    converter.set_gray_method(1);
    converter.transform_color_gray(colour, out);
    EXPECT_EQ(out.Width(), 2);
    EXPECT_EQ(bytes_of(out), (std::vector<unsigned char>{7, 8}));
    converter.transform_color_gray(colour);
    EXPECT_EQ(colour.obtain_type(), Geoimage::COLOR);
    EXPECT_EQ(bytes_of(colour), primaries_rgb);
}

TEST(Color2grayTest, ConvertingAnImageIntoItselfLeavesTheCallersRowsAlone) {
    std::vector<unsigned char> rows = primaries_rgb;
    // page wraps rows without copying them, as 2 rows of 3 pixels. The grey bytes therefore have
    // to go into other storage, or the caller's vector would change.
    Geoimage page(2, 3, Geoimage::COLOR, 300, 300, rows.data());
    Color2gray().transform_color_gray(page, page);
    EXPECT_EQ(page.obtain_type(), Geoimage::GREY);
    EXPECT_EQ(bytes_of(page), primaries_grey);
    EXPECT_EQ(rows, primaries_rgb);

    Geoimage bitonal = image_of(2, 1, Geoimage::BITONAL, {1, 0});
    Color2gray().transform_color_gray(bitonal, bitonal);
    EXPECT_EQ(bytes_of(bitonal), (std::vector<unsigned char>{255, 0}));

    // Grey into itself is the aliasing case with source and view in one object: the buffer must
    // survive, since releasing it first would leave the image pointing at freed memory.
    Geoimage grey_page = velmo_test::grey_of(2, 1, {3, 4});
    unsigned char const* buffer = grey_page.begin();
    Color2gray().transform_color_gray(grey_page, grey_page);
    EXPECT_EQ(grey_page.begin(), buffer);
    EXPECT_EQ(bytes_of(grey_page), (std::vector<unsigned char>{3, 4}));
}

TEST(Color2grayTest, ImageWithoutPixelFormatIsRefused) {
    Geoimage const none(2, 2, Geoimage::NONE);
    Geoimage out;
    EXPECT_THROW(Color2gray().transform_color_gray(none, out), geometric::Geometricexception);
}

using ColourPick = void (*)(int, unsigned char const*, unsigned char*);

// Runs pick on n colours beginning with colour number first. A colour takes three bytes, so first
// = 3 starts at byte 9.
std::vector<unsigned char> picked(ColourPick pick, std::vector<unsigned char> const& colours, int first, int n) {
    unsigned char out[3] = {};
    pick(n, colours.data() + 3 * first, out);
    return std::vector<unsigned char>(out, out + 3);
}

TEST(Color2grayTest, ColourPicksFromTheLuminanceOfTheList) {
    // Luminances 76, 149, 149 (the later one differs in its bytes), 29.
    std::vector<unsigned char> const bright = {255, 0, 0, 0, 255, 0, 1, 254, 2, 0, 0, 255};
    // Colours 1 and 2 tie at 149 and the earlier one is expected. A list of one returns that
    // colour, and an empty list throws because there is nothing to choose from.
    EXPECT_EQ(picked(Color2gray::find_bright_color, bright, 0, 4), (std::vector<unsigned char>{0, 255, 0}));
    EXPECT_EQ(picked(Color2gray::find_bright_color, bright, 3, 1), (std::vector<unsigned char>{0, 0, 255}));
    EXPECT_THROW(picked(Color2gray::find_bright_color, bright, 0, 0), geometric::Geometricexception);

    // Luminances 10, 124, 20, 154: the mean of the brighter two.
    std::vector<unsigned char> const median = {10, 10, 10, 200, 100, 50, 20, 20, 20, 100, 200, 60};
    // Colours 1 and 3 average to (200 + 100) / 2 = 150, (100 + 200) / 2 = 150 and (50 + 60) / 2 =
    // 55. A single colour comes back unchanged.
    EXPECT_EQ(picked(Color2gray::find_above_median_color, median, 0, 4), (std::vector<unsigned char>{150, 150, 55}));
    EXPECT_EQ(picked(Color2gray::find_above_median_color, median, 1, 1), (std::vector<unsigned char>{200, 100, 50}));
}

TEST(Color2grayTest, ColourImagesThatClaimPixelsTheyDoNotHoldAreRefused) {
    for (geometric::Geoimage::ImageType type : {geometric::Geoimage::COLOR, geometric::Geoimage::BGRA}) {
        // The header claims 3 rows of 4 pixels over a null buffer, so the conversion has to throw
        // before it reads a pixel.
        geometric::Geoimage const hollow(3, 4, type, 300, 300, nullptr);
        geometric::Geoimage out;
        EXPECT_THROW(geometric::Color2gray().transform_color_gray(hollow, out), geometric::Geometricexception);
    }
    geometric::Geoimage hollow(3, 4, geometric::Geoimage::COLOR, 300, 300, nullptr);
    EXPECT_THROW(geometric::Color2gray().transform_color_gray(hollow), geometric::Geometricexception);
}

}  // namespace

// Grey from colour and four-byte pixels gives, in every instruction set this
// processor runs, the luminance of every pixel, in place too.

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::InstructionSet;
using geometric::detail::luminance_row;
using geometric::detail::PixelOrder;

TEST(LuminanceRows, EveryInstructionSetGivesEveryPixelsLuminance) {
    for (PixelOrder order : {PixelOrder::rgb, PixelOrder::bgra}) {
        int const step = order == PixelOrder::rgb ? 3 : 4;
        // Length 0 must write nothing, and growing by one pixel makes rows end at many different
        // distances from a full vector step.
        for (std::size_t n = 0; n <= 140; ++n) {
            std::vector<unsigned char> const pixels = velmo_test::random_bytes(n * step, static_cast<unsigned>(n));
            std::vector<unsigned char> expected(n);
            for (std::size_t i = 0; i < n; ++i) {
                unsigned char const* p = pixels.data() + i * step;
                unsigned const r = order == PixelOrder::rgb ? p[0] : p[2], b = order == PixelOrder::rgb ? p[2] : p[0];
                expected[i] = static_cast<unsigned char>((299 * r + 587 * p[1] + 114 * b) / 1000);
            }
            for (InstructionSet set : available_instruction_sets()) {
                // The extra byte behind the row is a guard: a vector store that ran past n greys
                // would change its 0xAB.
                std::vector<unsigned char> grey(n + 1, 0xAB);
                luminance_row(set, order, pixels.data(), n, grey.data());
                ASSERT_EQ(std::vector<unsigned char>(grey.begin(), grey.begin() + n), expected)
                    << static_cast<int>(set) << " step " << step << " n " << n;
                ASSERT_EQ(grey[n], 0xAB);
                std::vector<unsigned char> in_place = pixels;
                // Source and destination are the same pointer. Grey i goes to byte i while pixel i
                // starts at byte i * step, so a wide store must not reach pixels still unread: 16
                // greys stored at once overwrite bytes of RGB pixels 0 to 5.
                luminance_row(set, order, in_place.data(), n, in_place.data());
                ASSERT_EQ(std::vector<unsigned char>(in_place.begin(), in_place.begin() + n), expected)
                    << "in place " << static_cast<int>(set) << " step " << step << " n " << n;
            }
        }
    }
}

}  // namespace

/*
 * Exercises how an image picks its pixel type, row stride and size, and when it owns, borrows,
 * keeps or replaces its pixel buffer. Images here come either from dimensions, with a zeroed
 * buffer of their own, or around rows that a test holds in a local vector; the vector must outlive
 * the image, and reading it afterwards shows what the image wrote. Refusal tests check that sizes
 * beyond the int fields and images without a buffer throw Geometricexception, and often that
 * nothing changed before the throw. The closing groups compare grey-to-bitonal packing with a slow
 * bit-by-bit model built from seeded random data, so a failing width can be repeated.
 */
#include <velmo/imaging/image/GeoBinaryImage.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>
#include <random>
#include "support/Refusal.h"
#include "support/SyntheticPage.h"
#include "support/TestImages.h"

using geometric::GeoBinaryImage;
using geometric::Geoimage;
using geometric::GeoimageTypeTransformer;
using geometric::Geometricexception;
using velmo_test::refusal;

namespace {

// Takes width before height, while the Geoimage constructors take height before width. The two
// resolutions differ on purpose of the checks: with 200 and 150 a swap of the axes would show.
GeoImageHeader header(int w, int h, int channels, int two_level, unsigned char* data) {
    return GeoImageHeader{w, h, 200, 150, channels, two_level, data};
}

}  // namespace

// Construction and assignment agree except for 4 channels with the two-level flag set: the
// constructor lets the flag win and gives BITONAL, assignment gives BGRA. With 3 channels the flag
// is ignored by both, and channel counts without a type of their own, such as 2 and 5, become
// GREY.
TEST(GeoimageHeader, ConstructionAndAssignmentTypeTheHeaderByTheirOwnRules) {
    struct Case {
        int channels, two_level;
        Geoimage::ImageType constructed, assigned;
    } const cases[] = {
        {4, 1, Geoimage::BITONAL, Geoimage::BGRA}, {3, 1, Geoimage::COLOR, Geoimage::COLOR},
        {1, 0, Geoimage::GREY, Geoimage::GREY},    {2, 0, Geoimage::GREY, Geoimage::GREY},
        {5, 0, Geoimage::GREY, Geoimage::GREY},    {1, 1, Geoimage::BITONAL, Geoimage::BITONAL},
        {4, 0, Geoimage::BGRA, Geoimage::BGRA},
    };
    // 1024 bytes cover the largest case, BGRA at 40 pixels: 40 * 4 bytes * 4 rows = 640.
    std::vector<unsigned char> rows(64 * 4 * 4);
    for (Case const& c : cases) {
        GeoImageHeader const h = header(40, 4, c.channels, c.two_level, rows.data());
        Geoimage constructed(h);
        Geoimage assigned;
        assigned = h;
        EXPECT_EQ(constructed.obtain_type(), c.constructed) << c.channels << "/" << c.two_level;
        EXPECT_EQ(assigned.obtain_type(), c.assigned) << c.channels << "/" << c.two_level;
        EXPECT_EQ(constructed.obtain_buffer(), rows.data());
        EXPECT_FALSE(constructed.owns_buffer());
        EXPECT_EQ(constructed.X_Resolution(), 200);
        EXPECT_EQ(constructed.Y_Resolution(), 150);
        EXPECT_EQ(constructed.size(), constructed.byte_width() * 4);
    }
}

// The inner scope ends the image's life before the rows are read, so a destructor that released
// the vector's memory would show up here. Pixel (2, 1) of a 4-wide grey image is byte 1 * 4 + 2 =
// 6; its neighbour 5 must keep the 7.
TEST(GeoimageHeader, WrappedRowsAreSharedAndNeverFreed) {
    std::vector<unsigned char> rows(12, 7);
    {
        Geoimage image(header(4, 3, 1, 0, rows.data()));
        image.set_pixel(2, 1, 99);
    }
    EXPECT_EQ(rows[6], 99);
    EXPECT_EQ(rows[5], 7);
}

// 60000 * 60000 * 3 is 10.8 billion bytes, far beyond INT_MAX. One real byte stands behind every
// header here, so wrapping must not read or write pixels; the widest case claims INT_MAX bytes
// over that single one.
TEST(GeoimageHeader, UnaddressableDimensionsAreRefused) {
    unsigned char byte = 0;
    EXPECT_THROW(Geoimage(header(-4, 3, 1, 0, &byte)), Geometricexception);
    EXPECT_THROW(Geoimage(header(60000, 60000, 3, 0, &byte)), Geometricexception);
    EXPECT_THROW(Geoimage(5, -1, Geoimage::GREY), Geometricexception);
    // The limit is what the int size holds: exactly INT_MAX bytes is addressable.
    Geoimage widest(header(INT_MAX, 1, 1, 0, &byte));
    EXPECT_EQ(widest.size(), INT_MAX);
    EXPECT_EQ(widest.obtain_buffer(), &byte);
}

// Bitonal rows are padded to whole 4-byte words: 32 pixels take 4 bytes, 33 take (33 + 31) / 32 *
// 4 = 8, and a width of 0 takes none. The byte types have no padding, so a grey or colour row can
// end on an odd address.
TEST(Geoimage, StrideFollowsThePixelType) {
    struct Case {
        Geoimage::ImageType type;
        int width, stride;
    } const cases[] = {
        {Geoimage::BITONAL, 32, 4}, {Geoimage::BITONAL, 33, 8}, {Geoimage::BITONAL, 1, 4},
        {Geoimage::BITONAL, 0, 0},  {Geoimage::GREY, 7, 7},     {Geoimage::COLOR, 7, 21},
        {Geoimage::BGRA, 7, 28},    {Geoimage::NONE, 7, 0},
    };
    for (Case const& c : cases) {
        Geoimage image(2, c.width, c.type);
        EXPECT_EQ(image.byte_width(), c.stride) << c.type << " " << c.width;
        // The member function must give the same stride for a width as the one stored at
        // construction.
        EXPECT_EQ(image.compute_byte_width(c.width), c.stride);
        EXPECT_EQ(image.size(), 2 * c.stride);
    }
}

TEST(Geoimage, DefaultAndAllocatedImages) {
    Geoimage empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_TRUE(empty.owns_buffer());
    EXPECT_EQ(empty.X_Resolution(), 300);
    EXPECT_EQ(empty.obtain_type(), Geoimage::NONE);

    Geoimage grey(3, 5, Geoimage::GREY);
    EXPECT_TRUE(grey.owns_buffer());
    EXPECT_EQ(grey.PixelNum(), 15);
    EXPECT_EQ(grey.DimHighest(), 5);
    // A maximum of 0 shows that an allocated buffer starts zeroed; other tests rely on this when
    // they set a few pixels and expect the rest to be 0.
    EXPECT_EQ(grey.max(), 0);
    EXPECT_EQ(grey.mem_volume_in_byte(), 15u);
    EXPECT_EQ(grey.end() - grey.begin(), 15);
    EXPECT_EQ(grey.get_nth_line(2), grey.obtain_buffer() + 10);
}

// BGRA answers 1 band and 0 bytes per pixel, just as NONE does, although its stride counts 4 bytes
// a pixel. Code that steps through BGRA pixels therefore cannot use these two counts.
TEST(Geoimage, BandAndPixelByteCountsPerType) {
    struct Case {
        Geoimage::ImageType type;
        int bands, pixel_bytes;
    } const cases[] = {{Geoimage::BITONAL, 1, 0}, {Geoimage::GREY, 1, 1}, {Geoimage::COLOR, 3, 3},
                       {Geoimage::BGRA, 1, 0},    {Geoimage::NONE, 1, 0}};
    for (Case const& c : cases) {
        Geoimage image(1, 1, c.type);
        EXPECT_EQ(image.band_number(), c.bands);
        EXPECT_EQ(image.computer_single_pixel_byte(), c.pixel_bytes);
    }
}

TEST(Geoimage, PixelAccessPerType) {
    Geoimage colour(2, 3, Geoimage::COLOR);
    // The value is packed with the first stored byte highest, so 10, 20, 30 land in that order.
    // The pixel starts at 1 * 9 + 1 * 3 = 12, and the band argument of obtain_pixel counts from 1,
    // which makes band 2 the 20.
    colour.set_pixel(1, 1, 10u * 65536 + 20u * 256 + 30u);
    unsigned char const* p = colour.obtain_pixel_pointer(1, 1);
    EXPECT_EQ(p, colour.obtain_buffer() + 12);
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[2], 30);
    EXPECT_EQ(colour.obtain_pixel(1, 1, 2), 20);

    Geoimage bgra(2, 3, Geoimage::BGRA);
    // Setting a BGRA pixel is silently ignored, so the maximum stays 0, and the pointer lookup
    // answers null. Reading a pixel throws instead.
    bgra.set_pixel(1, 1, 0xFFFFFFu);
    EXPECT_EQ(bgra.max(), 0);
    EXPECT_EQ(bgra.obtain_pixel_pointer(0, 0), nullptr);
    try {
        // The message is compared as well as the type, hence the explicit try block; FAIL ends the
        // test if the call returns normally.
        bgra.obtain_pixel(0, 0, 1);
        FAIL();
    } catch (Geometricexception const& e) {
        EXPECT_STREQ(e.what(), "Unknown image data type");
    }

    Geoimage bitonal(2, 10, Geoimage::BITONAL);
    EXPECT_EQ(bitonal.obtain_pixel_pointer(0, 0), nullptr);
    // Any non-zero value sets the single bit. Column 9 is bit 1 of byte 1, counted from the high
    // end: 0x80 >> 1 = 0x40. It reads back as 1, not as 5.
    bitonal.set_pixel(9, 1, 5);
    EXPECT_EQ(bitonal.get_nth_line(1)[1], 0x40);
    EXPECT_EQ(bitonal.obtain_pixel(9, 1, 1), 1);
    bitonal.set_pixel(9, 1, 0);
    EXPECT_EQ(bitonal.get_nth_line(1)[1], 0);
}

TEST(Geoimage, BandDataPerType) {
    Geoimage colour(1, 2, Geoimage::COLOR);
    colour.set_pixel(0, 0, 0x010203u);
    colour.set_pixel(1, 0, 0x040506u);
    std::vector<unsigned char> out;
    // Bands count from 1, so band 3 collects the last byte of each pixel: 3 from 0x010203 and 6
    // from 0x040506. The vector is refilled by each supported call, not appended to.
    colour.obtain_band_data(out, 3);
    EXPECT_EQ(out, (std::vector<unsigned char>{3, 6}));
    Geoimage bitonal(1, 3, Geoimage::BITONAL);
    bitonal.set_pixel(1, 0, 1);
    bitonal.obtain_band_data(out, 1);
    EXPECT_EQ(out, (std::vector<unsigned char>{0, 1, 0}));
    Geoimage bgra(1, 3, Geoimage::BGRA);
    // For BGRA the call returns without touching the vector, so the result of the bitonal call
    // before it is still there. A caller that reuses a vector cannot take its contents as proof of
    // success.
    bgra.obtain_band_data(out, 1);
    EXPECT_EQ(out, (std::vector<unsigned char>{0, 1, 0}));
}

// Assignment compares byte sizes, not shapes. The 3 x 2 target has 6 bytes like the source, so the
// pixels are copied into the caller's rows and the target stays a borrower.
TEST(Geoimage, CopyAssignmentKeepsABufferOfTheSameSize) {
    Geoimage source(2, 3, Geoimage::GREY);
    source.obtain_buffer()[4] = 77;
    std::vector<unsigned char> rows(6, 1);
    Geoimage target(header(3, 2, 1, 0, rows.data()));
    target = source;
    EXPECT_EQ(target.obtain_buffer(), rows.data());
    EXPECT_FALSE(target.owns_buffer());
    EXPECT_EQ(rows[4], 77);

    Geoimage larger(4, 4, Geoimage::GREY);
    // 16 bytes do not fit the 6-byte buffer, so the target allocates its own and lets go of the
    // caller's rows, which keep the 77 from the assignment before.
    target = larger;
    EXPECT_NE(target.obtain_buffer(), rows.data());
    EXPECT_TRUE(target.owns_buffer());
    EXPECT_EQ(rows[4], 77);

    target = Geoimage();
    EXPECT_TRUE(target.Empty());
    EXPECT_TRUE(target.owns_buffer());

    Geoimage& self = source;
    // Assigning through a reference is still self-assignment: releasing or clearing the buffer
    // before copying would lose the 77.
    source = self;
    EXPECT_EQ(source.obtain_buffer()[4], 77);
}

TEST(Geoimage, ResetKeepsOrReplacesTheBuffer) {
    std::vector<unsigned char> rows(8, 9);
    Geoimage wrapped(header(8, 1, 1, 0, rows.data()));
    // 8 x 1 and 4 x 2 are both 8 bytes, so the borrowed buffer is kept, but it is zeroed: a reset
    // writes through to the caller's memory.
    wrapped.reset(2, 4, Geoimage::GREY, 100, 100);
    EXPECT_EQ(wrapped.obtain_buffer(), rows.data());
    EXPECT_FALSE(wrapped.owns_buffer());
    EXPECT_EQ(rows, std::vector<unsigned char>(8, 0));

    std::vector<unsigned char> other(8, 9);
    Geoimage resized(header(8, 1, 1, 0, other.data()));
    // A 3 x 3 colour image needs 27 bytes, so the image takes a new buffer and the caller's 8
    // bytes stay at 9. No resolution is passed, and the 200 from the header gives way to 300.
    resized.new_color_img(3, 3);
    EXPECT_NE(resized.obtain_buffer(), other.data());
    EXPECT_TRUE(resized.owns_buffer());
    EXPECT_EQ(resized.X_Resolution(), 300);
    EXPECT_EQ(other, std::vector<unsigned char>(8, 9));
    EXPECT_EQ(resized.obtain_type(), Geoimage::COLOR);

    // A smaller size is a new buffer too, never the front of the old one.
    Geoimage owned(2, 2, Geoimage::GREY);
    owned.reset(1, 1, Geoimage::GREY, 300, 300);
    EXPECT_EQ(owned.size(), 1);
    EXPECT_EQ(owned.byte_width(), 1);
    std::vector<unsigned char> caller(8, 9);
    Geoimage shrunk(header(8, 1, 1, 0, caller.data()));
    shrunk.reset(1, 4, Geoimage::GREY, 300, 300);
    EXPECT_NE(shrunk.obtain_buffer(), caller.data());
    EXPECT_TRUE(shrunk.owns_buffer());
    EXPECT_EQ(shrunk.size(), 4);
    EXPECT_EQ(caller, std::vector<unsigned char>(8, 9));
}

// The source holds one byte per pixel with no padding, 3 bytes a row, while the bitonal rows it
// fills are 4 bytes apart. Each non-zero byte becomes a set bit, so 7, 255 and 1 count alike.
TEST(Geoimage, CreateBitonalImageFromBytesPerPixel) {
    unsigned char const bytes[] = {0, 7, 0, 255, 0, 1};
    Geoimage image;
    image.create_image(2, 3, Geoimage::BITONAL, 300, 300, bytes);
    int const expected[2][3] = {{0, 1, 0}, {1, 0, 1}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.fast_get_pixel_binary_image(x, y), expected[y][x]) << x << "," << y;
    EXPECT_EQ(image.byte_width(), 4);
}

TEST(Geoimage, CreateImageMayCopyFromItsOwnBuffer) {
    Geoimage image(2, 2, Geoimage::GREY);
    image.obtain_buffer()[3] = 5;
    // The source pointer is the image's own buffer and the size does not change. Zeroing or
    // replacing the buffer before the copy would lose the 5.
    image.create_image(2, 2, Geoimage::GREY, 300, 300, image.obtain_buffer());
    EXPECT_EQ(image.obtain_buffer()[3], 5);
}

// Reversing maps each grey byte v to 255 - v, so 40 becomes 215 and the zeros 255. White is 255 in
// a grey image but a clear bit in a bitonal one, which is why the bitonal maximum ends at 0.
TEST(Geoimage, WholeImageOperations) {
    Geoimage grey(2, 2, Geoimage::GREY);
    grey.obtain_buffer()[1] = 40;
    grey.reverse_pixels();
    EXPECT_EQ(grey.max(), 255);
    EXPECT_EQ(grey.min(), 215);
    grey.set_all_pixels_to_white();
    EXPECT_EQ(grey.min(), 255);

    Geoimage bitonal(2, 9, Geoimage::BITONAL);
    bitonal.reverse_pixels();
    bitonal.set_all_pixels_to_white();
    EXPECT_EQ(bitonal.max(), 0);

    Geoimage colour(2, 3, Geoimage::COLOR);
    colour.color_2_gray_type();
    EXPECT_EQ(colour.obtain_type(), Geoimage::GREY);
    EXPECT_EQ(colour.size(), 6);
    // Takes width before height, the reverse of the constructor: 1 wide and 2 high gives a stride
    // of 1 and a size of 2.
    colour.change_dimension_info(1, 2);
    EXPECT_EQ(colour.byte_width(), 1);
    EXPECT_EQ(colour.size(), 2);

    Geoimage empty;
    EXPECT_THROW(empty.max(), Geometricexception);
    EXPECT_THROW(empty.min(), Geometricexception);
}

// The aliases hold the owner's pointer without a share in its lifetime, so the owner must outlive
// them. It is declared first and thus destroyed last.
TEST(Geoimage, ShallowCopiesAliasWithoutOwning) {
    Geoimage owner(2, 2, Geoimage::GREY);
    Geoimage alias(3, 3, Geoimage::COLOR);
    alias.shallow_copy_from(owner);
    EXPECT_EQ(alias.obtain_buffer(), owner.obtain_buffer());
    EXPECT_FALSE(alias.owns_buffer());
    Geoimage other;
    owner.shallow_copy_to(other);
    EXPECT_EQ(other.obtain_buffer(), owner.obtain_buffer());
    EXPECT_EQ(other.obtain_type(), Geoimage::GREY);
}

// Comparison goes by all channels of a pixel: byte 4 of the colour image is the middle byte of its
// second pixel, byte 7 of the BGRA image the last byte of its second.
TEST(Geoimage, EqualityComparesEveryByteOfEveryPixel) {
    Geoimage a(2, 2, Geoimage::COLOR);
    Geoimage b(a);
    EXPECT_TRUE(a == b);
    b.obtain_buffer()[4] = 1;  // G byte of pixel (1, 0)
    EXPECT_FALSE(a == b);

    Geoimage c(1, 2, Geoimage::BGRA);
    Geoimage d(c);
    EXPECT_TRUE(c == d);
    d.obtain_buffer()[7] = 255;
    EXPECT_TRUE(c != d);

    Geoimage e(2, 3, Geoimage::BITONAL);
    Geoimage f(e);
    // Three pixels fill the top three bits of the byte, so 0x1F covers exactly the five padding
    // bits, which must not count. Pixel 2 is the 0x20 bit next to them and must.
    f.get_nth_line(1)[0] = 0x1F;  // padding bits only
    EXPECT_TRUE(e == f);
    f.set_pixel(2, 1, 1);
    EXPECT_FALSE(e == f);

    Geoimage g(2, 2, Geoimage::GREY);
    Geoimage h(2, 2, Geoimage::GREY);
    // Same shape, same zero pixels: the resolution of 200 alone makes the images unequal.
    h.reset(2, 2, Geoimage::GREY, 300, 200);
    EXPECT_FALSE(g == h);
    // Two images without rows have nothing that could differ and are equal, whereas the type NONE
    // cannot be compared at all, even between identical shapes.
    EXPECT_TRUE(Geoimage(0, 4, Geoimage::GREY) == Geoimage(0, 4, Geoimage::GREY));
    EXPECT_THROW(static_cast<void>(Geoimage(1, 1, Geoimage::NONE) == Geoimage(1, 1, Geoimage::NONE)),
                 Geometricexception);
}

// With one or two rows every pixel lies on the border. In the 40-wide case column 33 shares its
// byte with the last column, 39, so the check has to single out one bit instead of testing the
// last byte.
TEST(GeoBinaryImage, BorderTestLooksAtTheOuterRowsAndColumns) {
    struct Case {
        int w, h, x, y;
        bool border;
    } const cases[] = {
        {10, 5, 3, 0, true}, {10, 5, 3, 4, true}, {10, 5, 0, 2, true},  {10, 5, 9, 2, true},
        {10, 5, 3, 2, false}, {10, 1, 4, 0, true}, {10, 2, 4, 1, true}, {40, 3, 33, 1, false},
    };
    for (Case const& c : cases) {
        GeoBinaryImage image;
        image.new_bi_img(c.h, c.w);
        EXPECT_FALSE(image.is_image_bordring_contain_texts());
        image.set_pixel(c.x, c.y, 1);
        EXPECT_EQ(image.is_image_bordring_contain_texts(), c.border) << c.w << "x" << c.h << " " << c.x << "," << c.y;
    }
}

// Results are added behind what the vectors already hold, here the -1, and the two vectors stay in
// step. Order is by row first, so column 35 of row 0 comes before column 2 of row 2.
TEST(GeoBinaryImage, ObjectCoordinatesAppendInRowOrder) {
    GeoBinaryImage image;
    image.new_bi_img(3, 40);
    image.set_pixel(35, 0, 1);
    image.set_pixel(2, 2, 1);
    std::vector<int> xs{-1}, ys{-1};
    image.obtain_object_coordinates(xs, ys);
    EXPECT_EQ(xs, (std::vector<int>{-1, 35, 2}));
    EXPECT_EQ(ys, (std::vector<int>{-1, 0, 2}));
}

// Building from a Geoimage borrows its buffer, yet copying a GeoBinaryImage makes a deep copy,
// even when the one copied is itself only a borrower. Swapping one argument type for the other
// changes who owns the pixels.
TEST(GeoBinaryImage, ConstructionFromAnImageAliasesIt) {
    Geoimage owner(2, 8, Geoimage::BITONAL);
    GeoBinaryImage alias(owner);
    EXPECT_EQ(alias.obtain_buffer(), owner.obtain_buffer());
    EXPECT_FALSE(alias.owns_buffer());
    GeoBinaryImage copy(alias);
    EXPECT_NE(copy.obtain_buffer(), owner.obtain_buffer());
    EXPECT_TRUE(copy.owns_buffer());
}

TEST(GeoimageTypeTransformer, HeaderDescribesTheImage) {
    struct Case {
        Geoimage::ImageType type;
        int channels, two_level;
    } const cases[] = {{Geoimage::COLOR, 3, 0}, {Geoimage::GREY, 1, 0}, {Geoimage::BITONAL, 1, 1},
                       {Geoimage::BGRA, 1, 0}};
    for (Case const& c : cases) {
        Geoimage image(2, 5, c.type);
        GeoImageHeader h{};
        // The header receives the image's own pointer, not a copy of the pixels, so it is good
        // only as long as the image keeps that buffer.
        GeoimageTypeTransformer::transform_2_header_image(image, h);
        EXPECT_EQ(h.width, 5);
        EXPECT_EQ(h.height, 2);
        EXPECT_EQ(h.channels, c.channels);
        EXPECT_EQ(h.two_level, c.two_level);
        EXPECT_EQ(h.data, image.obtain_buffer());
    }
}

// Grey pixels made from bits are 0 and 1, not 0 and 255. On the way back each non-zero byte sets
// its bit, so the round trip is exact.
TEST(GeoimageTypeTransformer, BitonalAndGreyRoundTrip) {
    Geoimage bin(3, 35, Geoimage::BITONAL);
    bin.set_pixel(0, 0, 1);
    bin.set_pixel(34, 2, 1);
    Geoimage grey;
    GeoimageTypeTransformer::transform_geo_binary_2_gray(bin, grey);
    EXPECT_EQ(grey.obtain_type(), Geoimage::GREY);
    EXPECT_EQ(grey.obtain_pixel(0, 0, 1), 1);
    EXPECT_EQ(grey.obtain_pixel(34, 2, 1), 1);
    EXPECT_EQ(grey.obtain_pixel(1, 0, 1), 0);

    Geoimage owned_back;
    GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, owned_back);
    EXPECT_TRUE(owned_back == bin);

    std::vector<unsigned char> rows(3 * 8, 0xFF);
    Geoimage wrapped(header(35, 3, 1, 1, rows.data()));
    // The target has the right shape, so the bits go into the caller's rows. They start as 0xFF to
    // prove that clear pixels are written too: byte 0 keeps just the bit of pixel 0.
    GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, wrapped);
    EXPECT_EQ(rows[0], 0x80);
    EXPECT_EQ(rows[1], 0x00);

    Geoimage none(2, 2, Geoimage::NONE);
    EXPECT_THROW(GeoimageTypeTransformer::transform_geo_binary_2_gray(none, grey), Geometricexception);
    Geoimage rowless(2, 2, Geoimage::BITONAL, 300, 300, nullptr);
    EXPECT_THROW(GeoimageTypeTransformer::transform_geo_binary_2_gray(rowless, grey), Geometricexception);

    std::vector<unsigned char> small(8);
    Geoimage too_small(header(10, 3, 1, 1, small.data()));
    // The target borrows its memory and is 10 pixels wide where the grey image has 35, so the call
    // throws instead of fitting the target to the source.
    EXPECT_THROW(GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, too_small), Geometricexception);

    // As wide as the grey image but a row lower: refused before any row is written.
    Geoimage two_rows(2, 8, Geoimage::GREY);
    // An 8-pixel bitonal row takes 4 bytes, so the vector is twice as long as the one row
    // declared. A second row written by mistake would land in bytes 4 to 7 and show as a changed
    // 0xAA.
    std::vector<unsigned char> one_row(8, 0xAA);
    Geoimage too_low(header(8, 1, 1, 1, one_row.data()));
    EXPECT_THROW(GeoimageTypeTransformer::transform_geo_gray_2_binary(two_rows, too_low), Geometricexception);
    EXPECT_EQ(one_row, std::vector<unsigned char>(8, 0xAA));
}

TEST(Geometricexception, CarriesItsMessage) {
    Geometricexception const e("the output image is empty");
    Geometricexception const copy(e);
    EXPECT_STREQ(copy.what(), "the output image is empty");
    EXPECT_EQ(refusal([] { throw Geometricexception("not implemented yet"); }), "not implemented yet");
}

// 8 * INT_MAX bytes exceed what the int size can hold, so the outcome does not hang on the memory
// of the machine. Each operation reports under its own wording, and new_grey_img reports as a
// reset. The texts are compared letter by letter.
TEST(Geoimage, AllocationFailuresCarryTheOperationsMessage) {
    EXPECT_EQ(refusal([] { Geoimage(INT_MAX, 8, Geoimage::GREY); }),
              "error while constructing image, could not allocate enough memory");
    EXPECT_EQ(refusal([] {
                  Geoimage image;
                  image.new_grey_img(INT_MAX, 8);
              }),
              "error while reseting image, could not allocate enough memory");
    EXPECT_EQ(refusal([] {
                  Geoimage image;
                  image.create_image(INT_MAX, 8, Geoimage::GREY, 300, 300, nullptr);
              }),
              "error while creating image, could not allocate enough memory");
}

// The first width is the smallest that overflows for colour: 715827883 * 3 is 2 above INT_MAX.
// Small negative widths need a check of their own, since (-31 + 31) / 32 * 4 is 0 and would look
// valid, as would NONE with its stride of 0. For INT_MAX squared in BGRA the byte count exceeds
// even a signed 64-bit integer, so the stride must be checked before it is multiplied by the
// height.
TEST(Geoimage, DimensionsTheIntFieldsCannotCountAreRefusedByEveryOperation) {
    struct Case {
        Geoimage::ImageType type;
        int width, height;
    } const cases[] = {
        {Geoimage::COLOR, INT_MAX / 3 + 1, 1}, {Geoimage::BGRA, INT_MAX / 4 + 1, 1},
        {Geoimage::BGRA, INT_MAX, INT_MAX},    {Geoimage::BITONAL, -1, 4},
        {Geoimage::BITONAL, -31, 4},           {Geoimage::NONE, -5, 3},
        {Geoimage::GREY, 3, -2},               {Geoimage::NONE, 3, -2},
    };
    unsigned char byte = 0;
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(Geoimage::buffer_size_of(c.type, c.width, c.height), -1);
        EXPECT_THROW(Geoimage(c.height, c.width, c.type), Geometricexception);
        EXPECT_THROW(Geoimage(c.height, c.width, c.type, 300, 300, &byte), Geometricexception);
        Geoimage image(2, 2, Geoimage::GREY);
        EXPECT_THROW(image.reset(c.height, c.width, c.type, 300, 300), Geometricexception);
        EXPECT_THROW(image.create_image(c.height, c.width, c.type, 300, 300, nullptr), Geometricexception);
        // Both refused calls must leave the 2 x 2 image as it was, so the dimensions have to be
        // checked before any field or buffer changes.
        EXPECT_EQ(image.Width(), 2);
        EXPECT_EQ(image.size(), 4);
    }
    EXPECT_EQ(Geoimage::stride_of(Geoimage::COLOR, INT_MAX / 3 + 1), -1);
    EXPECT_EQ(Geoimage::stride_of(Geoimage::BITONAL, -1), -1);
    EXPECT_EQ(Geoimage::stride_of(Geoimage::COLOR, INT_MAX / 3), INT_MAX / 3 * 3);
    EXPECT_THROW(Geoimage(header(INT_MAX / 3 + 1, 1, 3, 0, &byte)), Geometricexception);
    EXPECT_THROW(Geoimage(header(-1, 4, 1, 1, &byte)), Geometricexception);
    Geoimage grey(2, 2, Geoimage::GREY);
    EXPECT_THROW(grey = header(INT_MAX / 4 + 1, 1, 4, 0, &byte), Geometricexception);
    EXPECT_THROW(grey.change_dimension_info(-1, 2), Geometricexception);
    EXPECT_EQ(grey.Width(), 2);
}

// 50000 * 50000 is above INT_MAX, so the pixel count needs a wider type than the byte size, which
// fits at 6252 bytes a row. The null buffer avoids allocating the 312 MB.
TEST(Geoimage, PixelCountOfALargeBitonalPageDoesNotWrap) {
    Geoimage page(50000, 50000, Geoimage::BITONAL, 300, 300, nullptr);
    EXPECT_EQ(page.PixelNum(), 2500000000LL);
    EXPECT_EQ(page.size(), 6252 * 50000);
}

// A copy keeps the dimensions and resolution of an image without a buffer but has size 0, while
// the source still reports the size its shape implies. Size and shape therefore need not agree in
// such a copy.
TEST(Geoimage, CopyOfAnImageThatWrapsNoPixelsHoldsNone) {
    Geoimage const wrapped(4, 5, Geoimage::GREY, 200, 100, nullptr);
    Geoimage const copy(wrapped);
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(copy.size(), 0);
    EXPECT_TRUE(copy.owns_buffer());
    EXPECT_EQ(copy.Width(), 5);
    EXPECT_EQ(copy.Height(), 4);
    EXPECT_EQ(copy.X_Resolution(), 200);
    Geoimage assigned;
    assigned = wrapped;
    EXPECT_EQ(assigned.size(), copy.size());
    // An image with a buffer of the copy's (zero) size does not keep it.
    unsigned char byte = 0;
    Geoimage holder(0, 0, Geoimage::GREY, 300, 300, &byte);
    // Both sizes are 0, so the rule that keeps a buffer of equal size would leave the holder
    // pointing at the caller's byte. The target has to drop it and come out empty.
    holder = copy;
    EXPECT_TRUE(holder.Empty());
    EXPECT_EQ(holder.Width(), 5);
}

TEST(Geoimage, BandDataOfImagesWithoutPixels) {
    std::vector<unsigned char> band(3, 7);
    // A width of 0 means there are no pixels to read, so the null buffer is accepted and the band
    // comes back empty despite the 2^30 rows.
    Geoimage const rows_without_columns(1 << 30, 0, Geoimage::BITONAL, 300, 300, nullptr);
    rows_without_columns.obtain_band_data(band, 1);
    EXPECT_TRUE(band.empty());
    Geoimage bits;
    GeoimageTypeTransformer::transform_geo_gray_2_binary(
        Geoimage(1 << 30, 0, Geoimage::GREY, 300, 300, nullptr), bits);
    EXPECT_EQ(bits.Height(), 1 << 30);
    EXPECT_EQ(bits.size(), 0);
    for (Geoimage::ImageType type : {Geoimage::BITONAL, Geoimage::GREY, Geoimage::COLOR}) {
        // Six pixels are claimed and no buffer is there, which must throw instead of reading
        // through null.
        Geoimage const hollow(2, 3, type, 300, 300, nullptr);
        EXPECT_THROW(hollow.obtain_band_data(band, 1), Geometricexception) << type;
    }
}

TEST(GeoBinaryImage, ImagesThatClaimPixelsTheyDoNotHoldAreRefused) {
    GeoBinaryImage const hollow(Geoimage(3, 9, Geoimage::BITONAL, 300, 300, nullptr));
    std::vector<int> xs, ys;
    EXPECT_THROW(hollow.is_image_bordring_contain_texts(), Geometricexception);
    EXPECT_THROW(hollow.obtain_object_coordinates(xs, ys), Geometricexception);
}

// Empty goes by the buffer, not the size: the image is empty and still reports 3 * 4 = 12 bytes.
// Operations that only write are quiet no-ops on it, but a comparison needs pixels on both sides
// and throws whichever side lacks them.
TEST(Geoimage, WholeImageOperationsWithoutABufferChangeNothing) {
    Geoimage hollow(3, 4, Geoimage::GREY, 300, 300, nullptr);
    hollow.reverse_pixels();
    hollow.set_all_pixels_to_white();
    EXPECT_TRUE(hollow.Empty());
    EXPECT_EQ(hollow.size(), 12);
    Geoimage const full(3, 4, Geoimage::GREY);
    EXPECT_THROW((void)(hollow == full), Geometricexception);
    EXPECT_THROW((void)(full == hollow), Geometricexception);
}

// The reshape for operations that write every byte keeps the rules of reset
// for the buffer, the ownership and the header, only not the zeroing.

namespace {

using geometric::Geoimage;

TEST(ResetForOverwrite, KeepsABufferOfTheSameSizeAndItsOwnership) {
    std::vector<unsigned char> rows(6 * 4, 7);
    Geoimage wrapped(4, 6, Geoimage::COLOR, 200, 200, rows.data());
    geometric::detail::reset_for_overwrite(wrapped, 3, 24, Geoimage::GREY);
    EXPECT_EQ(wrapped.obtain_buffer(), rows.data());
    EXPECT_FALSE(wrapped.owns_buffer());
    EXPECT_EQ(wrapped.obtain_type(), Geoimage::GREY);
    EXPECT_EQ(wrapped.Width(), 24);
    EXPECT_EQ(wrapped.Height(), 3);
    EXPECT_EQ(wrapped.byte_width(), 24);
    // The call takes no resolution, so the 200 given at construction is replaced by 300.
    EXPECT_EQ(wrapped.X_Resolution(), 300);
    EXPECT_EQ(rows, std::vector<unsigned char>(6 * 4, 7));
}

TEST(ResetForOverwrite, TakesAnOwnBufferOfAnotherSize) {
    std::vector<unsigned char> rows(8, 7);
    Geoimage wrapped(2, 4, Geoimage::GREY, 300, 300, rows.data());
    // 5 rows of 9 bytes make 45, not the 8 at hand, so the image moves to a buffer of its own.
    geometric::detail::reset_for_overwrite(wrapped, 5, 9, Geoimage::GREY);
    EXPECT_NE(wrapped.obtain_buffer(), rows.data());
    EXPECT_TRUE(wrapped.owns_buffer());
    EXPECT_EQ(wrapped.size(), 45);
    Geoimage empty;
    geometric::detail::reset_for_overwrite(empty, 0, 0, Geoimage::GREY);
    EXPECT_TRUE(empty.Empty());
}

}  // namespace

// The packing of byte pixels into bitonal rows against a bit-by-bit reading,
// at every width around the vector widths and on a page.

namespace {

using geometric::Geoimage;
using geometric::GeoimageTypeTransformer;

// Grey bytes of which about a third are 0, the rest anything.
Geoimage sparse_grey(int width, int height, unsigned seed) {
    // The generator is local and seeded by the caller, so equal arguments give equal images.
    // Shifting by 8 leaves at most 24 bits, which keeps the cast to int non-negative.
    std::mt19937 random(seed);
    return velmo_test::grey_image(width, height, [&](int, int) {
        unsigned const r = random();
        return r % 3 == 0 ? 0 : static_cast<int>(r >> 8) % 256;
    });
}

// The rows `bin` should hold: each pixel bit from its grey byte, the padding
// bits of each row as `before` had them.
std::vector<unsigned char> expected_rows(Geoimage const& grey, std::vector<unsigned char> before) {
    // Serves only to supply the stride, so the model follows the class's own row padding; its
    // pixels are not used.
    Geoimage reference(grey.Height(), grey.Width(), Geoimage::BITONAL);
    int const stride = reference.byte_width();
    for (int y = 0; y < grey.Height(); ++y)
        for (int x = 0; x < grey.Width(); ++x) {
            unsigned char& byte = before[static_cast<std::size_t>(y) * stride + x / 8];
            // The leftmost pixel is the highest bit: x = 10 is byte 1, bit 0x80 >> 2 = 0x20. The
            // loop stops at the width, so padding bits keep what the by-value copy of `before`
            // held.
            unsigned char const bit = static_cast<unsigned char>(0x80 >> (x % 8));
            byte = grey.get_nth_line(y)[x] != 0 ? (byte | bit) : (byte & ~bit);
        }
    return before;
}

// 1 to 70 gives every remainder of a byte and of a 32-pixel word and passes 64; the larger widths
// sit on either side of 128 and 256, and 1001 leaves one pixel after 125 full bytes.
std::vector<int> widths_around_vectors() {
    std::vector<int> widths;
    for (int w = 1; w <= 70; ++w)
        widths.push_back(w);
    for (int w : {127, 128, 129, 255, 257, 1001})
        widths.push_back(w);
    return widths;
}

TEST(GreyToBinaryPacking, AnOwnImageGetsEveryBitAndClearPadding) {
    unsigned seed = 1;
    for (int width : widths_around_vectors())
        for (int height : {1, 3}) {
            Geoimage const grey = sparse_grey(width, height, seed++);
            Geoimage bin;
            GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, bin);
            ASSERT_EQ(bin.obtain_type(), Geoimage::BITONAL);
            // Sized after the conversion, because the default-constructed target gets its shape
            // and buffer from that call.
            std::vector<unsigned char> const zero(static_cast<std::size_t>(bin.size()), 0);
            ASSERT_EQ(velmo_test::bytes_of(bin), expected_rows(grey, zero)) << width << " x " << height;
        }
}

// At width 35 the fifth byte of a row mixes 3 pixel bits with 5 padding bits, and 3 whole padding
// bytes follow. Writing that byte in one piece, or clearing the row first, would destroy the
// caller's bits, which the random fill makes visible.
TEST(GreyToBinaryPacking, ACallersRowsKeepTheirPaddingBits) {
    unsigned seed = 100;
    for (int width : widths_around_vectors()) {
        Geoimage const grey = sparse_grey(width, 2, seed++);
        // Worked out by hand because the rows must exist before the image that wraps them: 33
        // pixels give 64 / 32 * 4 = 8 bytes.
        int const stride = (width + 31) / 32 * 4;
        std::vector<unsigned char> rows = velmo_test::random_bytes(static_cast<std::size_t>(stride) * 2, seed++);
        std::vector<unsigned char> const before = rows;
        Geoimage bin(2, width, Geoimage::BITONAL, 300, 300, rows.data());
        GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, bin);
        ASSERT_EQ(rows, expected_rows(grey, before)) << width;
    }
}

TEST(GreyToBinaryPacking, APageOfOddSize) {
    Geoimage const photo = velmo_test::make_page_photo(333, 251).photo;
    // Dark pixels, below 128, become 1 and so turn into set bits. At 333 pixels a row has 41 full
    // bytes, 5 bits in the next and a stride of 44.
    Geoimage const grey = velmo_test::grey_image(333, 251, [&](int x, int y) {
        return photo.get_nth_line(y)[x] < 128 ? 1 : 0;
    });
    Geoimage bin;
    GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, bin);
    std::vector<unsigned char> const zero(static_cast<std::size_t>(bin.size()), 0);
    EXPECT_EQ(velmo_test::bytes_of(bin), expected_rows(grey, zero));
}

}  // namespace

/*
 * Checks the defaults of the comparator and the tolerance comparison of two images.
 * Approximate_image first needs equal headers and then compares the first channel of the pixels,
 * so the cases change one property at a time.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/image/ImageComparator.h>

#include <gtest/gtest.h>

#include <string>

using geometric::Approximate_image;
using geometric::Geoimage;
using geometric::ImageComparator;

TEST(ImageComparator, ConstructorsSetTheCriterionAndOne) {
    ImageComparator const plain;
    // Only the criterion can be chosen here; the parameter is 1 either way.
    EXPECT_EQ(plain.criterion, 0);
    EXPECT_EQ(plain.parameter, 1);
    ImageComparator const chosen(2);
    EXPECT_EQ(chosen.criterion, 2);
    EXPECT_EQ(chosen.parameter, 1);
}

TEST(ApproximateImage, AllowsTheToleranceOnTheFirstChannel) {
    Geoimage a(4, 5, Geoimage::GREY);
    Geoimage b(a);
    b.set_pixel(3, 2, 3);
    EXPECT_TRUE(Approximate_image(a, b, 3));
    EXPECT_FALSE(Approximate_image(a, b, 2));
    // The order is swapped because a difference taken without its sign handled could pass one way
    // round.
    EXPECT_FALSE(Approximate_image(b, a, 2));

    Geoimage c(2, 2, Geoimage::COLOR);
    Geoimage d(c);
    d.set_pixel(1, 1, 0x00FF00);  // only G differs
    // Tolerance 0 still accepts the pair, as G is not looked at; the next value puts 5 into R, one
    // more than the 4 allowed.
    EXPECT_TRUE(Approximate_image(c, d, 0));
    d.set_pixel(1, 1, 0x050000);
    EXPECT_FALSE(Approximate_image(c, d, 4));
}

TEST(ApproximateImage, DifferentHeadersAreNeverApproximate) {
    Geoimage const a(4, 5, Geoimage::GREY);
    Geoimage const wider(4, 6, Geoimage::GREY);
    Geoimage const bitonal(4, 5, Geoimage::BITONAL);
    Geoimage other_dpi(4, 5, Geoimage::GREY);
    other_dpi.reset(4, 5, Geoimage::GREY, 300, 200);
    // 255 would accept any pair of grey pixels, so a refusal can come only from the header.
    EXPECT_FALSE(Approximate_image(a, wider, 255));
    EXPECT_FALSE(Approximate_image(a, bitonal, 255));
    EXPECT_FALSE(Approximate_image(a, other_dpi, 255));
}

TEST(ApproximateImage, FourByteImagesWithPixelsCannotBeRead) {
    Geoimage const a(2, 2, Geoimage::BGRA);
    try {
        Approximate_image(a, a, 0);
        FAIL() << "no exception";
    } catch (geometric::Geometricexception const& e) {
        EXPECT_EQ(std::string(e.what()), "Unknown image data type");
    }
    // Without pixels nothing is read, and the unreadable type does not matter.
    Geoimage const empty(0, 0, Geoimage::BGRA);
    EXPECT_TRUE(Approximate_image(empty, empty, 0));
}

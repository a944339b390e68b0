/*
 * Checks that a grey image can be given a view of rows, even rows inside its own buffer, without
 * losing their contents or the block they lie in. The first test takes a table of operations
 * through three positions of the view and compares pixels, ownership and address afterwards. The
 * others chain views into one block, copy an image onto itself, run the type transforms with one
 * object as source and target, and use images that have a header but no buffer.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

using geometric::Geoimage;

// Leak detection stays on for these cases whatever the environment says:
// every operation must neither free the pixels it is handed nor leak the
// block it gives up.
extern "C" char const* __asan_default_options() { return "detect_leaks=1"; }

namespace {

// At one byte a pixel the image has 5 * 6 = 30 bytes, so a three-row view that starts at row 2
// ends exactly with the last row.
constexpr int kWidth = 6;
constexpr int kHeight = 5;

// An operation that gives `image` the contents of `view`, a grey page.
struct Operation {
    std::string name;
    std::function<void(Geoimage&, GeoImageHeader const&)> apply;
    bool shows_view;  // the image then points at the view's rows
};

// Where the view's rows lie.
enum class ViewAt { first_byte, inner_row, unrelated };

// The Geoimage(view) temporaries die at the end of their statement, so an image that still shows
// the view must not depend on them, and their destruction must leave the rows alone.
std::vector<Operation> operations() {
    return {
        {"header assignment", [](Geoimage& image, GeoImageHeader const& view) { image = view; }, true},
        {"copy assignment", [](Geoimage& image, GeoImageHeader const& view) { image = Geoimage(view); }, false},
        {"shallow_copy_from",
         [](Geoimage& image, GeoImageHeader const& view) { image.shallow_copy_from(Geoimage(view)); }, true},
        {"shallow_copy_to",
         [](Geoimage& image, GeoImageHeader const& view) { Geoimage(view).shallow_copy_to(image); }, true},
        {"create_image",
         [](Geoimage& image, GeoImageHeader const& view) {
             // create_image takes the height before the width, while the header lists the width
             // first.
             image.create_image(view.height, view.width, Geoimage::GREY, 300, 300, view.data);
         },
         false},
    };
}

}  // namespace

TEST(GeoimageView, ContentsThatLiveInTheImagesOwnBufferSurviveEveryOperation) {
    std::vector<unsigned char> elsewhere(kWidth * 3);
    std::iota(elsewhere.begin(), elsewhere.end(), 200);
    for (Operation const& op : operations()) {
        for (ViewAt at : {ViewAt::first_byte, ViewAt::inner_row, ViewAt::unrelated}) {
            SCOPED_TRACE(op.name + " / view " + std::to_string(static_cast<int>(at)));
            auto image = std::make_unique<Geoimage>(kHeight, kWidth, Geoimage::GREY);
            // The bytes run from 1 to 30, so row 2 starts at 1 + 2 * 6 = 13 and a result taken
            // from the wrong row cannot match.
            std::iota(image->begin(), image->end(), 1);
            // Three rows: a different size, so copy assignment must reallocate.
            unsigned char* rows = at == ViewAt::first_byte  ? image->begin()
                                  : at == ViewAt::inner_row ? image->get_nth_line(2)
                                                            : elsewhere.data();
            GeoImageHeader const view{kWidth, 3, 300, 300, 1, 0, rows};
            // Copied before the operation runs, because afterwards `rows` may point into a block
            // the image has given up.
            std::vector<unsigned char> const expected(rows, rows + kWidth * 3);

            op.apply(*image, view);

            EXPECT_EQ(image->Width(), kWidth);
            EXPECT_EQ(image->Height(), 3);
            EXPECT_EQ(image->size(), kWidth * 3);
            EXPECT_EQ(image->owns_buffer(), !op.shows_view);
            // An operation that copies must end at another address even for the view at the first
            // byte, where writing in place would otherwise go unnoticed.
            EXPECT_EQ(image->begin() == rows, op.shows_view);
            ASSERT_FALSE(image->Empty());
            EXPECT_EQ(std::vector<unsigned char>(image->begin(), image->end()), expected);
            // A fresh allocation after the view must not land in a block the
            // image still shows.
            std::vector<unsigned char> scribble(kWidth * kHeight, 0xEE);
            // The scribble has the 30 bytes of the original block, so it could be given that block
            // if the operation had freed it, and the view would then read 0xEE.
            EXPECT_EQ(std::vector<unsigned char>(image->begin(), image->end()), expected);
            image.reset();
        }
    }
    // Read after the images are gone: the foreign rows were neither overwritten nor released with
    // them.
    EXPECT_EQ(elsewhere[0], 200);
}

TEST(GeoimageView, AViewKeepsTheBlockUntilTheImageIsReshaped) {
    Geoimage image(kHeight, kWidth, Geoimage::GREY);
    std::iota(image.begin(), image.end(), 1);
    // The header is built from the image's own row 3, whose first byte is 1 + 3 * 6 = 19.
    image = GeoImageHeader{kWidth, 2, 300, 300, 1, 0, image.get_nth_line(3)};
    EXPECT_EQ(image.begin()[0], 1 + 3 * kWidth);
    // A second view into the same block keeps it as well.
    image = GeoImageHeader{kWidth, 1, 300, 300, 1, 0, image.get_nth_line(1)};
    // Row 1 of the two-row view is row 4 of the first block, so the offsets add up across the
    // views.
    EXPECT_EQ(image.begin()[0], 1 + 4 * kWidth);
    // 49 pixels do not fit the old 30 bytes; the image gets a zeroed buffer of its own and the
    // views end here.
    image.new_grey_img(7, 7);
    EXPECT_TRUE(image.owns_buffer());
    EXPECT_EQ(image.max(), 0);
}

TEST(GeoimageView, CopyAssignmentFromAnOverlappingViewOfTheSameSize) {
    Geoimage image(kHeight, kWidth, Geoimage::GREY);
    std::iota(image.begin(), image.end(), 1);
    std::vector<unsigned char> const all(image.begin(), image.end());
    // Source and target are the same 30 bytes, so equal sizes must not lead to a release or
    // clearing before the copy.
    image = Geoimage(GeoImageHeader{kWidth, kHeight, 300, 300, 1, 0, image.begin()});
    EXPECT_EQ(std::vector<unsigned char>(image.begin(), image.end()), all);
    EXPECT_TRUE(image.owns_buffer());
}

TEST(GeoimageView, TypeTransformsIntoTheImageTheyRead) {
    using geometric::GeoimageTypeTransformer;
    // Nine pixels need a second byte in each row, and pixel 8 is the first one in it.
    Geoimage bitonal(3, 9, Geoimage::BITONAL);
    bitonal.set_pixel(8, 2, 1);
    bitonal.set_pixel(0, 0, 1);
    Geoimage expected_grey;
    GeoimageTypeTransformer::transform_geo_binary_2_gray(bitonal, expected_grey);
    // The target is reshaped to another type while it is also the source, so the bits have to
    // outlive the reshape; the result into a separate image serves as reference.
    GeoimageTypeTransformer::transform_geo_binary_2_gray(bitonal, bitonal);
    EXPECT_EQ(bitonal, expected_grey);

    Geoimage expected_bits;
    GeoimageTypeTransformer::transform_geo_gray_2_binary(expected_grey, expected_bits);
    Geoimage grey = expected_grey;
    GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, grey);
    EXPECT_EQ(grey, expected_bits);
    EXPECT_EQ(grey.obtain_pixel(8, 2, 1), 1);
}

TEST(GeoimageView, GreyRowsAreReadOnlyFromImagesThatHoldThem) {
    Geoimage const bitonal(4, 40, Geoimage::BITONAL);
    Geoimage out;
    EXPECT_THROW(geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(bitonal, out),
                 geometric::Geometricexception);
    // A caller's bitonal image of the right size that holds no rows.
    Geoimage const grey(4, 40, Geoimage::GREY);
    Geoimage hollow(4, 40, Geoimage::BITONAL, 300, 300, nullptr);
    EXPECT_THROW(geometric::GeoimageTypeTransformer::transform_geo_gray_2_binary(grey, hollow),
                 geometric::Geometricexception);
}

TEST(GeoimageView, CopyAssignmentIntoAnImageWithoutItsBufferGivesItOne) {
    Geoimage source(2, 3, Geoimage::GREY);
    source.begin()[4] = 9;
    // Type and size already match the source, so a copy that compared only the sizes would write
    // through the null buffer.
    Geoimage hollow(2, 3, Geoimage::GREY, 300, 300, nullptr);
    hollow = source;
    ASSERT_FALSE(hollow.Empty());
    EXPECT_TRUE(hollow.owns_buffer());
    EXPECT_EQ(hollow.begin()[4], 9);
}

/*
 * Exercises the frame that Binarization puts around a concrete method: checking the images,
 * obtaining a grey page, preparing the output, calling the method and despeckling. A recording
 * subclass replaces the method, notes what it receives and leaves one black pixel behind, so a
 * test can tell from that pixel whether despeckling ran. Input pages are grey, colour or bitonal,
 * and the last case lets input and output be the same image.
 */
#include <velmo/imaging/binarization/Binarization.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestImages.h"

using geometric::Binarization;
using geometric::Geoimage;
using geometric::Geometricexception;

namespace {

// Records what the frame hands to the method, and sets one isolated black
// pixel in the middle of the output so that despeckling shows.
class RecordingBinarization : public Binarization {
public:
    using Binarization::Binarization;

    int calls = 0;
    Geoimage* seen_grey = nullptr;
    bool output_was_white = false;
    // Returned by the method as its own verdict; a test sets it to false to play a failing method.
    bool result = true;

protected:
    bool run_binarization_imp(Geoimage* grey) override {
        ++calls;
        seen_grey = grey;
        // This has to be read before the pixel below is set, or the output could never count as
        // white.
        output_was_white =
            std::all_of(output_image->begin(), output_image->end(), [](unsigned char b) { return b == 0; });
        output_image->fast_set_pixel_binary_image(output_image->get_nth_line(6), 12, 1);
        return result;
    }
};

Geoimage grey_page(int height, int width) {
    Geoimage page;
    // The two resolutions differ so that swapping them on the way to the output would show.
    page.reset(height, width, Geoimage::GREY, 200, 150);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            page.get_nth_line(y)[x] = static_cast<unsigned char>(10 * x + y);
    return page;
}

// An empty string means that nothing was thrown, which lets a test compare messages directly.
std::string failure_of(Binarization& binarization) {
    try {
        binarization.run_binarization();
    } catch (Geometricexception const& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Binarization, RefusesMissingImages) {
    Geoimage page = grey_page(4, 4);
    try {
        RecordingBinarization b(&page, nullptr);
        FAIL() << "a null output was accepted";
    } catch (Geometricexception const& e) {
        EXPECT_STREQ("the output image is empty", e.what());
    }

    // The default constructor accepts missing images; the check then waits for run_binarization,
    // which looks at the output before the input.
    RecordingBinarization unset;
    EXPECT_EQ(nullptr, unset.input_image);
    EXPECT_TRUE(unset.despeckle_flag);
    EXPECT_EQ("the output image is empty", failure_of(unset));

    Geoimage out;
    unset.output_image = &out;
    EXPECT_EQ("the input image is empty", failure_of(unset));

    Geoimage const untyped;
    // This one has a type and a size but a null buffer, so checking the dimensions alone would let
    // it through.
    Geoimage const without_pixels(4, 4, Geoimage::GREY, 300, 300, nullptr);
    for (Geoimage const* input : {&untyped, &without_pixels}) {
        unset.input_image = input;
        EXPECT_FALSE(failure_of(unset).empty());
    }
    EXPECT_EQ(0, unset.calls);
}

TEST(Binarization, BitonalInputIsCopiedWithoutRunningTheMethod) {
    Geoimage page = velmo_test::picture({
        "..........",
        "....#.....",
        "..........",
    });
    Geoimage out;
    RecordingBinarization b(&page, &out);
    EXPECT_TRUE(b.run_binarization());
    EXPECT_EQ(0, b.calls);
    // The isolated pixel survives: no despeckling either.
    EXPECT_EQ(page, out);
    // Equal contents at different addresses: the pixels were copied, not shared.
    EXPECT_NE(page.begin(), out.begin());
}

TEST(Binarization, GreyInputIsUsedAsItIs) {
    Geoimage page = grey_page(12, 24);
    Geoimage out;
    RecordingBinarization b(&page, &out);
    b.despeckle_flag = false;
    EXPECT_TRUE(b.run_binarization());
    EXPECT_EQ(1, b.calls);
    // A grey page is passed on by address, and grey_image stays unset because no conversion was
    // needed.
    EXPECT_EQ(&page, b.seen_grey);
    EXPECT_FALSE(b.grey_image);
    Geoimage* grey = nullptr;
    b.obtain_grayscale_img(&grey);
    EXPECT_EQ(&page, grey);
}

TEST(Binarization, ColourInputsAreConvertedToGrey) {
    for (Geoimage::ImageType type : {Geoimage::COLOR, Geoimage::BGRA}) {
        Geoimage page(12, 24, type);
        // Red is the first byte of a colour pixel and the third of a four-byte one.
        int const red = type == Geoimage::COLOR ? 3 * 5 : 4 * 5 + 2;
        page.get_nth_line(3)[red] = 200;
        Geoimage out;
        RecordingBinarization b(&page, &out);
        EXPECT_TRUE(b.run_binarization()) << type;
        ASSERT_TRUE(b.grey_image);
        EXPECT_EQ(b.grey_image.get(), b.seen_grey);
        EXPECT_EQ(Geoimage::GREY, b.grey_image->obtain_type());
        // Red carries a weight of 299/1000 and integer division truncates: 59800 / 1000 = 59.
        EXPECT_EQ(200 * 299 / 1000, b.grey_image->get_nth_line(3)[5]);
        Geoimage* grey = nullptr;
        b.obtain_grayscale_img(&grey);
        EXPECT_EQ(b.grey_image.get(), grey);
    }
}

TEST(Binarization, OutputIsPreparedAsWhiteBitonalPageOfTheInputsSizeAndResolution) {
    Geoimage page = grey_page(12, 24);

    Geoimage kept(12, 24, Geoimage::BITONAL);
    // Filled with black beforehand, so any byte the preparation failed to clear would be seen by
    // the method.
    std::fill(kept.begin(), kept.end(), 0xff);
    unsigned char* const buffer = kept.begin();
    Geoimage empty;
    Geoimage grey_of_same_size(12, 24, Geoimage::GREY);
    for (Geoimage* out : {&kept, &empty, &grey_of_same_size}) {
        RecordingBinarization b(&page, out);
        b.despeckle_flag = false;
        EXPECT_TRUE(b.run_binarization());
        EXPECT_TRUE(b.output_was_white);
        EXPECT_EQ(Geoimage::BITONAL, out->obtain_type());
        EXPECT_EQ(12, out->Height());
        EXPECT_EQ(24, out->Width());
        // 24 pixels need 3 bytes, and the row is padded to 4.
        EXPECT_EQ(4, out->byte_width());
        EXPECT_EQ(200, out->X_Resolution());
        EXPECT_EQ(150, out->Y_Resolution());
    }
    // An output that already has the right type and size keeps its buffer, so pointers a caller
    // holds into it stay valid.
    EXPECT_EQ(buffer, kept.begin());
}

TEST(Binarization, DespecklingFollowsTheMethodWhenSet) {
    Geoimage page = grey_page(12, 24);
    for (bool despeckle : {true, false}) {
        Geoimage out;
        RecordingBinarization b(&page, &out);
        b.despeckle_flag = despeckle;
        EXPECT_TRUE(b.run_binarization());
        EXPECT_EQ(despeckle ? 0 : 1, out.fast_get_pixel_binary_image(12, 6)) << despeckle;
    }
}

TEST(Binarization, FailureOfTheMethodIsReportedAndSkipsDespeckling) {
    Geoimage page = grey_page(12, 24);
    Geoimage out;
    RecordingBinarization b(&page, &out);
    b.result = false;
    EXPECT_FALSE(b.run_binarization());
    // despeckle_flag is still at its default of true, so the surviving pixel shows that the
    // failure ended the run first.
    EXPECT_EQ(1, out.fast_get_pixel_binary_image(12, 6));
}

TEST(Binarization, OutputMayBeTheInputItself) {
    Geoimage page = grey_page(12, 24);
    Geoimage const original = page;
    RecordingBinarization b(&page, &page);
    EXPECT_TRUE(b.run_binarization());
    // Preparing the output wipes the page, so the grey levels must be saved first. Here even a
    // grey input therefore gets its own grey_image.
    ASSERT_TRUE(b.grey_image);
    EXPECT_EQ(original, *b.grey_image);
    EXPECT_EQ(Geoimage::BITONAL, page.obtain_type());

    Geoimage bitonal = velmo_test::picture({"#..#", ".##."});
    Geoimage const copy = bitonal;
    RecordingBinarization same(&bitonal, &bitonal);
    EXPECT_TRUE(same.run_binarization());
    EXPECT_EQ(copy, bitonal);
}

// The aliasing rule: which outputs share an input's pixels, and that an
// operation run through produce_apart reads its input as it was.
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include "imaging/detail/Aliasing.h"
#include "support/ImageAssertions.h"
#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::detail::produce_apart;
using geometric::detail::same_pixels;
using geometric::detail::shares_pixels;

Geoimage view_of_rows(Geoimage const& image, int first, int count) {
    return Geoimage(count, image.Width(), image.obtain_type(), 300, 300, image.get_nth_line(first));
}

TEST(Aliasing, OverlapIsSeenForTheImageItselfCopiesOfItsPixelsAndViewsOfSomeRows) {
    Geoimage const page = velmo_test::random_grey(8, 6, 1u);
    Geoimage shallow;
    shallow.shallow_copy_from(page);
    Geoimage const deep(page);
    Geoimage const inner = view_of_rows(page, 2, 3);
    Geoimage const last = view_of_rows(page, 5, 1);
    Geoimage const none;
    // The same bytes seen as 6 x 8 rows: not the page's own pixels.
    Geoimage const reshaped(8, 6, Geoimage::GREY, 300, 300, page.obtain_buffer());
    struct Case {
        char const* name;
        Geoimage const& other;
        bool shares;
        bool same;
    } const cases[] = {
        {"itself", page, true, true},     {"shallow copy", shallow, true, true}, {"deep copy", deep, false, false},
        {"inner rows", inner, true, false}, {"last row", last, true, false},     {"no pixels", none, false, false},
        {"other rows", reshaped, true, false},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(shares_pixels(page, c.other), c.shares) << c.name;
        EXPECT_EQ(shares_pixels(c.other, page), c.shares) << c.name;
        EXPECT_EQ(same_pixels(page, c.other), c.same) << c.name;
    }
    // Neighbouring rows share no byte.
    EXPECT_FALSE(shares_pixels(view_of_rows(page, 0, 2), view_of_rows(page, 2, 2)));
}

// Reshapes out before it reads in, as most operations do.
void inverted(Geoimage const& in, Geoimage& out) {
    out.new_grey_img(in.Height(), in.Width());
    for (int y = 0; y < in.Height(); ++y)
        for (int x = 0; x < in.Width(); ++x)
            out.get_nth_line(y)[x] = static_cast<unsigned char>(255 - in.get_nth_line(y)[x]);
}

TEST(Aliasing, ProduceApartReadsTheInputAsItWasWhateverTheOutputShares) {
    Geoimage const page = velmo_test::random_grey(8, 6, 2u);
    Geoimage expected;
    inverted(page, expected);

    Geoimage same(page);
    produce_apart(same, same, inverted);
    EXPECT_SAME_IMAGE(expected, same);

    Geoimage owner(page);
    Geoimage shallow;
    shallow.shallow_copy_from(owner);
    produce_apart(owner, shallow, inverted);
    EXPECT_SAME_IMAGE(expected, shallow);
    EXPECT_EQ(shallow.obtain_buffer(), owner.obtain_buffer());

    // The output owns the rows the input shows; reshaping it releases them.
    Geoimage whole(page);
    Geoimage const inner = view_of_rows(whole, 2, 3);
    Geoimage const inner_copy(inner);
    Geoimage expected_inner;
    inverted(inner_copy, expected_inner);
    produce_apart(inner, whole, inverted);
    EXPECT_SAME_IMAGE(expected_inner, whole);
}

}  // namespace

// The shared argument checks: which images they refuse, and with which words.
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "imaging/detail/Checks.h"
#include "support/Refusal.h"

namespace {

using geometric::Geoimage;
using geometric::detail::Fact;
using velmo_test::refusal;

// EXPECT_STREQ compares the characters; a plain comparison of the two C strings would compare
// addresses. A change of wording has to be made here too.
TEST(Checks, ThePartsWordsStandAsWritten) {
    EXPECT_STREQ(geometric::detail::text_of(Fact::unknown_type), "Unknown image data type");
    EXPECT_STREQ(geometric::detail::text_of(Fact::no_output), "the output image is empty");
}

// Each check runs on its own, and its message is compared with the expected words. An empty string
// stands for a check that lets the image pass.
TEST(Checks, ImagesAreRefusedForTheFactTheyBreak) {
    using namespace geometric::detail;
    Geoimage const none;
    // Has rows and a width but a null buffer, so require_pixels refuses it. The default image has
    // no rows to back with pixels: require_pixels accepts it, and only require_some_pixels
    // refuses.
    Geoimage const rows_without_pixels(3, 5, Geoimage::GREY, 300, 300, nullptr);
    Geoimage const grey(3, 5, Geoimage::GREY);
    Geoimage const bitonal(3, 40, Geoimage::BITONAL);  // 8 bytes a row: fewer than 40 x 3
    std::string const no_pixels = text_of(Fact::no_pixels);
    // The lambdas hold references to the images above, so the table must not outlive them.
    struct Case {
        char const* name;
        std::function<void()> check;
        std::string expected;
    } const cases[] = {
        {"nothing to hold", [&] { require_pixels(none); }, ""},
        {"rows without a buffer", [&] { require_pixels(rows_without_pixels); }, no_pixels},
        {"no byte at all", [&] { require_some_pixels(none); }, no_pixels},
        {"a grey page", [&] { require_grey(grey); }, ""},
        {"grey without pixels", [&] { require_grey(rows_without_pixels); }, no_pixels},
        {"grey for bitonal", [&] { require_bitonal(grey); }, text_of(Fact::needs_bitonal)},
        {"bitonal for grey", [&] { require_grey(bitonal); }, text_of(Fact::needs_grey)},
        {"byte rows of a grey page", [&] { require_byte_rows(grey); }, ""},
        {"byte rows of a bitonal page", [&] { require_byte_rows(bitonal); }, text_of(Fact::short_rows)},
        {"layouts", [&] { require_same_layout(grey, bitonal); }, text_of(Fact::layouts_differ)},
        {"a fact of its own", [&] { require(false, "the window must be odd"); }, "the window must be odd"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(refusal(c.check), c.expected) << c.name;
}

}  // namespace

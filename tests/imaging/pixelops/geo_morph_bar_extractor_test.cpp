/*
 * Draws pages with long one-pixel rules among short strokes and checks which pixels the bar
 * extractor reports as bars and which it leaves. The fixture keeps a second image with the glyphs
 * alone, which is what a page cleaned of its bars must equal. A separate test repeats the four
 * extractions with an output that aliases the input, and compares them with the result written to
 * an independent image.
 */
#include <velmo/imaging/pixelops/GeoMorphBarExtractor.h>

#include <gtest/gtest.h>

#include "support/ImageAssertions.h"
#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::GeoMorphBarExtractor;
using velmo_test::drawing;

class GeoMorphBarExtractorTest : public testing::Test {
protected:
    // A 300-pixel rule on row 20, a 150-pixel rule in column 300 and a block
    // of text-like glyphs.
    GeoMorphBarExtractorTest() : page(200, 320, Geoimage::BITONAL), text(200, 320, Geoimage::BITONAL) {
        for (int x = 5; x < 305; ++x)
            page.set_pixel(x, 20, 1);
        for (int y = 40; y < 190; ++y)
            page.set_pixel(300, y, 1);
        // Glyphs go to both images, so text is exactly page without its rules. A glyph is 6 wide
        // and 8 high, with 3 white columns and 4 white rows before the next, so no black run in
        // the text is longer than 8 pixels. The block covers columns 20 to 196 and rows 60 to 103,
        // clear of both rules.
        for (int line = 0; line < 4; ++line)
            for (int glyph = 0; glyph < 20; ++glyph)
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 6; ++x)
                        if (x == 0 || y == 7 || (glyph + x + y) % 3 == 0) {
                            text.set_pixel(20 + 9 * glyph + x, 60 + 12 * line + y, 1);
                            page.set_pixel(20 + 9 * glyph + x, 60 + 12 * line + y, 1);
                        }
    }

    // Both ends are inclusive, unlike the loops of the constructor: rule(5, 304, 19, 21) is 300
    // columns by 3 rows.
    static Geoimage rule(int x0, int x1, int y0, int y1) {
        Geoimage image(200, 320, Geoimage::BITONAL);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                image.set_pixel(x, y, 1);
        return image;
    }

    Geoimage page;
    Geoimage text;
};

TEST_F(GeoMorphBarExtractorTest, HorizontalBarIsTheRuleThickened) {
    Geoimage bar;
    GeoMorphBarExtractor().obtain_horizontal_bar(page, bar);
    // The rule on row 20 gains one row on either side, 19 to 21, while its ends stay at columns 5
    // and 304.
    EXPECT_EQ(drawing(bar), drawing(rule(5, 304, 19, 21)));
}

TEST_F(GeoMorphBarExtractorTest, VerticalBarIsTheRuleThickened) {
    Geoimage bar;
    GeoMorphBarExtractor().obtain_vertical_bar(page, bar);
    EXPECT_EQ(drawing(bar), drawing(rule(299, 301, 40, 189)));
}

TEST_F(GeoMorphBarExtractorTest, WithoutBarsOnlyTheTextRemains) {
    Geoimage bars;
    GeoMorphBarExtractor().obtain_bars(page, bars);
    // The expected bars are the union of both thickened rules. They do not touch, as one ends at
    // row 21 and the other starts at row 40.
    Geoimage expected = rule(5, 304, 19, 21);
    Geoimage vertical = rule(299, 301, 40, 189);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (vertical.fast_get_pixel_binary_image(x, y))
                expected.set_pixel(x, y, 1);
    EXPECT_EQ(drawing(bars), drawing(expected));

    Geoimage cleaned;
    GeoMorphBarExtractor().obtain_image_without_bars(page, cleaned);
    EXPECT_EQ(drawing(cleaned), drawing(text));
}

// An output that shares the page's pixels gets what a separate output gets:
// the page is read as it was before it is overwritten.
TEST(GeoMorphBarExtractor, OutputSharingThePagesPixelsFindsTheBars) {
    Geoimage page(160, 320, Geoimage::BITONAL);
    for (int x = 20; x < 300; ++x)
        page.set_pixel(x, 30, 1);
    // Diagonal strokes of four pixels, spaced so that no two of their pixels adjoin along a row or
    // a column.
    for (int y = 60; y < 140; y += 10)
        for (int x = 20; x < 200; x += 7)
            for (int k = 0; k < 4; ++k)
                page.set_pixel(x + k, y + k, 1);
    using Extract = void (GeoMorphBarExtractor::*)(Geoimage const&, Geoimage&) const;
    // The four extractions share one signature, so a member pointer lets the same loop run them
    // all.
    struct Case {
        char const* name;
        Extract extract;
    } const cases[] = {
        {"horizontal", &GeoMorphBarExtractor::obtain_horizontal_bar},
        {"vertical", &GeoMorphBarExtractor::obtain_vertical_bar},
        {"bars", &GeoMorphBarExtractor::obtain_bars},
        {"without bars", &GeoMorphBarExtractor::obtain_image_without_bars},
    };
    GeoMorphBarExtractor const extractor;
    for (Case const& c : cases) {
        Geoimage expected;
        (extractor.*c.extract)(page, expected);

        // A new owner is needed for each case, because writing to shared overwrites the owner's
        // pixels too.
        Geoimage owner(page);
        Geoimage shared;
        shared.shallow_copy_from(owner);
        (extractor.*c.extract)(owner, shared);
        EXPECT_SAME_IMAGE(expected, shared) << c.name;

        // Here input and output are the same object, not just two objects over the same pixels.
        Geoimage same(page);
        (extractor.*c.extract)(same, same);
        EXPECT_SAME_IMAGE(expected, same) << c.name;
    }
    // The loop only shows that aliased and separate outputs agree. This compares one of them with
    // the known answer: row 30 thickened to rows 29 to 31, columns 20 to 299.
    Geoimage owner(page);
    Geoimage shared;
    shared.shallow_copy_from(owner);
    extractor.obtain_horizontal_bar(owner, shared);
    Geoimage rule(160, 320, Geoimage::BITONAL);
    for (int y = 29; y <= 31; ++y)
        for (int x = 20; x < 300; ++x)
            rule.set_pixel(x, y, 1);
    EXPECT_SAME_IMAGE(rule, shared);
}

}  // namespace

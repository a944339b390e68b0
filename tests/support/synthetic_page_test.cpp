// The page maker is what the geometry tests measure against: its corners and
// homography must agree with the pixels it draws.
#include "support/SyntheticPage.h"

#include <gtest/gtest.h>

using velmo_test::make_synthetic_page;
using velmo_test::PixelFormat;
using velmo_test::Point;
using velmo_test::SyntheticPagePara;

// The far corners are at size minus 1, as page points are pixel positions: the default 440 x 600
// page ends at (439, 599). The rectangle's points follow the order of page.corners, top-left first
// and then clockwise, so index i means the same corner in both.
TEST(SyntheticPage, HomographyMapsThePageRectangleOntoTheCorners) {
    SyntheticPagePara para;
    velmo_test::SyntheticPage const page = make_synthetic_page(para);
    Point const rect[4] = {Point(0, 0), Point(para.page_width - 1, 0), Point(para.page_width - 1, para.page_height - 1),
                           Point(0, para.page_height - 1)};
    for (int i = 0; i < 4; ++i) {
        Point const p = page.page_to_photo.apply(rect[i]);
        EXPECT_NEAR(p.x, page.corners[i].x, 1e-6);
        EXPECT_NEAR(p.y, page.corners[i].y, 1e-6);
        // Going back through the inverse must return the starting point, which also catches an
        // inverse that disagrees with apply.
        Point const back = page.page_to_photo.inverse().apply(p);
        EXPECT_NEAR(back.x, rect[i].x, 1e-6);
        EXPECT_NEAR(back.y, rect[i].y, 1e-6);
    }
}

// The limits leave room around the default greys: 190 lies below the paper's 215, and 100 above
// the background's 70 even with 10 of texture and 6 of noise added.
TEST(SyntheticPage, PaperIsLightAndTheBackgroundDark) {
    SyntheticPagePara para;
    velmo_test::SyntheticPage const page = make_synthetic_page(para);
    // Just inside the page near its top-left corner lies bare paper; outside, background.
    Point const inside = page.page_to_photo.apply(Point(5, 5));
    // Ten pixels up and left of the corner is still in the photo because the default corners keep
    // the page well inside it.
    Point const outside(page.corners[0].x - 10, page.corners[0].y - 10);
    EXPECT_GT(page.photo.obtain_pixel(static_cast<int>(inside.x), static_cast<int>(inside.y), 1), 190);
    EXPECT_LT(page.photo.obtain_pixel(static_cast<int>(outside.x), static_cast<int>(outside.y), 1), 100);
    EXPECT_EQ(page.flat.Width(), para.page_width);
    EXPECT_EQ(page.photo.Height(), para.photo_height);
}

// One para serves both pages and only its format changes between the calls. The default background
// is far below 128, the level under which convert_grey makes a pixel black.
TEST(SyntheticPage, FormatsShareTheLayout) {
    SyntheticPagePara para;
    para.photo_width = 120;
    para.photo_height = 160;
    para.page_width = 90;
    para.page_height = 120;
    para.format = PixelFormat::bitonal;
    velmo_test::SyntheticPage const bitonal = make_synthetic_page(para);
    para.format = PixelFormat::bgra;
    velmo_test::SyntheticPage const bgra = make_synthetic_page(para);
    EXPECT_EQ(bitonal.photo.obtain_type(), geometric::Geoimage::BITONAL);
    EXPECT_EQ(bgra.photo.obtain_type(), geometric::Geoimage::BGRA);
    // Byte 3 of the row is the fourth channel of the first pixel, which must be fully opaque.
    EXPECT_EQ(bgra.photo.get_nth_line(0)[3], 255);
    // Dark background is black in the bitonal photo.
    EXPECT_EQ(bitonal.photo.fast_get_pixel_binary_image(0, 0), 1);
}

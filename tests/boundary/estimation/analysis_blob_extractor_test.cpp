/*
 * Draws filled shapes into blank bitonal and grey images and checks which connected components the
 * extractor keeps. A component passes when its width, its height or the area of its box reaches a
 * share of the image. The extractor appends one contour and one box per kept component to the
 * caller's two lists, so entry i of one belongs to entry i of the other.
 */
#include <velmo/boundary/estimation/AnalysisBlobExtractor.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <vector>

using geometric::Geobox;
using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric_test::AnalysisBlobExtractor;

namespace {

using Contours = std::vector<std::vector<Geocoordinate<int>>>;

// Any non-zero value counts as foreground: 1 goes through the packed setter for bitonal images,
// and a grey 7 shows that full white is not needed. Nothing is clipped, so the rectangle must lie
// inside the image.
void fill(Geoimage& image, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            if (image.obtain_type() == Geoimage::BITONAL)
                image.fast_set_pixel_binary_image(image.get_nth_line(y), x, 1);
            else
                image.get_nth_line(y)[x] = 7;
        }
}

bool on_box_border(Geocoordinate<int> const& p, Geobox<int> const& box) {
    // Both ends are inclusive, so max_x and max_y are the last pixels of the component.
    bool const inside = p.x >= box.min_x && p.x <= box.max_x && p.y >= box.min_y && p.y <= box.max_y;
    bool const edge = p.x == box.min_x || p.x == box.max_x || p.y == box.min_y || p.y == box.max_y;
    return inside && edge;
}

}  // namespace

// In a 1000 x 800 image: 60 x 30 is large by width (60 >= 50), 45 x 35 is
// small in every respect, 10 x 45 is large by height (45 >= 40); a box of a
// tenth of the image is large by area.
TEST(AnalysisBlobExtractor, KeepsComponentsLargeInAnyRespect) {
    for (Geoimage::ImageType type : {Geoimage::BITONAL, Geoimage::GREY}) {
        // The constructor takes the height first: 800 rows of 1000 columns.
        Geoimage image(800, 1000, type);
        fill(image, 100, 100, 60, 30);
        fill(image, 300, 100, 45, 35);
        fill(image, 500, 100, 10, 45);
        // Just short of both limits: 49 < 50 and 39 < 40, with a box area of 1911 against 80000.
        fill(image, 100, 300, 49, 39);
        // An L whose box (290 x 280, a tenth of the image) is large, its arms not.
        fill(image, 600, 300, 290, 3);
        // The arms share the corner at (600, 300) and so form one component. Its box area is 290 x
        // 280 = 81200, above 80000, though far fewer pixels are set.
        fill(image, 600, 300, 3, 280);
        // One entry waits in each list, so the first result lands at index 1.
        Contours contours(1);
        std::vector<Geobox<int>> boxes(1);
        EXPECT_EQ(0, AnalysisBlobExtractor().extract_analysis_blobs(image, contours, boxes));
        // Appended after what was there, in component order.
        ASSERT_EQ(4u, boxes.size());
        ASSERT_EQ(4u, contours.size());
        EXPECT_EQ(60, boxes[1].width());
        EXPECT_EQ(10, boxes[2].width());
        EXPECT_EQ(45, boxes[2].height());
        EXPECT_EQ(290, boxes[3].width());
        EXPECT_EQ(280, boxes[3].height());
        // The L at index 3 is left out, because the inner sides of its arms do not lie on its box
        // border.
        for (std::size_t i = 1; i < 3; ++i) {
            // A w x h outline has 2 (w + h) - 4 pixels, as the corners are shared: 176 for 60 x
            // 30.
            EXPECT_GE(contours[i].size(), static_cast<std::size_t>(2 * (boxes[i].width() + boxes[i].height()) - 4));
            for (Geocoordinate<int> const& p : contours[i])
                EXPECT_TRUE(on_box_border(p, boxes[i])) << p.x << ", " << p.y;
        }
    }
}

TEST(AnalysisBlobExtractor, EmptyImageGivesNothing) {
    Geoimage const image(800, 1000, Geoimage::BITONAL);
    Contours contours;
    std::vector<Geobox<int>> boxes;
    EXPECT_EQ(0, AnalysisBlobExtractor().extract_analysis_blobs(image, contours, boxes));
    EXPECT_TRUE(contours.empty());
    EXPECT_TRUE(boxes.empty());

    AnalysisBlobExtractor const custom(0.5f, 0.5f, 0.5f, 1);
    EXPECT_FLOAT_EQ(0.5f, custom.area_share);
    EXPECT_EQ(1, custom.reserved);
    AnalysisBlobExtractor const defaults;
    EXPECT_FLOAT_EQ(0.1f, defaults.area_share);
    EXPECT_FLOAT_EQ(0.05f, defaults.width_share);
    EXPECT_FLOAT_EQ(0.05f, defaults.height_share);
    EXPECT_EQ(5, defaults.reserved);
}

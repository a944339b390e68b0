/*
 * Tests the generator on synthetic photos of a page on a desk, where the true corners are known.
 * It takes a grey page and an objects image at construction, and either generate method then fills
 * that image with a bitonal result. The tests extract blobs from it, take the one with the largest
 * box and compare that box with the one around the true corners. The threshold and noise
 * arithmetic is checked separately with plain numbers, and pages of other types must be refused.
 */
#include <velmo/boundary/estimation/AdaptiveContourGenerator.h>
#include <velmo/boundary/estimation/AnalysisBlobExtractor.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "support/SyntheticPage.h"

using geometric::Geobox;
using geometric::Geoimage;
using geometric_test::AdaptiveContourGenerator;

namespace {

// Reaches the threshold arithmetic.
class ThresholdProbe : public AdaptiveContourGenerator {
public:
    using AdaptiveContourGenerator::canny_thresholds;
    using AdaptiveContourGenerator::estimate_noise;
};

// A page photo: the moderate view, or the page turned by 30 degrees.
velmo_test::SyntheticPage page_photo(bool turned) {
    velmo_test::SyntheticPagePara para;
    para.photo_width = 1000;
    para.photo_height = 1333;
    para.page_width = 560;
    para.page_height = 760;
    if (turned) {
        double const c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
        // Page centre and half of the 560 by 760 page size. After the turn the corners span about
        // 67.5 to 932.5 in x and 196.9 to 1135.1 in y, so the page still fits the 1000 by 1333
        // photo.
        double const cx = 500, cy = 666, hw = 280, hh = 380;
        std::array<velmo_test::Point, 4> corners;
        // Top left, top right, bottom right, bottom left, with y growing downwards; the rotation
        // keeps this order.
        double const signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int i = 0; i < 4; ++i) {
            double const dx = signs[i][0] * hw, dy = signs[i][1] * hh;
            corners[i] = velmo_test::Point(cx + c * dx - s * dy, cy + s * dx + c * dy);
        }
        para.corners = corners;
    }
    return velmo_test::make_synthetic_page(para);
}

// The box of the analysis blob with the largest box.
Geobox<int> largest_blob(Geoimage const& objects) {
    std::vector<std::vector<geometric::Geocoordinate<int>>> contours;
    std::vector<Geobox<int>> boxes;
    geometric_test::AnalysisBlobExtractor().extract_analysis_blobs(objects, contours, boxes);
    // Stays at its default value if no blob is found. Size means box area, not pixel count, and on
    // a tie the earlier blob is kept.
    Geobox<int> best;
    for (Geobox<int> const& box : boxes)
        if (box.area() > best.area())
            best = box;
    return best;
}

Geobox<int> corner_box(velmo_test::SyntheticPage const& page) {
    Geobox<int> box;
    // The same box is passed through all the corners, so the result is the truth only as long as
    // reset widens the box and does not start it afresh.
    for (velmo_test::Point const& p : page.corners)
        box.reset(geometric::Geocoordinate<int>(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))));
    return box;
}

// Each edge is compared on its own, with a difference equal to the tolerance still accepted.
void expect_near(Geobox<int> const& truth, Geobox<int> const& found, int tolerance) {
    EXPECT_NEAR(truth.min_x, found.min_x, tolerance);
    EXPECT_NEAR(truth.max_x, found.max_x, tolerance);
    EXPECT_NEAR(truth.min_y, found.min_y, tolerance);
    EXPECT_NEAR(truth.max_y, found.max_y, tolerance);
}

}  // namespace

TEST(AdaptiveContourGenerator, Thresholds) {
    struct Case {
        float mean, noise;
        int low, high;
    };
    // A quiet bright page halves the scale; a dark one falls below 1.
    Case const cases[] = {{200.0f, 1.5f, 3, 6}, {50.0f, 1.0f, 1, 2}, {100.0f, 2.0f, 4, 8}, {140.0f, 2.0f, 2, 5}};
    for (Case const& c : cases) {
        int low = 0;
        int high = 0;
        // The last case shows that high is not twice the integer low: that would give 4, not 5.
        ThresholdProbe::canny_thresholds(c.mean, c.noise, 1.0f, low, high);
        EXPECT_EQ(c.low, low) << c.mean;
        EXPECT_EQ(c.high, high) << c.mean;
    }
    // A first value of 1.5 or 2 is returned as it is. With 6 the second value decides, held
    // between 1 and 2: 0.4 rises to 1, 3.5 drops to 2 and 1.7 passes unchanged.
    EXPECT_FLOAT_EQ(1.5f, ThresholdProbe::estimate_noise(1.5f, 0.3f));
    EXPECT_FLOAT_EQ(2.0f, ThresholdProbe::estimate_noise(2.0f, 0.3f));
    EXPECT_FLOAT_EQ(1.0f, ThresholdProbe::estimate_noise(6.0f, 0.4f));
    EXPECT_FLOAT_EQ(2.0f, ThresholdProbe::estimate_noise(6.0f, 3.5f));
    EXPECT_FLOAT_EQ(1.7f, ThresholdProbe::estimate_noise(6.0f, 1.7f));
}

// Both objects images outline the page on the desk: their largest blob is
// the page, its box within 4 pixels of the corners' (two dilations and the
// smoothing widen it).
TEST(AdaptiveContourGenerator, ObjectsOutlineThePage) {
    for (bool turned : {false, true}) {
        velmo_test::SyntheticPage const page = page_photo(turned);
        Geobox<int> const truth = corner_box(page);
        for (bool edges : {false, true}) {
            Geoimage objects;
            // A new generator for each pass matters, because the binary branch expects a mean that
            // no edge run has set.
            AdaptiveContourGenerator generator(page.photo, objects);
            EXPECT_EQ(2, generator.dilations);
            if (edges) {
                generator.generate_edge_objects();
                EXPECT_GT(generator.mean, 0.0f);
                EXPECT_GT(generator.noise, 0.0f);
            } else {
                generator.generate_binary_objects();
                EXPECT_EQ(0.0f, generator.mean);
            }
            // These two checks end the test at once on failure, before blobs are extracted from an
            // image of the wrong kind.
            ASSERT_EQ(Geoimage::BITONAL, objects.obtain_type());
            ASSERT_EQ(page.photo.Width(), objects.Width());
            SCOPED_TRACE(::testing::Message() << (turned ? "turned" : "moderate") << (edges ? " edges" : " binary"));
            expect_near(truth, largest_blob(objects), 4);
        }
    }
}

TEST(AdaptiveContourGenerator, RefusesPagesThatAreNotGrey) {
    for (Geoimage::ImageType type : {Geoimage::BITONAL, Geoimage::COLOR, Geoimage::NONE}) {
        // The untyped page also has zero width. Constructing the page and the generator must not
        // throw; the refusal belongs to the generate methods, and the second must still refuse
        // after the first has thrown.
        Geoimage const page(type == Geoimage::NONE ? 0 : 50, 50, type);
        Geoimage objects;
        AdaptiveContourGenerator generator(page, objects);
        EXPECT_THROW(generator.generate_binary_objects(), geometric::Geometricexception);
        EXPECT_THROW(generator.generate_edge_objects(), geometric::Geometricexception);
    }
}

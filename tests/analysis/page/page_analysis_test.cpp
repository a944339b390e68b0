/*
 * Runs Pageanalysis through a small subclass that labels a bitonal page and sorts its components
 * into the filter's regular and irregular lists by pixel count. The constructor hands over the
 * input image and its size; run_page_analysis() then fills the two lists, and the text images,
 * averages and line queries are read from them afterwards. The area passed to each analysis
 * therefore decides which blobs a test sees as text and which as set aside.
 */
#include <velmo/analysis/page/Pageanalysis.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <vector>

#include "analysis/page/PageTestBlobs.h"
#include "support/TestImages.h"

using geometric::Geocoordinate;
using geometric::Geoimage;
using geometric::Pageanalysis;
using velmo_test::Bar;

namespace {

// Every component of a bitonal page is text; those of at least
// `irregular_area` pixels are set aside.
class LabellingAnalysis : public Pageanalysis {
public:
    LabellingAnalysis(Geoimage const* input, unsigned int irregular_area)
        : Pageanalysis(input, nullptr), irregular_area_(irregular_area) {}

    bool run_page_analysis() override {
        components_.formulate_connected_components(*input_image);
        components_.calculate_feature_blobs(*input_image, filter.regular_blobs);
        for (auto it = filter.regular_blobs.begin(); it != filter.regular_blobs.end();) {
            // The successor is taken before the splice: splicing moves the node into
            // irregular_blobs, and stepping on from it afterwards would walk that list instead.
            auto const next = std::next(it);
            if (it->area >= irregular_area_)
                filter.irregular_blobs.splice(filter.irregular_blobs.end(), filter.regular_blobs, it);
            it = next;
        }
        return true;
    }

private:
    unsigned int irregular_area_;
    // A member, so that the labelling the blobs were made from is still there when the queries run
    // after run_page_analysis().
    geometric::ConnectedComponentCalculator components_;
};

// Only the pixels are copied out; the temporary's own labelling and blobs go, and the analysis
// labels the page again.
Geoimage bars_page(int width, int height, std::vector<Bar> const& bars) {
    return velmo_test::LabelledBars(width, height, bars).page;
}

}  // namespace

TEST(Pageanalysis, RefusesANullInput) { EXPECT_THROW(LabellingAnalysis(nullptr, 100), geometric::Geometricexception); }

TEST(Pageanalysis, TextImages) {
    Geoimage const page = velmo_test::picture({
        "............",
        ".#....###...",
        ".#....###...",
        "......###...",
        "..##........",
    });
    // With a limit of 5 the two strokes of 2 pixels stay regular and the 3 x 3 square, 9 pixels,
    // is set aside.
    LabellingAnalysis analysis(&page, 5);
    EXPECT_EQ(12, analysis.filter.width);
    EXPECT_EQ(5, analysis.filter.height);
    ASSERT_TRUE(analysis.run_page_analysis());
    Geoimage normal;
    Geoimage irregular;
    Geoimage all;
    EXPECT_EQ(0, analysis.obtain_normal_text_image(normal));
    EXPECT_EQ(0, analysis.obtain_irregular_text_image(irregular));
    EXPECT_EQ(0, analysis.obtain_all_text_image(all));
    EXPECT_EQ((std::vector<std::string>{
                  "............",
                  ".#..........",
                  ".#..........",
                  "............",
                  "..##........",
              }),
              velmo_test::drawing(normal));
    EXPECT_EQ((std::vector<std::string>{
                  "............",
                  "......###...",
                  "......###...",
                  "......###...",
                  "............",
              }),
              velmo_test::drawing(irregular));
    EXPECT_EQ(page, all);
}

TEST(Pageanalysis, AverageBoxAndResolution) {
    struct Case {
        std::vector<Bar> bars;
        int width, height, dpi;
    };
    // The second and fourth pages differ in mean width, 11 against 3, yet both give 300 dpi at a
    // mean height of 22; half that height gives 150.
    Case const cases[] = {
        {{}, 0, 0, 0},
        {{{5, 5, 10, 22}, {30, 5, 12, 22}}, 11, 22, 300},
        {{{5, 5, 4, 11}}, 4, 11, 150},
        {{{5, 5, 3, 20}, {30, 5, 4, 25}}, 3, 22, 300},  // means truncated: 3.5 and 22.5
    };
    for (Case const& c : cases) {
        Geoimage const page = bars_page(60, 40, c.bars);
        // The limit is above the 60 * 40 = 2400 pixels of the page, so every bar stays regular.
        LabellingAnalysis analysis(&page, 100000);
        analysis.run_page_analysis();
        // Starting from -1 shows that the page without bars really has its zeros written.
        int w = -1;
        int h = -1;
        analysis.obtain_average_bounding_box(w, h);
        EXPECT_EQ(c.width, w);
        EXPECT_EQ(c.height, h);
        EXPECT_EQ(c.dpi, analysis.obtain_spatial_resolution());
    }
}

TEST(Pageanalysis, QueriesForwardToTheFilter) {
    // Each bar has 40 pixels; the square has exactly 100, which meets the limit and sets it aside.
    Geoimage const page = bars_page(60, 40, {{5, 5, 2, 20}, {15, 5, 2, 20}, {25, 5, 2, 20}, {40, 5, 10, 10}});
    LabellingAnalysis analysis(&page, 100);
    analysis.run_page_analysis();
    std::vector<Geocoordinate<float>> centres;
    EXPECT_TRUE(analysis.obtain_regular_text_bottom_centers(centres));
    ASSERT_EQ(3u, centres.size());
    std::vector<Geocoordinate<float>> ends;
    EXPECT_TRUE(analysis.obtain_regular_text_bottom_left(centres, ends));
    EXPECT_EQ(Geocoordinate<float>(5, 24), ends[0]);
    // The square, set aside, lies 13 columns right of the third bar.
    EXPECT_TRUE(analysis.obtain_regular_text_bottom_right(centres, ends, 15.0f));
    // The corner is the square's own, row 14, and not the bar's bottom row 24.
    EXPECT_EQ(Geocoordinate<float>(49, 14), ends[2]);
    EXPECT_TRUE(analysis.obtain_regular_text_bottom_right(centres, ends, 3.0f));
    EXPECT_EQ(Geocoordinate<float>(26, 24), ends[2]);
    std::vector<geometric::GeolineBasePoints<float>> lines;
    std::vector<double> eccentricities;
    EXPECT_EQ(geometric::TextBlobFilter::SLIM_BLOBS_FOUND, analysis.run_slim_blob_searching(lines, eccentricities));
    EXPECT_EQ(3u, lines.size());
}

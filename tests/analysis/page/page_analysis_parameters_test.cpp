/*
 * Pins the defaults of the four page-analysis parameter sets and the assignment of the simple set
 * to the blob filter's set. Defaults are read from freshly made objects, and PageAnalysisPara is
 * probed through one field of each set nested in it. The assignment goes to a filter set that
 * already holds other values, which shows what it overwrites and what survives.
 */
#include <velmo/analysis/page/PageAnalysisPara.h>
#include <velmo/analysis/page/SimplePageanalysisPara.h>
#include <velmo/analysis/page/TestBlobFilterPara.h>
#include <velmo/analysis/page/TextPictureSeperatorPara.h>

#include <gtest/gtest.h>

using geometric::PageAnalysisPara;
using geometric::SimplePageanalysisPara;
using geometric::TestBlobFilterPara;
using geometric::TextPictureSeperatorPara;

TEST(PageAnalysisParameters, Defaults) {
    TestBlobFilterPara const filter;
    EXPECT_EQ(10, filter.minimum_blob_count);
    EXPECT_EQ(0, filter.minimum_area);
    EXPECT_FLOAT_EQ(20.0f, filter.angle_tolerance);
    EXPECT_DOUBLE_EQ(0.975, filter.eccentricity);
    EXPECT_FLOAT_EQ(0.3f, filter.low_area_ratio);
    EXPECT_FLOAT_EQ(5.0f, filter.high_area_ratio);
    EXPECT_FALSE(filter.use_median);

    SimplePageanalysisPara const simple;
    EXPECT_FLOAT_EQ(20.0f, simple.angle_tolerance);
    EXPECT_EQ(10, simple.minimum_blob_count);
    // The simple set starts at 0.95 and the filter's own at 0.975, so assigning even a default
    // simple set changes the filter's eccentricity.
    EXPECT_DOUBLE_EQ(0.95, simple.eccentricity);
    EXPECT_EQ(SimplePageanalysisPara::MEAN, simple.measure);

    TextPictureSeperatorPara const separator;
    EXPECT_EQ(5, separator.minimum_pixels);
    EXPECT_EQ(8, separator.erosion);
    EXPECT_EQ(5, separator.reserved);
    EXPECT_EQ(128, separator.maximum_height);
    EXPECT_EQ(128, separator.maximum_width);
    EXPECT_EQ(30, separator.minGroundDisparity_);
    EXPECT_EQ(30, TextPictureSeperatorPara::get_default_minGroundDisparity_());
    EXPECT_EQ(5, separator.neighborhood);
    EXPECT_TRUE(separator.contrast_against_all_pixels);

    PageAnalysisPara const page;
    EXPECT_EQ(35, page.sauvola_para.window);
    EXPECT_DOUBLE_EQ(0.975, page.blob_filter_para.eccentricity);
    EXPECT_EQ(128, page.separator_para.maximum_width);
}

TEST(PageAnalysisParameters, FilterTakesTheSimpleSettingsButItsMinimumArea) {
    // Each value differs from the filter's default, so a field left out of the assignment would
    // show.
    SimplePageanalysisPara const simple(SimplePageanalysisPara::MEDIAN, 0.5f, 4.0f, 0.9, 15.0f, 7);
    TestBlobFilterPara filter;
    filter.minimum_area = 12;
    filter = simple;
    EXPECT_EQ(7, filter.minimum_blob_count);
    EXPECT_EQ(12, filter.minimum_area);
    EXPECT_FLOAT_EQ(15.0f, filter.angle_tolerance);
    EXPECT_DOUBLE_EQ(0.9, filter.eccentricity);
    EXPECT_FLOAT_EQ(0.5f, filter.low_area_ratio);
    EXPECT_FLOAT_EQ(4.0f, filter.high_area_ratio);
    EXPECT_TRUE(filter.use_median);
    // Any measure but the mean is the median.
    filter = SimplePageanalysisPara(static_cast<SimplePageanalysisPara::MeasureType>(5), 0.3f, 5.0f, 0.95, 20.0f, 10);
    EXPECT_TRUE(filter.use_median);
    // The flag is true at this point, so a default set, whose measure is MEAN, has to clear it.
    filter = SimplePageanalysisPara();
    EXPECT_FALSE(filter.use_median);
}

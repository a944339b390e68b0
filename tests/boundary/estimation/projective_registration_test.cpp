#include <velmo/boundary/estimation/CornerExaminer.h>
#include <velmo/boundary/estimation/ProjectiveRegistration.h>
#include <velmo/boundary/estimation/ZANTProjectiveEvaluator.h>

#include <gtest/gtest.h>

#include <vector>

using geometric::CornerExaminer;
using geometric::Geoimage;
using geometric_test::ZANTProjectiveEvaluator;
using Point = geometric::Geocoordinate<float>;
using Corners = std::vector<Point>;

namespace {

// A strategy that hands back fixed corners and remembers what it was shown.
class FixedCorners : public geometric_test::ProjectiveRegistration {
public:
    explicit FixedCorners(Corners corners, geometric::RegistrationOutputType result = geometric::TWO_VANISHING_POINTS)
        : corners_(std::move(corners)), result_(result) {}

    geometric::RegistrationOutputType implement_registration(Geoimage const& working, Corners& corners) override {
        ++calls;
        seen_width = working.Width();
        seen_height = working.Height();
        seen_type = working.obtain_type();
        corners = corners_;
        return result_;
    }

    int calls = 0;
    int seen_width = 0;
    int seen_height = 0;
    Geoimage::ImageType seen_type = Geoimage::NONE;

private:
    Corners corners_;
    geometric::RegistrationOutputType result_;
};

Corners rectangle(float x0, float y0, float x1, float y1) {
    return {Point(x0, y0), Point(x1, y0), Point(x1, y1), Point(x0, y1)};
}

// Corners whose angles are 30, 100, 115 and 115 degrees, the 30-degree one at
// position `sharp` (0 is the top-left).
Corners kite_with_sharp_corner(int sharp) {
    Point const walk[4] = {Point(300, 300), Point(600, 300), Point(610.42f, 359.09f), Point(516.39f, 424.93f)};
    Corners out(4);
    for (int i = 0; i < 4; ++i)
        out[i] = walk[(i - sharp + 4) % 4];
    return out;
}

}  // namespace

TEST(CornerSearchFrame, QualificationBySideRatioAndShorterSide) {
    struct Case {
        int w, h;
        bool qualified;
    } const cases[] = {{7000, 1000, true}, {7001, 1000, false}, {100, 9, false}, {10, 10, true}, {1000, 7000, true}};
    for (Case const& c : cases) {
        Geoimage page(c.h, c.w, Geoimage::NONE);  // the qualification looks at the size only
        EXPECT_EQ(ZANTProjectiveEvaluator::is_camera_document_image(page), c.qualified) << c.w << "x" << c.h;
    }
    Geoimage narrow(9, 100, Geoimage::GREY);
    Corners corners{Point(1, 1)};
    FixedCorners strategy(rectangle(0, 0, 50, 5));
    EXPECT_EQ(strategy.run_projective_registration(narrow, corners), geometric::REGISTRATION_FAILED);
    EXPECT_EQ(strategy.calls, 0);
    EXPECT_EQ(corners.size(), 1u);
}

TEST(CornerSearchFrame, WorksOnTheReducedPageAndScalesTheCornersBack) {
    Geoimage page(3000, 4000, Geoimage::GREY);
    FixedCorners strategy(rectangle(100, 100, 1200, 900));
    Corners corners;
    EXPECT_EQ(strategy.run_projective_registration(page, corners), geometric::TWO_VANISHING_POINTS);
    EXPECT_EQ(strategy.seen_width, 1333);
    EXPECT_EQ(strategy.seen_height, 1000);
    EXPECT_TRUE(corners == rectangle(300, 300, 3600, 2700));
}

TEST(CornerSearchFrame, ColourAndBitonalPagesBecomeGrey) {
    for (Geoimage::ImageType type : {Geoimage::COLOR, Geoimage::BITONAL, Geoimage::BGRA}) {
        Geoimage page(200, 300, type);
        FixedCorners strategy(rectangle(10, 10, 290, 190));
        Corners corners;
        EXPECT_EQ(strategy.run_projective_registration(page, corners), geometric::TWO_VANISHING_POINTS);
        EXPECT_EQ(strategy.seen_type, Geoimage::GREY);
        EXPECT_EQ(strategy.seen_width, 300);
    }
}

TEST(CornerSearchFrame, StrategyFailurePassesThroughUnscaled) {
    Geoimage page(3000, 4000, Geoimage::GREY);
    FixedCorners strategy(rectangle(1, 2, 3, 4), geometric::REGISTRATION_FAILED);
    Corners corners;
    EXPECT_EQ(strategy.run_projective_registration(page, corners), geometric::REGISTRATION_FAILED);
    EXPECT_TRUE(corners == rectangle(1, 2, 3, 4));
}

TEST(CornerSearchFrame, SuccessWithoutFourCornersIsAFailure) {
    Geoimage page(100, 100, Geoimage::GREY);
    FixedCorners strategy(Corners{Point(1, 1), Point(2, 2)});
    Corners corners;
    EXPECT_EQ(strategy.run_projective_registration(page, corners), geometric::REGISTRATION_FAILED);
}

TEST(CornerSearchFrame, ChecksRunInOrderWithTheirCodes) {
    Geoimage page(1000, 1000, Geoimage::GREY);
    struct Case {
        char const* what;
        Corners corners;
        bool within;
        geometric::RegistrationOutputType expected;
    } const cases[] = {
        {"inside", rectangle(100, 100, 900, 800), true, geometric::TWO_VANISHING_POINTS},
        {"top-left beyond the left side", {Point(-0.5f, 100), Point(900, 100), Point(900, 800), Point(100, 800)},
         true, geometric::CORNERS_OUTSIDE_IMAGE},
        {"beyond, check off", {Point(-0.5f, 100), Point(900, 100), Point(900, 800), Point(100, 800)}, false,
         geometric::TWO_VANISHING_POINTS},
        {"top-left below the page: not its outer side",
         {Point(100, 1000), Point(900, 100), Point(900, 800), Point(100, 800)}, true,
         geometric::QUADRANGLE_NOT_CONVEX_OR_SHARP},
        {"outside and not convex: outside wins",
         {Point(-5, 100), Point(900, 800), Point(900, 100), Point(100, 800)}, true, geometric::CORNERS_OUTSIDE_IMAGE},
        {"crossed", {Point(100, 100), Point(900, 800), Point(900, 100), Point(100, 800)}, true,
         geometric::QUADRANGLE_NOT_CONVEX_OR_SHARP},
        // 3% of the page at aspect 1.3: too small; the shape check comes first.
        {"small at aspect 1.3", rectangle(0, 0, 197, 151), true, geometric::QUADRANGLE_TOO_SMALL},
        {"small at aspect 1.5", rectangle(0, 0, 211, 140), true, geometric::TWO_VANISHING_POINTS},
    };
    for (Case const& c : cases) {
        FixedCorners strategy(c.corners);
        strategy.para.within_image = c.within;
        Corners corners;
        EXPECT_EQ(strategy.run_projective_registration(page, corners), c.expected) << c.what;
    }
}

TEST(CornerExaminer, ConvexityIgnoresCollinearTriples) {
    EXPECT_TRUE(CornerExaminer::is_convex(rectangle(0, 0, 10, 10)));
    EXPECT_TRUE(CornerExaminer::is_convex({Point(0, 0), Point(5, 0), Point(10, 0), Point(5, 8)}));
    EXPECT_FALSE(CornerExaminer::is_convex({Point(0, 0), Point(1, 0), Point(2, 0), Point(3, 0)}));
    EXPECT_FALSE(CornerExaminer::is_convex({Point(0, 0), Point(10, 10), Point(10, 0), Point(0, 10)}));
    EXPECT_FALSE(CornerExaminer::is_convex(Corners(3)));
}

TEST(CornerExaminer, TheTopLeftAngleIsNotTested) {
    EXPECT_TRUE(CornerExaminer::check_angles(kite_with_sharp_corner(0), 45.0));
    for (int sharp = 1; sharp < 4; ++sharp) {
        Corners const corners = kite_with_sharp_corner(sharp);
        EXPECT_TRUE(CornerExaminer::is_convex(corners));
        EXPECT_FALSE(CornerExaminer::check_constrains(corners, 45.0)) << sharp;
    }
    Geoimage page(1000, 1000, Geoimage::GREY);
    FixedCorners rotated(kite_with_sharp_corner(1));
    Corners corners;
    EXPECT_EQ(rotated.run_projective_registration(page, corners), geometric::QUADRANGLE_NOT_CONVEX_OR_SHARP);
}

TEST(ZANTProjectiveEvaluator, AspectRatioAndLargestDimension) {
    Corners const corners = rectangle(0, 0, 199, 99);
    EXPECT_FLOAT_EQ(ZANTProjectiveEvaluator::calculate_aspect_ratio(corners), 2.0f);
    Geoimage page(400, 400, Geoimage::GREY);
    ZANTProjectiveEvaluator const evaluator(&page, &corners);
    EXPECT_TRUE(evaluator.is_largest_dimension_percentage_large(0.4));
    EXPECT_FALSE(evaluator.is_largest_dimension_percentage_large(0.5));
}

#include <velmo/boundary/estimation/BoundingEdgeRegistration.h>
#include <velmo/boundary/estimation/CannyEdgeExtractor.h>
#include <velmo/boundary/estimation/HoughEdgeAnalyzer.h>
#include <velmo/boundary/estimation/KernelHoughEdgeAnalyzer.h>
#include <velmo/boundary/estimation/LargeBlobCornerAnalyzer.h>
#include <velmo/boundary/estimation/OTSUEdgeExtractor.h>
#include <velmo/boundary/estimation/StrictBoundinglineCornerEstimator.h>
#include <velmo/imaging/image/Geometricexception.h>

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "boundary/estimation/BoundingCornerFactory.h"
#include "support/PageScenes.h"
#include "support/TestImages.h"

using geometric::Geoimage;
using geometric_test::BoundingCornerFactory;
using geometric_test::BoundingEdgeRegistration;
using geometric_test::BoundingLines;
using geometric_test::CombinedBoundingEdgeRegistration;
using Point = geometric::Geocoordinate<float>;
using Corners = std::vector<Point>;
using Factory = boost::shared_ptr<BoundingCornerFactory>;

namespace {

// Strategies that count their calls and give set results.
struct CountingExtractor : geometric_test::EdgeExtractor {
    // The comma expression counts the call and returns 0 for success; the edge image is left as it
    // came.
    int extract_edges(Geoimage const&, Geoimage&) override { return ++calls, 0; }
    int calls = 0;
};

struct CountingAnalyzer : geometric_test::EdgeAnalyzer {
    explicit CountingAnalyzer(int r) : result(r) {}
    // The lines stay untouched too, so success rests on the result alone. It can be changed
    // between runs.
    int extract_bounding_lines(Geoimage const&, BoundingLines&) override { return ++calls, result; }
    int calls = 0;
    int result;
};

struct CountingEstimator : geometric_test::BoundinglineCornersEstimator {
    CountingEstimator(int r, float at) : result(r), corner(at) {}
    // The corners are written even when the result is a failure. Their value tells which estimator
    // wrote last.
    int estimate_corners(BoundingLines&, Corners& corners) override {
        ++calls;
        corners.assign(4, Point(corner, corner));
        return result;
    }
    int calls = 0;
    int result;
    float corner;
};

// The typed pointers name the same objects as the factory's base pointers, so a test can read
// counts and change results after a registration has taken the factory.
struct Counted {
    Factory factory;
    boost::shared_ptr<CountingExtractor> extractor;
    boost::shared_ptr<CountingAnalyzer> analyzer;
    boost::shared_ptr<CountingEstimator> estimator;
};

// Method 0 creates a factory without strategies, which is then filled by hand.
Counted counted(int analyzer_result, int estimator_result, float corner) {
    Counted c{boost::make_shared<BoundingCornerFactory>(0), boost::make_shared<CountingExtractor>(),
              boost::make_shared<CountingAnalyzer>(analyzer_result),
              boost::make_shared<CountingEstimator>(estimator_result, corner)};
    c.factory->extractor = c.extractor;
    c.factory->analyzer = c.analyzer;
    c.factory->estimator = c.estimator;
    return c;
}

Geoimage const kWorking = velmo_test::grey_image(40, 30, [](int x, int) { return x; });

// The cast gives null both for another type and for an empty pointer, so a missing strategy counts
// as not held.
template <class Strategy, class Base>
bool holds(boost::shared_ptr<Base> const& strategy) {
    return dynamic_cast<Strategy*>(strategy.get()) != nullptr;
}

}  // namespace

// The four methods are the combinations of two extractors and two analyzers: 1 is Canny with
// Hough, 2 Otsu with Hough, 4 Canny with large blobs, 5 Otsu with large blobs. The estimator is
// the same for them.
TEST(BoundingCornerFactory, MethodTable) {
    for (int method : {1, 2, 4, 5}) {
        BoundingCornerFactory const factory(method);
        ASSERT_TRUE(factory.is_complete()) << method;
        bool const canny = method == 1 || method == 4;
        bool const hough = method == 1 || method == 2;
        EXPECT_EQ(holds<geometric_test::CannyEdgeExtractor>(factory.extractor), canny) << method;
        EXPECT_EQ(holds<geometric_test::OTSUEdgeExtractor>(factory.extractor), !canny) << method;
        EXPECT_EQ(holds<geometric_test::HoughEdgeAnalyzer>(factory.analyzer), hough) << method;
        EXPECT_EQ(holds<geometric_test::LargeBlobCornerAnalyzer>(factory.analyzer), !hough) << method;
        EXPECT_TRUE(holds<geometric_test::StrictBoundinglineCornerEstimator>(factory.estimator)) << method;
    }
    // 0 and 3 sit right beside valid numbers. Such a method does not throw; it leaves the three
    // pointers empty.
    for (int method : {-1, 0, 3, 6, 8}) {
        BoundingCornerFactory const factory(method);
        EXPECT_FALSE(factory.extractor || factory.analyzer || factory.estimator) << method;
    }
}

// An incomplete factory is accepted and fails only when run, while a null factory is refused by
// the constructor.
TEST(BoundingEdgeRegistration, AFactoryWithoutStrategiesFails) {
    BoundingEdgeRegistration registration(boost::make_shared<BoundingCornerFactory>(3));
    Corners corners;
    EXPECT_EQ(registration.implement_registration(kWorking, corners), geometric::REGISTRATION_FAILED);
    EXPECT_TRUE(corners.empty());
    Geoimage const page = velmo_test::grey_image(400, 300, [](int x, int y) { return (x * y) % 256; });
    EXPECT_EQ(registration.run_projective_registration(page, corners), geometric::REGISTRATION_FAILED);
    // The braces matter: with parentheses the statement would declare a function named Factory and
    // throw nothing.
    EXPECT_THROW(BoundingEdgeRegistration{Factory()}, geometric::Geometricexception);
}

// Only a negative result stops the run, so an analyzer's 0 still leads to the estimator. In the
// third case the analyzer gives -1 and the estimator is not called; in the fourth it is called
// once and its own -1 fails the run.
TEST(BoundingEdgeRegistration, TheStepsRunInTurnAndAFailureStopsThem) {
    struct Case {
        int analyzer, estimator;
        geometric::RegistrationOutputType result;
        int estimator_calls;
    } const cases[] = {{1, 0, geometric::TWO_VANISHING_POINTS, 1},
                       {0, 0, geometric::TWO_VANISHING_POINTS, 1},
                       {-1, 0, geometric::REGISTRATION_FAILED, 0},
                       {1, -1, geometric::REGISTRATION_FAILED, 1}};
    for (Case const& c : cases) {
        Counted const triple = counted(c.analyzer, c.estimator, 5.0f);
        BoundingEdgeRegistration registration(triple.factory);
        Corners corners;
        EXPECT_EQ(registration.implement_registration(kWorking, corners), c.result);
        EXPECT_EQ(triple.extractor->calls, 1);
        EXPECT_EQ(triple.analyzer->calls, 1);
        EXPECT_EQ(triple.estimator->calls, c.estimator_calls);
    }
    // An analyzer that finds nothing and says 0: the strict estimator fails.
    auto factory = boost::make_shared<BoundingCornerFactory>(1);
    // This replaces the analyzer that method 1 put in; the extractor and the strict estimator
    // stay.
    factory->analyzer = boost::make_shared<geometric_test::KernelHoughEdgeAnalyzer>();
    Corners corners;
    EXPECT_EQ(BoundingEdgeRegistration(factory).implement_registration(kWorking, corners),
              geometric::REGISTRATION_FAILED);
}

TEST(CombinedBoundingEdgeRegistration, TriesTheTriplesInOrderFromTheFirstOnEveryRun) {
    Counted const first = counted(1, 0, 1.0f);
    Counted const second = counted(1, 0, 2.0f);
    CombinedBoundingEdgeRegistration combined({first.factory, second.factory});
    // The public factory is the first of the list before any run, and afterwards the one tried
    // last.
    EXPECT_EQ(combined.factory, first.factory);
    Corners corners;
    EXPECT_EQ(combined.implement_registration(kWorking, corners), geometric::TWO_VANISHING_POINTS);
    EXPECT_EQ(first.estimator->calls, 1);
    EXPECT_EQ(second.extractor->calls, 0);
    EXPECT_EQ(corners[0], Point(1, 1));

    // The change reaches the registration through the shared pointer. The first triple now runs in
    // full and fails at its last step, so the second triple's corners (2, 2) replace its (1, 1).
    first.estimator->result = -1;
    EXPECT_EQ(combined.implement_registration(kWorking, corners), geometric::TWO_VANISHING_POINTS);
    EXPECT_EQ(first.extractor->calls, 2);
    EXPECT_EQ(second.extractor->calls, 1);
    EXPECT_EQ(corners[0], Point(2, 2));
    EXPECT_EQ(combined.factory, second.factory);

    // The current factory is still the second one here. The counts 3 and 1 show that the run
    // nevertheless starts again at the first triple.
    first.estimator->result = 0;
    EXPECT_EQ(combined.implement_registration(kWorking, corners), geometric::TWO_VANISHING_POINTS);
    EXPECT_EQ(first.extractor->calls, 3);
    EXPECT_EQ(second.extractor->calls, 1);

    // With both analyzers failing, the run ends on the second triple, and the factory stays there.
    first.analyzer->result = -1;
    second.analyzer->result = -1;
    EXPECT_EQ(combined.implement_registration(kWorking, corners), geometric::REGISTRATION_FAILED);
    EXPECT_EQ(combined.factory, second.factory);

    // Copies share the strategies.
    CombinedBoundingEdgeRegistration copy = combined;
    // The analyzers still fail, but the extractor runs before them. Four runs of the original and
    // this one make five calls.
    copy.implement_registration(kWorking, corners);
    EXPECT_EQ(first.extractor->calls, 5);
}

TEST(CombinedBoundingEdgeRegistration, AnEmptyListGivesARegistrationThatFails) {
    CombinedBoundingEdgeRegistration combined({});
    // Even an empty list leaves a factory that can be dereferenced, so a run reports failure
    // instead of crashing.
    ASSERT_TRUE(combined.factory);
    Corners corners;
    // The second run shows that a failure leaves the object usable.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(combined.implement_registration(kWorking, corners), geometric::REGISTRATION_FAILED);
    EXPECT_TRUE(corners.empty());
    Counted const good = counted(1, 0, 1.0f);
    // One null entry is enough to refuse the list, even behind a good factory.
    EXPECT_THROW(CombinedBoundingEdgeRegistration({good.factory, Factory()}), geometric::Geometricexception);
    EXPECT_THROW(CombinedBoundingEdgeRegistration({Factory()}), geometric::Geometricexception);
}

TEST(HoughEdgeAnalyzer, FindsTheFourSidesOfAPageAndNothingWithoutLargeComponents) {
    Geoimage edges;
    BoundingLines lines;
    geometric_test::HoughEdgeAnalyzer analyzer;
    // Single pixels 20 apart touch no neighbour, so each is a component of its own.
    Geoimage const specks = velmo_test::make_image(300, 200, Geoimage::BITONAL,
                                                   [](int x, int y, int) { return x % 20 == 0 && y % 20 == 0; });
    EXPECT_EQ(analyzer.extract_bounding_lines(specks, lines), -1);
    EXPECT_TRUE(lines.lines.empty());

    velmo_test::SyntheticPage const page =
        velmo_test::make_synthetic_page(velmo_test::scene_para({velmo_test::Desk::dark, 12.0, 600, 800, 1}));
    geometric_test::CannyEdgeExtractor().extract_edges(page.photo, edges);
    ASSERT_EQ(analyzer.extract_bounding_lines(edges, lines), 1);
    // Success here means exactly four lines. With four lines and four indexes set, each side has
    // one line.
    ASSERT_EQ(lines.initialize(), 0);
    EXPECT_GE(lines.left_index, 0);
    EXPECT_GE(lines.top_index, 0);
    EXPECT_GE(lines.right_index, 0);
    EXPECT_GE(lines.bottom_index, 0);

    // On the same edges the kernel analyzer reports 0 and adds no line, so its result alone does
    // not tell whether lines were found.
    BoundingLines none;
    EXPECT_EQ(geometric_test::KernelHoughEdgeAnalyzer().extract_bounding_lines(edges, none), 0);
    EXPECT_TRUE(none.lines.empty());
}

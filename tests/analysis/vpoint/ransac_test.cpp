/*
 * Exercises the RANSAC line search from the bottom up: the random generator, the two try-count
 * functions, Ransac::compute on small point sets with a known consensus, and the line estimator on
 * its own. RecordingEstimator stands between compute and the real estimator and logs which point
 * indices each estimate call receives, so the tests can assert the exact order of draws. Those
 * expectations hang on the generator's fixed sequence: a change to its start state, its formula or
 * the mapping from numbers to indices breaks them even where the fitted line stays right.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <velmo/analysis/vpoint/GeneralLineParamEstimator.h>
#include <velmo/analysis/vpoint/RANSAC.h>
#include <velmo/analysis/vpoint/RansacRandomGenerator.h>
#include <velmo/imaging/image/Geometricexception.h>

#include "analysis/vpoint/RansacTries.h"

namespace {

using geometric::GeneralLineParamEstimator;
using geometric::ParameterEstimator;
using Point = geometric::Geocoordinate<double>;
using Ransac = geometric::RANSAC<Point, double>;
using Pairs = std::vector<std::pair<int, int>>;

// The line estimator, recording every draw it is asked to estimate.
class RecordingEstimator : public GeneralLineParamEstimator<double> {
public:
    // Keeps a reference to data, not a copy, so the vector must outlive the estimator and must not
    // reallocate while draws are recorded.
    explicit RecordingEstimator(double threshold, std::vector<Point> const& data)
        : GeneralLineParamEstimator<double>(threshold), data_(data) {}

    // Turns each drawn pointer back into an index by subtracting the start of the vector. That is
    // defined only while the pointers point into the same vector that was given to the
    // constructor, so a test must hand one vector to both the estimator and compute.
    void estimate(std::vector<Point*>& draw, std::vector<double>& parameters) override {
        std::vector<int> indices;
        for (Point* p : draw)
            indices.push_back(static_cast<int>(p - data_.data()));
        draws.push_back(indices);
        GeneralLineParamEstimator<double>::estimate(draw, parameters);
    }

    std::vector<std::vector<int>> draws;

private:
    std::vector<Point> const& data_;
};

// Eight points on y = 2x + 1 and two off it.
std::vector<Point> eight_on_a_line() {
    // The line points take indices 0 to 7 and the strays 8 and 9. At x = 15 the line is at 31, not
    // 100, and at x = 35 it is at 71, not -50, so the best consensus is 8 of 10, or 0.8.
    std::vector<Point> points;
    for (int i = 0; i < 8; ++i)
        points.emplace_back(10.0 * i, 20.0 * i + 1.0);
    points.emplace_back(15.0, 100.0);
    points.emplace_back(35.0, -50.0);
    return points;
}

TEST(RansacRandomGenerator, LinearCongruentialSequence) {
    geometric::RansacRandomGenerator generator(0, 32767, 0);
    // state 12345 gives (12345 >> 16) & 0x7fff = 0; the next state follows the same rule.
    EXPECT_EQ(generator.next(), 0);
    // The product needs more than 32 bits, hence the ull factors. The mask keeps bits 16 to 30
    // only, so the expected value does not depend on the bits above them.
    unsigned long long const state = 12345ull * 1103515245ull + 12345ull;
    EXPECT_EQ(generator.next(), static_cast<int>((state >> 16) & 0x7fff));

    geometric::RansacRandomGenerator shifted(5, 7, 0);
    for (int i = 0; i < 100; ++i) {
        int const v = shifted.next();
        EXPECT_GE(v, 5);
        EXPECT_LE(v, 7);
    }
    // Two ranges are refused at construction: one whose minimum exceeds its maximum, and one that
    // holds 2^32 values, more than an int can count.
    EXPECT_THROW(geometric::RansacRandomGenerator(3, 2, 0), geometric::Geometricexception);
    EXPECT_THROW(geometric::RansacRandomGenerator(INT_MIN, INT_MAX, 0), geometric::Geometricexception);
}

TEST(RansacTries, SubsetCounts) {
    EXPECT_EQ(geometric::count_subsets(5, 2), 10u);
    EXPECT_EQ(geometric::count_subsets(4, 4), 1u);
    EXPECT_EQ(geometric::count_subsets(2, 2), 1u);
    EXPECT_EQ(geometric::count_subsets(200, 2), 19900u);
    // A count too large for unsigned int saturates at UINT_MAX instead of wrapping, so it can
    // still serve as an upper limit on tries.
    EXPECT_EQ(geometric::count_subsets(100000, 50000), UINT_MAX);
    // 92682 · 92681 / 2 still fits; one more does not.
    EXPECT_EQ(geometric::count_subsets(92682, 2), 4294930221u);
    // One more element adds 92682 pairs: 4294930221 + 92682 = 4295022903, above the 4294967295
    // that 32 bits can hold.
    EXPECT_EQ(geometric::count_subsets(92683, 2), UINT_MAX);
}

TEST(RansacTries, AdaptiveCountAndItsSaturation) {
    double const log_failure = std::log(1.0 - 0.99);
    // 8 of 10 with pairs of two: trunc(log 0.01 / log 0.36 + 0.5) = 5.
    EXPECT_EQ(geometric::adaptive_tries(log_failure, 8, 10, 2, 0, 45), 5u);
    // Added pairs are counted on top of the adaptive figure, 5 + 3 = 8, and the sum is capped at
    // the number of subsets, 45 for 10 points taken two at a time.
    EXPECT_EQ(geometric::adaptive_tries(log_failure, 8, 10, 2, 3, 45), 8u);
    EXPECT_EQ(geometric::adaptive_tries(log_failure, 8, 10, 2, 100, 45), 45u);
    // In each case the result must be the cap itself. The last one also has 7 pairs to add to a
    // figure already past the cap, so the sum must not wrap round to a small number.
    struct Case {
        std::size_t votes;
        std::size_t n;
        unsigned int all_tries;
        std::size_t added_pairs;
    };
    // 2 of 50000 asks for about 2.9e9 tries, beyond an int; 1 of 1e9 gives
    // log(1) = 0 and an infinite quotient; 0 votes likewise.
    for (Case const c : {Case{2, 50000, 1249975000u, 0}, Case{1, 1000000000, UINT_MAX, 0},
                         Case{0, 100, 4950u, 0}, Case{2, 100000, UINT_MAX, 7}}) {
        EXPECT_EQ(geometric::adaptive_tries(log_failure, c.votes, c.n, 2, c.added_pairs, c.all_tries), c.all_tries)
            << c.votes << " of " << c.n;
    }
    // A NaN passes no ordered comparison, so it has to end at the cap and not in a conversion to
    // an integer, which would be undefined.
    EXPECT_EQ(geometric::adaptive_tries(std::nan(""), 8, 10, 2, 0, 45), 45u);
}

TEST(Ransac, TwoPointsGiveTheLineThroughBoth) {
    std::vector<Point> data = {{0.0, 1.0}, {2.0, 5.0}};
    GeneralLineParamEstimator<double> estimator(0.5);
    std::vector<double> parameters;
    // The stale 7 must be gone afterwards: compute replaces the inlier list and does not append to
    // it.
    std::vector<int> inliers = {7};
    EXPECT_EQ(Ransac::compute(parameters, &estimator, data, 0.99, inliers, false, {}), 1.0);
    EXPECT_EQ(inliers, (std::vector<int>{0, 1}));
    EXPECT_EQ(parameters, (std::vector<double>{2.0, -1.0, 1.0}));
}

TEST(Ransac, RefusedInputLeavesTheParameters) {
    std::vector<Point> data = eight_on_a_line();
    std::vector<Point> one = {{1.0, 1.0}};
    GeneralLineParamEstimator<double> estimator(0.5);
    // The probability must lie strictly between 0 and 1. On refusal the inliers are cleared while
    // the parameters keep their old value, so callers must test the returned fraction before using
    // either.
    for (double probability : {0.0, 1.0, -0.5, std::nan("")}) {
        std::vector<double> parameters = {4.0};
        std::vector<int> inliers = {3};
        EXPECT_EQ(Ransac::compute(parameters, &estimator, data, probability, inliers, false, {}), 0.0);
        EXPECT_EQ(parameters, (std::vector<double>{4.0}));
        EXPECT_TRUE(inliers.empty());
    }
    std::vector<double> parameters;
    std::vector<int> inliers;
    EXPECT_EQ(Ransac::compute(parameters, &estimator, one, 0.99, inliers, false, {}), 0.0);
    EXPECT_THROW(Ransac::compute(parameters, nullptr, data, 0.99, inliers, false, {}), geometric::Geometricexception);
}

// The exact list of draws shows two things: a pair drawn again is not estimated a second time, and
// nothing but drawn pairs passes through estimate.
TEST(Ransac, ConsensusEndsTheSearchEarly) {
    std::vector<Point> data = eight_on_a_line();
    RecordingEstimator estimator(0.5, data);
    std::vector<double> parameters;
    std::vector<int> inliers;
    EXPECT_EQ(Ransac::compute(parameters, &estimator, data, 0.99, inliers, false, {}), 0.8);
    EXPECT_EQ(inliers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(parameters.size(), 3u);
    EXPECT_NEAR(parameters[0], 2.0, 1e-12);
    EXPECT_NEAR(parameters[2], 1.0, 1e-9);
    // Draws (0, 9), (8, 7), (8, 7) again, (5, 1): the fourth finds the eight
    // and cuts the search to five tries, so one more draw is estimated.
    EXPECT_EQ(estimator.draws, (std::vector<std::vector<int>>{{0, 9}, {8, 7}, {5, 1}, {2, 0}}));
}

TEST(Ransac, SameInputSameResult) {
    std::vector<Point> data;
    // Every third point lies on a falling line, 20 in all. The other 40 stay within 0.06 of y =
    // 0.5x, inside the threshold of 0.1, so they form the larger consensus.
    for (int i = 0; i < 60; ++i)
        data.emplace_back(i, i % 3 == 0 ? 40.0 - i : 0.5 * i + 0.01 * (i % 7));
    GeneralLineParamEstimator<double> estimator(0.1);
    std::vector<double> p1, p2;
    std::vector<int> i1, i2;
    double const r1 = Ransac::compute(p1, &estimator, data, 0.99, i1, false, {});
    double const r2 = Ransac::compute(p2, &estimator, data, 0.99, i2, false, {});
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(i1, i2);
    EXPECT_EQ(i1.size(), 40u);
}

TEST(Ransac, PairsComeFirst) {
    std::vector<Point> data = eight_on_a_line();
    RecordingEstimator estimator(0.5, data);
    std::vector<double> parameters;
    std::vector<int> inliers;
    Ransac::compute(parameters, &estimator, data, 0.99, inliers, true, Pairs{{3, 7}});
    ASSERT_FALSE(estimator.draws.empty());
    EXPECT_EQ(estimator.draws[0], (std::vector<int>{3, 7}));
    EXPECT_EQ(inliers.size(), 8u);
}

TEST(Ransac, PairsOutsideTheDataAreTriesWithoutAModel) {
    std::vector<Point> data = eight_on_a_line();
    RecordingEstimator with_bad_pairs(0.5, data);
    std::vector<double> parameters;
    std::vector<int> inliers;
    // One pair for each way to be unusable: a negative index, an index one past the end, the same
    // point twice, and an index far outside.
    Pairs const bad = {{-1, 3}, {2, 10}, {4, 4}, {0, 1000000}};
    EXPECT_EQ(Ransac::compute(parameters, &with_bad_pairs, data, 0.99, inliers, true, bad), 0.8);
    // None of them was estimated; the random draws that follow are the usual ones.
    RecordingEstimator without_pairs(0.5, data);
    std::vector<double> plain_parameters;
    std::vector<int> plain_inliers;
    Ransac::compute(plain_parameters, &without_pairs, data, 0.99, plain_inliers, false, {});
    ASSERT_GE(with_bad_pairs.draws.size(), 1u);
    EXPECT_EQ(with_bad_pairs.draws[0], without_pairs.draws[0]);
    EXPECT_EQ(inliers, plain_inliers);
    EXPECT_EQ(parameters, plain_parameters);
}

TEST(Ransac, DrawTakingOnePointTwiceIsNotEstimated) {
    // With 11 data the 22nd random draw takes the last element twice. A
    // model that never agrees keeps every one of the 55 tries running.
    std::vector<Point> data;
    for (int i = 0; i < 11; ++i)
        data.emplace_back(i, i * i);
    // Agreement is strict, so with a threshold of 0 not even the two points that define a line
    // vote for it. No model ever wins, and both outputs stay empty.
    RecordingEstimator estimator(0.0, data);
    std::vector<double> parameters;
    std::vector<int> inliers;
    EXPECT_EQ(Ransac::compute(parameters, &estimator, data, 0.99, inliers, false, {}), 0.0);
    EXPECT_TRUE(parameters.empty());
    EXPECT_TRUE(inliers.empty());
    // Must abort the test on failure, because the range taken below reads the first six draws.
    ASSERT_GE(estimator.draws.size(), 18u);
    for (std::vector<int> const& draw : estimator.draws)
        EXPECT_NE(draw[0], draw[1]);
    // The draws around it are those of the sequence: (10, 2) twice, then
    // (0, 9) right after the repeated (10, 10).
    std::vector<std::vector<int>> const expected_start = {{0, 8}, {0, 10}, {7, 8}, {0, 7}, {7, 3}, {5, 1}};
    EXPECT_EQ(std::vector<std::vector<int>>(estimator.draws.begin(), estimator.draws.begin() + 6), expected_start);
    auto const after_repeat = std::find(estimator.draws.begin(), estimator.draws.end(), std::vector<int>{0, 9});
    ASSERT_NE(after_repeat, estimator.draws.end());
    // The repeated draw leaves no entry, so the estimated draws before and after it are neighbours
    // in the record.
    EXPECT_EQ(*(after_repeat - 1), (std::vector<int>{5, 4}));
}

TEST(GeneralLineParamEstimator, AgreementIsStrictAndCopiesAreIndependent) {
    GeneralLineParamEstimator<double> estimator(1.0);
    // The parameters mean 0x - y + 5 = 0, the line y = 5. The two points are 1.0 and 0.5 away from
    // it, so the first lies exactly on the threshold.
    std::vector<double> horizontal = {0.0, -1.0, 5.0};
    Point on_edge(3.0, 6.0);
    Point inside(3.0, 5.5);
    EXPECT_FALSE(estimator.agree(horizontal, on_edge));
    EXPECT_TRUE(estimator.agree(horizontal, inside));

    GeneralLineParamEstimator<double> other(2.0);
    GeneralLineParamEstimator<double>& self = estimator;
    estimator = self;
    EXPECT_TRUE(estimator.agree(horizontal, inside));
    // The threshold travels with the assignment: on_edge, refused at 1.0, is accepted at 2.0.
    estimator = other;
    EXPECT_TRUE(estimator.agree(horizontal, on_edge));
    GeneralLineParamEstimator<double> copy(estimator);
    EXPECT_TRUE(copy.agree(horizontal, on_edge));
    EXPECT_EQ(copy.numForEstimate(), 2u);

    std::vector<double> parameters = {9.0};
    Point p(1.0, 1.0);
    // One point is too few for a line; estimate signals this by emptying the parameters, so the
    // stale 9.0 must vanish.
    std::vector<Point*> single = {&p};
    estimator.estimate(single, parameters);
    EXPECT_TRUE(parameters.empty());
}

TEST(ParameterEstimator, DeletedThroughItsBase) {
    static_assert(std::has_virtual_destructor<ParameterEstimator<Point, double>>::value,
                  "estimators are deleted through the base");
    struct Counted : GeneralLineParamEstimator<double> {
        explicit Counted(int& count) : GeneralLineParamEstimator<double>(1.0), destroyed(count) {}
        // Runs on reset only if the base destructor is virtual, since the unique_ptr knows just
        // the base type. The counter is declared before the pointer so that it is still alive when
        // this writes to it.
        ~Counted() override { ++destroyed; }
        int& destroyed;
    };
    int destroyed = 0;
    std::unique_ptr<ParameterEstimator<Point, double>> base(new Counted(destroyed));
    base.reset();
    EXPECT_EQ(destroyed, 1);
}

}  // namespace

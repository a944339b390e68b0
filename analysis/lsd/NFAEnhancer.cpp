/*
 * Measures how unlikely it is that a rectangle's aligned pixels arose by chance, and varies the
 * rectangle to make that measure larger. The pixels are counted as total and aligned, a binomial
 * tail turns the counts into a negative log10 of the expected false alarms, and higher values mean
 * stronger evidence. NFAEnhancer tries finer precision, smaller width and one-sided trimming in
 * turn, keeping the best variant found so far. It stores a pointer to the angle image, which must
 * outlive it.
 */
#include "velmo/analysis/lsd/NFAEnhancer.h"

#include <array>
#include <atomic>
#include <cfloat>
#include <cmath>

#include "analysis/lsd/AngleTolerance.h"
#include "analysis/lsd/NumberOfTests.h"
#include "imaging/detail/Checks.h"
#include "velmo/analysis/lsd/RectangleIterator.h"

namespace geometric {

namespace {

constexpr int kReciprocalCount = 100000;
constexpr int kLogGammaCacheSize = 1 << 17;

// 1 / i for 1 <= i < kReciprocalCount, shared by every detector. Built once
// before its first use, so detectors on several threads never race on it.
std::array<double, kReciprocalCount> const& reciprocal_table() {
    static std::array<double, kReciprocalCount> const table = [] {
        std::array<double, kReciprocalCount> values{};
        for (int i = 1; i < kReciprocalCount; ++i)
            values[i] = 1.0 / static_cast<double>(i);
        return values;
    }();
    return table;
}

// Needs i >= 1, as entry 0 of the table holds no reciprocal.
double reciprocal(int i) {
    return i < kReciprocalCount ? reciprocal_table()[i] : 1.0 / static_cast<double>(i);
}

double log_gamma(double x) {
    return x > 15.0 ? log_gamma_windschitl(x) : log_gamma_lanczos(x);
}

// log_gamma at whole numbers, remembered as they are first asked for; 0.0
// means not computed yet. Every thread writes the same value, so relaxed
// atomic access keeps it race-free without changing any result.
double log_gamma_of_integer(int m) {
    // Static storage starts at zero, which serves as the empty mark. A result that is itself 0.0
    // is merely computed again on each call, and numbers outside the cache are computed directly.
    static std::atomic<double> cache[kLogGammaCacheSize];
    if (m < 0 || m >= kLogGammaCacheSize)
        return log_gamma(static_cast<double>(m));
    double value = cache[m].load(std::memory_order_relaxed);
    if (value == 0.0) {
        value = log_gamma(static_cast<double>(m));
        cache[m].store(value, std::memory_order_relaxed);
    }
    return value;
}

}  // namespace

bool is_double_equal(double a, double b) {
    if (a == b)
        return true;
    // DBL_MIN as the floor keeps the division defined for tiny values. Against 0.0 the test
    // therefore holds only for values that have practically underflowed.
    double const largest = std::fmax(std::fmax(std::fabs(a), std::fabs(b)), DBL_MIN);
    return std::fabs(a - b) / largest <= 100.0 * DBL_EPSILON;
}

// Needs x > 0, since the logarithms of x and of the series are taken.
double log_gamma_lanczos(double x) {
    static double const q[7] = {75122.6331530, 80916.6278952, 36308.2951477, 8687.24529705,
                                1168.92649479, 83.8676043424, 2.50662827511};
    double log_sum = 0.0;
    double series = 0.0;
    for (int n = 0; n < 7; ++n) {
        log_sum += std::log(x + n);
        series += q[n] * std::pow(x, static_cast<double>(n));
    }
    return (x + 0.5) * std::log(x + 5.5) - (x + 5.5) - log_sum + std::log(series);
}

double log_gamma_windschitl(double x) {
    return 0.918938533204673 + (x - 0.5) * std::log(x) - x +
           0.5 * x * std::log(x * std::sinh(1.0 / x) + 1.0 / (810.0 * std::pow(x, 6.0)));
}

double calculate_nfa(int n, int k, double p, double logNT) {
    detail::require(n >= 0 && k >= 0 && k <= n && p > 0.0 && p < 1.0,
                    "the false-alarm count needs 0 <= k <= n and 0 < p < 1");
    if (n == 0 || k == 0)
        return -logNT;
    if (n == k)
        return -logNT - static_cast<double>(n) * std::log10(p);

    double const log1 = log_gamma_of_integer(n + 1) - log_gamma_of_integer(k + 1) -
                        log_gamma_of_integer(n - k + 1) + static_cast<double>(k) * std::log(p) +
                        static_cast<double>(n - k) * std::log(1.0 - p);
    double term = std::exp(log1);
    // The first term underflowed, so it cannot start the sum. Above the expected count n * p the
    // tail is close to that term, whose logarithm is still known; below it the tail is close to 1
    // and its logarithm to 0.
    if (is_double_equal(term, 0.0))
        return static_cast<double>(k) > static_cast<double>(n) * p ? -log1 / M_LN10 - logNT : -logNT;

    double tail = term;
    for (int i = k + 1; i <= n; ++i) {
        // The ratio of neighbouring binomial terms is (n - i + 1) / i * p / (1 - p), so each term
        // follows from the last without new factorials.
        double const binomial = static_cast<double>(n - i + 1) * reciprocal(i);
        double const multiplier = binomial * p / (1.0 - p);
        term *= multiplier;
        tail += term;
        if (binomial < 1.0) {
            // The ratios keep falling, so a geometric series with the current one bounds the terms
            // left out. The loop ends once they could change the result by less than a tenth of
            // its value.
            double const error =
                term * ((1.0 - std::pow(multiplier, static_cast<double>(n - i + 1))) / (1.0 - multiplier) - 1.0);
            if (error < 0.1 * std::fabs(-std::log10(tail) - logNT) * tail)
                break;
        }
    }
    return -std::log10(tail) - logNT;
}

double calculate_rectangle_nfa(LineSegmentRect const& rect, ImageObject<double> const& angles) {
    int points = 0;
    int aligned = 0;
    for (RectangleIterator it = initialize_rectangle_iterator(rect); !is_rectangle_iterator_end(it);
         increase_rectangle_iterator(it)) {
        if (it.x < 0 || it.y < 0 || it.x >= angles.width || it.y >= angles.height)
            continue;
        // Pixels outside the image count in neither number, while undefined pixels inside it count
        // as not aligned and so weaken the rectangle.
        ++points;
        double const angle = angles(static_cast<int>(it.x), static_cast<int>(it.y));
        if (angle != NOTDEF && is_within_angle_tolerance(angle, rect.theta, rect.prec))
            ++aligned;
    }
    return calculate_nfa(points, aligned, rect.p, log_number_of_tests(angles.width, angles.height));
}

NFAEnhancer::NFAEnhancer(ImageObject<double> const& angles, double log_eps)
    : angles_(&angles), log_eps_(log_eps), tries_(5), delta_(0.5) {}

// Returns the number of the stage that succeeded, or -1. Each stage starts from the best rectangle
// of the earlier ones, and even after -1 rect and log_nfa hold the best variant found.
int NFAEnhancer::enhance_nfa(LineSegmentRect& rect, double& log_nfa) const {
    log_nfa = calculate_rectangle_nfa(rect, *angles_);
    if (passes(log_nfa) > 0)
        return 1;
    if (enhance_via_finer_precision(rect, log_nfa) > 0)
        return 2;
    if (enhance_via_reduced_width(rect, log_nfa) > 0)
        return 3;
    if (enhance_via_reduced_rectangle_side1(rect, log_nfa) > 0)
        return 4;
    if (enhance_via_reduced_rectangle_side2(rect, log_nfa) > 0)
        return 5;
    // The shape may have changed since the first pass, so finer precisions are tried again on the
    // new rectangle.
    if (enhance_via_finer_precision(rect, log_nfa) > 0)
        return 6;
    return -1;
}

void NFAEnhancer::keep_if_better(LineSegmentRect const& try_rect, LineSegmentRect& rect, double& log_nfa) const {
    double const try_log_nfa = calculate_rectangle_nfa(try_rect, *angles_);
    // A tie keeps the earlier variant.
    if (try_log_nfa > log_nfa) {
        rect = try_rect;
        log_nfa = try_log_nfa;
    }
}

int NFAEnhancer::enhance_via_finer_precision(LineSegmentRect& rect, double& log_nfa) const {
    LineSegmentRect r = rect;
    for (int n = 0; n < tries_; ++n) {
        // p is the chance of alignment within prec, so both must be halved together. Five steps
        // take p from 0.125 down to about 0.0039.
        r.p /= 2.0;
        r.prec /= 2.0;
        keep_if_better(r, rect, log_nfa);
    }
    return passes(log_nfa);
}

int NFAEnhancer::enhance_via_reduced_width(LineSegmentRect& rect, double& log_nfa) const {
    LineSegmentRect r = rect;
    for (int n = 0; n < tries_; ++n) {
        // The trial keeps shrinking even when a step brought no gain, so a later width can still
        // win. A width of 1.0 allows one step, to 0.5.
        if (r.width - delta_ >= 0.5) {
            r.width -= delta_;
            keep_if_better(r, rect, log_nfa);
        }
    }
    return passes(log_nfa);
}

// Narrows the rectangle by delta and moves its axis by delta / 2 towards the
// side given by the sign of side.
int NFAEnhancer::reduce_side(LineSegmentRect& rect, double& log_nfa, double side) const {
    LineSegmentRect r = rect;
    double const shift = delta_ / 2.0;
    for (int n = 0; n < tries_; ++n) {
        if (r.width - delta_ >= 0.5) {
            // Moving the axis by half of what the width loses keeps one long side in place. With
            // theta 0, side 1 and width 2 around y = 0, the span -1 to 1 becomes -0.5 to 1.
            double const move_x = -side * std::sin(r.theta) * shift;
            double const move_y = side * std::cos(r.theta) * shift;
            r.x1 += move_x;
            r.y1 += move_y;
            r.x2 += move_x;
            r.y2 += move_y;
            r.width -= delta_;
            keep_if_better(r, rect, log_nfa);
        }
    }
    return passes(log_nfa);
}

int NFAEnhancer::enhance_via_reduced_rectangle_side1(LineSegmentRect& rect, double& log_nfa) const {
    return reduce_side(rect, log_nfa, 1.0);
}

int NFAEnhancer::enhance_via_reduced_rectangle_side2(LineSegmentRect& rect, double& log_nfa) const {
    return reduce_side(rect, log_nfa, -1.0);
}

}  // namespace geometric

/*
 * Makes lines that pass close to a vanishing point, mixed with outliers. For each line,
 * lines_towards draws a point, takes the angle from it to the target, disturbs both and hands them
 * to line_at. Angles travel in degrees and become radians only inside the trigonometry.
 */
#include "support/VanishingLines.h"

#include <cmath>

namespace velmo_test {

namespace {

double const kPi = 3.141592653589793;

class LineRandom {
public:
    explicit LineRandom(std::uint64_t seed) : state_(seed) {}
    double uniform(double low, double high) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fit a double exactly, and dividing by 2^53 gives a fraction from 0 up to
        // but not including 1.
        return low + (high - low) * static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t state_;
};

}  // namespace

geometric::GeolineBase line_at(geometric::Geocoordinate<double> const& p, double angle) {
    double const t = angle * kPi / 180.0;
    // The third coefficient makes a * x + b * y + c zero at p: angle 0 through (3, 5) gives 0, -1,
    // 5.
    return geometric::GeolineBase(std::sin(t), -std::cos(t), std::cos(t) * p.y - std::sin(t) * p.x);
}

double angle_towards(geometric::Geocoordinate<double> const& from, geometric::Geocoordinate<double> const& to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / kPi;
}

VanishingLineSet lines_towards(geometric::Geocoordinate<double> const& vp, geometric::Direction direction, int width,
                               int height, int count, std::uint64_t seed) {
    LineRandom random(seed);
    VanishingLineSet set;
    bool const horizontal = direction == geometric::HORIZONTAL_DIRECTION;
    for (int i = 0; i < count; ++i) {
        bool const outlier = i % 10 < 3;
        geometric::Geocoordinate<double> p =
            horizontal ? geometric::Geocoordinate<double>(random.uniform(100, width - 100), random.uniform(40, height - 40))
                       : geometric::Geocoordinate<double>(random.uniform(40, width - 40), random.uniform(100, height - 100));
        double const noise = random.uniform(-0.05, 0.05);
        double const miss = random.uniform(-25.0, 25.0);
        // A miss of 3 becomes 8 and one of -3 becomes -8, which keeps outliers at least 5 degrees
        // off.
        double const angle = angle_towards(p, vp) + (outlier ? (miss >= 0.0 ? miss + 5.0 : miss - 5.0) : noise);
        // The shift comes after the angle is taken; before it, the angle would make up for the
        // offset.
        double const shift = random.uniform(-0.5, 0.5);
        (horizontal ? p.y : p.x) += shift;
        set.lines.push_back(line_at(p, angle));
        set.is_true.push_back(!outlier);
    }
    return set;
}

}  // namespace velmo_test

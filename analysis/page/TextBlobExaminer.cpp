/*
 * Decides whether a blob is a slim, nearly vertical stroke and, if so, gives a line through its
 * centroid. Pixel sums are collected from the blob's runs or from a list of points, then turned
 * into central second moments. Angle and eccentricity are both derived from these moments, so the
 * sums have to be complete before either is asked for. The angle test comes first, and a blob must
 * pass both tests to yield a line.
 */
#include "velmo/analysis/page/TextBlobExaminer.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "imaging/detail/Angles.h"
#include "velmo/imaging/components/BinaryConnectedComponent.h"

namespace geometric {

namespace {

// Adds one run of pixels x = first ... last in row y; the sums are whole
// numbers, so adding them a run at a time gives what adding every pixel does.
void add_run(int first, int last, int y, TextBlobExaminer::TextBlobFeature& f) {
    std::int64_t const a = first;
    std::int64_t const b = last;
    std::int64_t const count = b - a + 1;
    // The product is always even, since an odd a + b goes with an even count. For x = 3 ... 5 this
    // gives 8 * 3 / 2 = 12, and the squares below give 55 - 5 = 50.
    std::int64_t const xs = (a + b) * count / 2;
    // Sum of x^2 for x = a ... b, as S(b) - S(a - 1) with S(n) = n (n + 1) (2n + 1) / 6.
    auto squares_to = [](std::int64_t n) { return n * (n + 1) * (2 * n + 1) / 6; };
    std::int64_t const row = y;
    f.pixel_count += static_cast<unsigned int>(count);
    f.sum_x += static_cast<double>(xs);
    f.sum_y += static_cast<double>(row * count);
    f.sum_xy += static_cast<double>(row * xs);
    f.sum_xx += static_cast<double>(squares_to(b) - squares_to(a - 1));
    f.sum_yy += static_cast<double>(row * row * count);
}

// Needs at least one pixel, as n is a divisor. The 1/12 is the second moment of a pixel of width 1
// about its own centre, so a stroke one pixel wide still has some thickness. The sign of mu_xy is
// turned, as for a y axis pointing the other way.
void set_central_moments(TextBlobExaminer::TextBlobFeature& f) {
    double const n = f.pixel_count;
    double const mx = f.sum_x / n;
    double const my = f.sum_y / n;
    f.mu_xx = f.sum_xx / n - mx * mx + 1.0 / 12.0;
    f.mu_yy = f.sum_yy / n - my * my + 1.0 / 12.0;
    f.mu_xy = -(f.sum_xy / n - mx * my);
}

// Difference between the variances along the major and the minor axis, that is, between the two
// eigenvalues of the moment matrix.
double moment_spread(TextBlobExaminer::TextBlobFeature const& f) {
    double const d = f.mu_yy - f.mu_xx;
    return std::sqrt(4.0 * f.mu_xy * f.mu_xy + d * d);
}

}  // namespace

TextBlobExaminer::TextBlobExaminer(double eccentricity, float tolerance)
    : eccentricity_threshold(eccentricity),
      angle_tolerance(tolerance),
      low_angle(90.0f - tolerance),
      high_angle(90.0f + tolerance) {}

void TextBlobExaminer::get_features_from_blob(std::vector<Geocoordinate<int>> const& points,
                                              TextBlobFeature& feature) {
    // Products in 64 bits: they fit where int products would not.
    for (Geocoordinate<int> const& p : points) {
        std::int64_t const x = p.x;
        std::int64_t const y = p.y;
        feature.pixel_count += 1;
        feature.sum_x += static_cast<double>(x);
        feature.sum_y += static_cast<double>(y);
        feature.sum_xy += static_cast<double>(x * y);
        feature.sum_xx += static_cast<double>(x * x);
        feature.sum_yy += static_cast<double>(y * y);
    }
    set_central_moments(feature);
}

void TextBlobExaminer::get_features_from_blob(TextBlob const& blob, TextBlobFeature& feature) {
    for (BinaryConnectedComponent const* piece = blob.component->get_first_element(); piece != nullptr;
         piece = piece->next())
        for (BinaryStroke::RunEntry const& entry : piece->stroke().run_entries())
            add_run(entry.run->first, entry.run->last, entry.row, feature);
    set_central_moments(feature);
}

float TextBlobExaminer::get_blob_angle(TextBlobFeature& feature) {
    double const s = moment_spread(feature);
    double p;
    double q;
    // Both branches describe the same axis. The one chosen adds two terms of equal sign, which
    // avoids losing digits by subtracting nearly equal numbers.
    if (feature.mu_yy > feature.mu_xx) {
        p = s + (feature.mu_yy - feature.mu_xx);
        q = 2.0 * feature.mu_xy;
    } else {
        p = 2.0 * feature.mu_xy;
        q = s + (feature.mu_xx - feature.mu_yy);
    }
    // No preferred direction, as for a filled square. The 0 returned lies outside the accepted
    // band for tolerances below 90.
    if (std::fabs(p) <= DBL_EPSILON && std::fabs(q) <= DBL_EPSILON)
        return 0.0f;
    // q = 0 gives atan(+-inf), a vertical stroke.
    float const d = static_cast<float>(std::atan(p / q) * (180.0 / detail::pi));
    // Maps atan's -90 ... 90 to angles above 0 and up to 180. A vertical stroke gives 90 for
    // either sign of infinity, a horizontal one 180, and pixels along x = y give 45.
    return d < 0.0f ? -d : 180.0f - d;
}

double TextBlobExaminer::get_blob_eccentricity(TextBlobFeature& feature) {
    double const s = moment_spread(feature);
    double const sum = feature.mu_xx + feature.mu_yy;
    // a and b are the semi-axes of the ellipse with the same second moments. Moments 9 and 25 with
    // mu_xy = 0 give a = 10, b = 6 and an eccentricity of 0.8; values near 1 mean a slim blob.
    double const a = std::sqrt(2.0) * std::sqrt(sum + s);
    double const b = std::sqrt(2.0) * std::sqrt(sum - s);
    return std::sqrt(a * a - b * b) / a;
}

bool TextBlobExaminer::extract_line_from_blob(TextBlob const& blob, GeolineBasePoints<float>& line,
                                              double& eccentricity) {
    TextBlobFeature feature;
    get_features_from_blob(blob, feature);
    if (feature.pixel_count == 0)
        return false;
    // Written so that a NaN (moments of a degenerate blob) finds no line.
    float const angle = get_blob_angle(feature);
    if (!(angle >= low_angle && angle <= high_angle))
        return false;
    double const e = get_blob_eccentricity(feature);
    if (!(e >= eccentricity_threshold))
        return false;
    // Both outputs are written only from here on, so a rejected blob leaves the caller's values as
    // they were.
    eccentricity = e;
    double const n = feature.pixel_count;
    Geocoordinate<float> const centroid(static_cast<float>(feature.sum_x / n), static_cast<float>(feature.sum_y / n));
    line.use_angle_and_point(angle, centroid);
    return true;
}

}  // namespace geometric

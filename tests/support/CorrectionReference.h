#ifndef VELMO_TESTS_SUPPORT_CORRECTIONREFERENCE_H
#define VELMO_TESTS_SUPPORT_CORRECTIONREFERENCE_H

// What the tests of the page correction predict its output with: the
// square-to-quadrilateral map evaluated step by step and the bilinear byte
// rule.

#include <array>
#include <vector>

#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

#include "support/TestImages.h"

namespace velmo_test {

using Corners = std::array<geometric::Geocoordinate<float>, 4>;

inline std::vector<geometric::Geocoordinate<float>> as_points(Corners const& q) {
    return std::vector<geometric::Geocoordinate<float>>(q.begin(), q.end());
}

struct Position {
    double x;
    double y;
};

// Source position of every output pixel, row by row: the projective map of
// the unit square onto the corners at (i / width, j / height), with every
// term summed up step by step as the resampling does.
inline std::vector<Position> source_positions(Corners const& q, int width, int height) {
    float const sx = (q[2].x - q[3].x) + (q[0].x - q[1].x);
    float const sy = (q[2].y - q[3].y) + (q[0].y - q[1].y);
    double g = 0.0, h = 0.0;
    if (sx != 0.0f || sy != 0.0f) {
        double const ax = static_cast<double>(q[1].x) - q[2].x, bx = static_cast<double>(q[3].x) - q[2].x;
        double const ay = static_cast<double>(q[1].y) - q[2].y, by = static_cast<double>(q[3].y) - q[2].y;
        double const det = by * ax - ay * bx;
        g = (sx * by - sy * bx) / det;
        h = (sy * ax - sx * ay) / det;
    }
    // x = (A u + B v + x0) / (g u + h v + 1), y = (Dy u + E v + y0) / (g u + h v + 1).
    double const A = q[1].x * g + (q[1].x - q[0].x), B = q[3].x * h + (q[3].x - q[0].x);
    double const Dy = q[1].y * g + (q[1].y - q[0].y), E = q[3].y * h + (q[3].y - q[0].y);
    std::vector<Position> out;
    double vx = q[0].x, vy = q[0].y, vw = 1.0;
    for (int j = 0; j < height; ++j, vx += B / height, vy += E / height, vw += h / height) {
        double ux = 0.0, uy = 0.0, uw = 0.0;
        for (int i = 0; i < width; ++i, ux += A / width, uy += Dy / width, uw += g / width)
            out.push_back({(ux + vx) / (uw + vw), (uy + vy) / (uw + vw)});
    }
    return out;
}

enum class Band { interior, frame, outside };

inline Band band_of(Position const& p, int width, int height) {
    if (!(p.x >= 0.0 && p.x < width && p.y >= 0.0 && p.y < height))
        return Band::outside;
    int const ix = static_cast<int>(p.x), iy = static_cast<int>(p.y);
    return ix >= 1 && ix <= width - 3 && iy >= 1 && iy <= height - 3 ? Band::interior : Band::frame;
}

// Byte c of the bilinear value at p: each row blended with fx and cut to a
// byte, then the two rows blended with fy and cut, all in single precision.
inline unsigned char bilinear(geometric::Geoimage const& image, Position const& p, int c) {
    int const bytes = bytes_per_pixel(image.obtain_type());
    int const ix = static_cast<int>(p.x), iy = static_cast<int>(p.y);
    float const fx = static_cast<float>(p.x - ix), fy = static_cast<float>(p.y - iy);
    auto const at = [&](int x, int y) { return static_cast<float>(image.get_nth_line(y)[x * bytes + c]); };
    int const top = static_cast<int>(at(ix + 1, iy) * fx + at(ix, iy) * (1.0f - fx));
    int const bottom = static_cast<int>(at(ix + 1, iy + 1) * fx + at(ix, iy + 1) * (1.0f - fx));
    return static_cast<unsigned char>(static_cast<int>(static_cast<float>(top) * (1.0f - fy) +
                                                       static_cast<float>(bottom) * fy));
}

inline unsigned char floor_pixel(geometric::Geoimage const& image, Position const& p, int c) {
    int const bytes = bytes_per_pixel(image.obtain_type());
    return image.get_nth_line(static_cast<int>(p.y))[static_cast<int>(p.x) * bytes + c];
}

}  // namespace velmo_test

#endif

#ifndef VELMO_TESTS_BOUNDARY_CORRECTION_CORRECTIONREFERENCE_H
#define VELMO_TESTS_BOUNDARY_CORRECTION_CORRECTIONREFERENCE_H

// What the tests of the page correction predict its output with: the
// square-to-quadrilateral map evaluated step by step, the bilinear byte rule
// and small images made from a pixel function.

#include <array>
#include <cstdint>
#include <vector>

#include <velmo/imaging/geometry/Geocoordinate.h>
#include <velmo/imaging/image/Geoimage.h>

namespace correction_reference {

using geometric::Geoimage;
using Corners = std::array<geometric::Geocoordinate<float>, 4>;

inline std::vector<geometric::Geocoordinate<float>> as_points(Corners const& q) {
    return std::vector<geometric::Geocoordinate<float>>(q.begin(), q.end());
}

inline int bytes_per_pixel(Geoimage::ImageType type) {
    return type == Geoimage::COLOR ? 3 : (type == Geoimage::BGRA ? 4 : 1);
}

// An image whose channel c of pixel (x, y) is value(x, y, c); a bitonal
// pixel is black where the value is odd.
template <class Value>
Geoimage make_image(int width, int height, Geoimage::ImageType type, Value value) {
    Geoimage image(height, width, type);
    int const bytes = bytes_per_pixel(type);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = image.get_nth_line(y);
        for (int x = 0; x < width; ++x) {
            if (type == Geoimage::BITONAL) {
                image.fast_set_pixel_binary_image(row, x, value(x, y, 0) & 1);
                continue;
            }
            for (int c = 0; c < bytes; ++c)
                row[x * bytes + c] = static_cast<unsigned char>(value(x, y, c));
        }
    }
    return image;
}

// Bytes that differ from pixel to pixel and channel to channel.
inline int scrambled(int x, int y, int c) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h & 0xff);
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
inline unsigned char bilinear(Geoimage const& image, Position const& p, int c) {
    int const bytes = bytes_per_pixel(image.obtain_type());
    int const ix = static_cast<int>(p.x), iy = static_cast<int>(p.y);
    float const fx = static_cast<float>(p.x - ix), fy = static_cast<float>(p.y - iy);
    auto const at = [&](int x, int y) { return static_cast<float>(image.get_nth_line(y)[x * bytes + c]); };
    int const top = static_cast<int>(at(ix + 1, iy) * fx + at(ix, iy) * (1.0f - fx));
    int const bottom = static_cast<int>(at(ix + 1, iy + 1) * fx + at(ix, iy + 1) * (1.0f - fx));
    return static_cast<unsigned char>(static_cast<int>(static_cast<float>(top) * (1.0f - fy) +
                                                       static_cast<float>(bottom) * fy));
}

inline unsigned char floor_pixel(Geoimage const& image, Position const& p, int c) {
    int const bytes = bytes_per_pixel(image.obtain_type());
    return image.get_nth_line(static_cast<int>(p.y))[static_cast<int>(p.x) * bytes + c];
}

}  // namespace correction_reference

#endif

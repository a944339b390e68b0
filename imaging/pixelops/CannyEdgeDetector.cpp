#include "velmo/imaging/pixelops/CannyEdgeDetector.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

namespace {

// Entry i is sqrt(i) rounded to the nearest integer: k for k^2 - k < i <= k^2 + k.
constexpr std::array<std::uint8_t, 32768> make_root_table() {
    std::array<std::uint8_t, 32768> table{};
    int k = 0;
    for (int i = 0; i < 32768; ++i) {
        while (i > k * k + k)
            ++k;
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(k);
    }
    return table;
}

constexpr std::array<std::uint8_t, 32768> kRoot = make_root_table();

// Edge-map states while the detector runs. A candidate is reachable by edge
// following when its magnitude lies above low, and starts a chain when it is
// at least high; only kEdge survives the end.
constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kLowCandidate = 64;   // magnitude exactly low
constexpr std::uint8_t kReachable = 128;
constexpr std::uint8_t kStrongBit = 1;
constexpr std::uint8_t kEdge = 255;

constexpr int kMaxFollowDepth = 64;

int clamp_gradient(int v) { return std::min(std::max(v, -127), 127); }

// Gradients and magnitudes of one row; the rows are recycled as the pass moves down.
struct GradientRow {
    std::vector<std::int8_t> gx, gy;
    std::vector<std::uint8_t> mag;

    explicit GradientRow(int width) : gx(width), gy(width), mag(width) {}
};

struct Scratch {
    std::vector<std::int16_t> weighted;  // up + 2 mid + down, per column
    std::vector<std::int16_t> dy;        // down - up, per column
    std::vector<std::uint16_t> squared;  // gx^2 + gy^2
    std::array<GradientRow, 3> rows;

    explicit Scratch(int width)
        : weighted(width), dy(width), squared(width), rows{GradientRow(width), GradientRow(width), GradientRow(width)} {}
};

// Gradients of row r (r < height - 1) for columns 0 .. width - 2, the only
// ones the suppression reads. Outside rows and columns repeat the nearest
// inside one for the differences; the smoothing across the differences
// mirrors the one neighbour at the first row and column.
void compute_gradient_row(unsigned char const* image, int width, int r, Scratch& s, GradientRow& out) {
    unsigned char const* const mid = image + static_cast<std::ptrdiff_t>(r) * width;
    unsigned char const* const down = mid + width;
    unsigned char const* const up = r > 0 ? mid - width : down;
    unsigned char const* const up_repeated = r > 0 ? mid - width : mid;
    std::int16_t* const weighted = s.weighted.data();
    std::int16_t* const dy = s.dy.data();
    for (int c = 0; c < width; ++c) {
        weighted[c] = static_cast<std::int16_t>(up[c] + 2 * mid[c] + down[c]);
        dy[c] = static_cast<std::int16_t>(down[c] - up_repeated[c]);
    }
    std::int8_t* const gx = out.gx.data();
    std::int8_t* const gy = out.gy.data();
    std::uint16_t* const squared = s.squared.data();
    int const gx0 = clamp_gradient((weighted[1] - weighted[0]) / 4);
    int const gy0 = clamp_gradient((2 * (dy[0] + dy[1])) / 4);
    gx[0] = static_cast<std::int8_t>(gx0);
    gy[0] = static_cast<std::int8_t>(gy0);
    squared[0] = static_cast<std::uint16_t>(gx0 * gx0 + gy0 * gy0);
    for (int x = 1; x < width - 1; ++x) {
        int const vx = clamp_gradient((weighted[x + 1] - weighted[x - 1]) / 4);
        int const vy = clamp_gradient((dy[x - 1] + 2 * dy[x] + dy[x + 1]) / 4);
        gx[x] = static_cast<std::int8_t>(vx);
        gy[x] = static_cast<std::int8_t>(vy);
        squared[x] = static_cast<std::uint16_t>(vx * vx + vy * vy);
    }
    std::uint8_t* const mag = out.mag.data();
    for (int x = 0; x < width - 1; ++x)
        mag[x] = kRoot[squared[x]];
}

struct Neighbourhood {
    std::uint8_t const* up;
    std::uint8_t const* mid;
    std::uint8_t const* down;
};

// The two interpolated differences across the gradient direction; the pixel
// is a local maximum when mag1 <= 0 and mag2 < 0.
bool is_local_maximum(Neighbourhood const& n, int x, int gx, int gy, int m) {
    int const xp = -(gx * 65536) / m;
    int const yp = (gy * 65536) / m;
    std::uint8_t const* const u = n.up + x;
    std::uint8_t const* const c = n.mid + x;
    std::uint8_t const* const d = n.down + x;
    int mag1;
    int mag2;
    if (gx < 0) {
        if (gy >= 0) {
            if (-gx < gy) {
                mag1 = (u[1] - u[0]) * xp + (u[0] - m) * yp;
                mag2 = (d[-1] - d[0]) * xp + (d[0] - m) * yp;
            } else {
                mag1 = (u[1] - c[1]) * yp + (c[1] - m) * xp;
                mag2 = (d[-1] - c[-1]) * yp + (c[-1] - m) * xp;
            }
        } else if (-gx > -gy) {
            mag1 = (c[1] - d[1]) * yp + (c[1] - m) * xp;
            mag2 = (c[-1] - u[-1]) * yp + (c[-1] - m) * xp;
        } else {
            mag1 = (d[1] - d[0]) * xp + (m - d[0]) * yp;
            mag2 = (u[-1] - u[0]) * xp + (m - u[0]) * yp;
        }
    } else if (gy < 0) {
        if (gx >= -gy) {
            mag1 = (c[-1] - d[-1]) * yp + (m - c[-1]) * xp;
            mag2 = (c[1] - u[1]) * yp + (m - c[1]) * xp;
        } else {
            mag1 = (d[0] - d[-1]) * xp + (m - d[0]) * yp;
            mag2 = (u[0] - u[1]) * xp + (m - u[0]) * yp;
        }
    } else if (gx < gy) {
        mag1 = (u[0] - u[-1]) * xp + (u[0] - m) * yp;
        mag2 = (d[0] - d[1]) * xp + (d[0] - m) * yp;
    } else {
        mag1 = (u[-1] - c[-1]) * yp + (m - c[-1]) * xp;
        mag2 = (d[1] - c[1]) * yp + (m - c[1]) * xp;
    }
    return mag1 <= 0 && mag2 < 0;
}

// Marks the candidates of row y (columns 1 .. width - 3) in the zeroed edge row.
void suppress_row(GradientRow const& row, Neighbourhood const& n, int width, int low, int high,
                  std::uint8_t* edges) {
    for (int x = 1; x <= width - 3; ++x) {
        int const m = n.mid[x];
        if (m < low || m == 0)
            continue;
        if (!is_local_maximum(n, x, row.gx[x], row.gy[x], m))
            continue;
        std::uint8_t const state = m > low ? kReachable : kLowCandidate;
        edges[x] = m >= high ? static_cast<std::uint8_t>(state | kStrongBit) : state;
    }
}

// One pass: the gradients of row y + 1 are made just before row y is suppressed.
void mark_candidates(unsigned char const* image, int width, int height, int low, int high, Scratch& s,
                     std::uint8_t* edges) {
    compute_gradient_row(image, width, 0, s, s.rows[0]);
    compute_gradient_row(image, width, 1, s, s.rows[1]);
    for (int y = 1; y <= height - 3; ++y) {
        GradientRow& next = s.rows[static_cast<std::size_t>((y + 1) % 3)];
        compute_gradient_row(image, width, y + 1, s, next);
        Neighbourhood const n{s.rows[static_cast<std::size_t>((y - 1) % 3)].mag.data(),
                              s.rows[static_cast<std::size_t>(y % 3)].mag.data(), next.mag.data()};
        suppress_row(s.rows[static_cast<std::size_t>(y % 3)], n, width, low, high,
                     edges + static_cast<std::ptrdiff_t>(y) * width);
    }
}

// Depth-first following from a strong pixel, neighbours in the order left,
// up-left, up, up-right, right, down-right, down, down-left; a pixel reached
// at depth 65 is marked but not followed further. Candidates lie off the
// image border, so every neighbour is inside the map.
void follow_edge(std::uint8_t* edges, std::ptrdiff_t start, std::ptrdiff_t const (&offsets)[8]) {
    struct Frame {
        std::ptrdiff_t at;
        int next;
    };
    std::array<Frame, kMaxFollowDepth + 1> stack;
    int depth = 0;
    stack[0] = Frame{start, 0};
    while (depth >= 0) {
        Frame& f = stack[static_cast<std::size_t>(depth)];
        if (f.next == 8) {
            --depth;
            continue;
        }
        std::ptrdiff_t const q = f.at + offsets[f.next++];
        if ((edges[q] & ~kStrongBit) != kReachable)
            continue;
        edges[q] = kEdge;
        if (depth < kMaxFollowDepth)
            stack[static_cast<std::size_t>(++depth)] = Frame{q, 0};
    }
}

bool starts_chain(std::uint8_t state) { return state == (kReachable | kStrongBit) || state == (kLowCandidate | kStrongBit); }

void apply_hysteresis(std::uint8_t* edges, int width, int height) {
    std::ptrdiff_t const w = width;
    std::ptrdiff_t const offsets[8] = {-1, -w - 1, -w, -w + 1, 1, w + 1, w, w - 1};
    std::ptrdiff_t const n = w * height;
    std::ptrdiff_t i = 0;
    while (i < n) {
        // Skip empty stretches a word at a time; the map is mostly empty.
        if (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, edges + i, sizeof word);
            if (word == 0) {
                i += 8;
                continue;
            }
        }
        if (starts_chain(edges[i])) {
            edges[i] = kEdge;
            follow_edge(edges, i, offsets);
        }
        ++i;
    }
    for (std::ptrdiff_t k = 0; k < n; ++k)
        edges[k] = edges[k] == kEdge ? kEdge : kNone;
}

Scratch make_scratch(int width) {
    try {
        return Scratch(width);
    } catch (std::bad_alloc const&) {
        throw Geometricexception("error while detecting edges, could not allocate enough memory");
    }
}

}  // namespace

void CannyEdgeDetector::perform_edge_detect(int low, int high, Geoimage const& in, Geoimage& out) {
    if (in.obtain_type() != Geoimage::GREY || (in.PixelNum() > 0 && in.Empty()))
        throw Geometricexception("edge detection needs a grey image");
    int const width = in.Width();
    int const height = in.Height();
    Scratch scratch = make_scratch(width);
    // The map gets a buffer of its own; a page that shares out's pixels is read from a copy.
    bool const shared = &in == &out || (!in.Empty() && in.obtain_buffer() == out.obtain_buffer());
    Geoimage const copy = shared ? in : Geoimage();
    Geoimage const& source = shared ? copy : in;
    out = Geoimage();
    out.reset(height, width, Geoimage::GREY, source.X_Resolution(), source.Y_Resolution());
    if (width < 4 || height < 4)
        return;
    std::uint8_t* const edges = out.obtain_buffer();
    mark_candidates(source.obtain_buffer(), width, height, low, high, scratch, edges);
    apply_hysteresis(edges, width, height);
}

}  // namespace geometric

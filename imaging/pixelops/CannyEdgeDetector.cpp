#include "velmo/imaging/pixelops/CannyEdgeDetector.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ImageView.h"
#include "imaging/detail/Intrinsics.h"
#include "imaging/detail/Words.h"
#include "imaging/pixelops/CannyGradients.h"

namespace geometric {

namespace {

// Edge-map states while the detector runs. A candidate can be reached by edge
// following only when its magnitude lies above low; only kEdge survives the end.
constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kLowCandidate = 64;  // magnitude exactly low
constexpr std::uint8_t kReachable = 128;
constexpr std::uint8_t kEdge = 255;

constexpr int kMaxFollowDepth = 64;

// Gradients of one row; three rows are recycled as the pass moves down.
struct GradientRow {
    std::vector<std::int8_t> gx, gy;

    explicit GradientRow(int width) : gx(width), gy(width) {}
};

struct Scratch {
    std::vector<std::uint16_t> squared;  // gx^2 + gy^2
    std::array<GradientRow, 3> rows;
    std::vector<std::uint8_t> magnitudes;  // three rows, ring order
    std::vector<int> columns;              // columns that pass the lower threshold
    std::vector<int> strong_columns;       // strong candidates of the row

    explicit Scratch(int width)
        : squared(width), rows{GradientRow(width), GradientRow(width), GradientRow(width)},
          magnitudes(3 * static_cast<std::size_t>(width)), columns(width), strong_columns(width) {}
};

using Page = detail::ImageView<unsigned char const>;
using EdgeMap = detail::ImageView<std::uint8_t>;

// Gradients of row r (r < height - 1) for columns 0 .. width - 2, the only
// ones the suppression reads. Outside rows and columns repeat the nearest
// inside one for the differences; the smoothing across the differences
// mirrors the one neighbour at the first row and column.
void compute_gradient_row(Page page, int r, Scratch& s, GradientRow& out, std::uint8_t* mag) {
    unsigned char const* const mid = page.row(r);
    unsigned char const* const down = page.row(r + 1);
    unsigned char const* const up = r > 0 ? page.row(r - 1) : down;
    unsigned char const* const up_repeated = r > 0 ? page.row(r - 1) : mid;
    detail::InstructionSet const set = detail::best_instruction_set();
    detail::canny_gradient_row(set, detail::GradientRows{up, mid, down, up_repeated}, page.width, out.gx.data(),
                               out.gy.data(), s.squared.data());
    detail::canny_magnitudes(set, s.squared.data(), page.width - 1, mag);
}

// Exact quotients floor(n / m) for 0 <= n < 2^23 and 1 <= m <= 181 as
// (n * kReciprocal[m]) >> 32: rounding the reciprocal up adds less than
// n / 2^32 < 1 / 512 to n / m, short of the 1 / m gap to the next integer.
constexpr std::array<std::uint64_t, 182> make_reciprocals() {
    std::array<std::uint64_t, 182> table{};
    for (std::uint64_t m = 1; m < table.size(); ++m)
        table[m] = ((std::uint64_t{1} << 32) + m - 1) / m;
    return table;
}

constexpr std::array<std::uint64_t, 182> kReciprocal = make_reciprocals();

// gradient * 65536 / m, truncated toward zero.
int scaled_quotient(int gradient, int m) {
    std::uint64_t const n = static_cast<std::uint64_t>(gradient < 0 ? -gradient : gradient) << 16;
    int const q = static_cast<int>((n * kReciprocal[static_cast<std::size_t>(m)]) >> 32);
    return gradient < 0 ? -q : q;
}

// The suppression compares a pixel with two interpolated neighbours across its
// gradient: in each of the eight direction sectors the difference on one side
// is (m(P) - m(Q)) * alpha + (m(Q) - m) * beta, and on the other side the same
// with P and Q mirrored through the pixel. Steep sectors take alpha from xp and
// beta from yp, flat ones the other way round.
struct Sector {
    int px, py, qx, qy;
    int alpha_sign, beta_sign;
};

// Indexed by 4 (gx < 0) + 2 (gy < 0) + steep.
constexpr Sector kSectors[8] = {
    {-1, -1, -1, 0, +1, -1}, {-1, -1, 0, -1, -1, +1},  // gx >= 0, gy >= 0
    {-1, 1, -1, 0, -1, -1},  {-1, 1, 0, 1, -1, -1},    // gx >= 0, gy < 0
    {1, -1, 1, 0, +1, +1},   {1, -1, 0, -1, +1, +1},   // gx < 0, gy >= 0
    {1, 1, 1, 0, -1, +1},    {1, 1, 0, 1, +1, -1},     // gx < 0, gy < 0
};

struct SectorOffsets {
    std::ptrdiff_t p, q, mirrored_p, mirrored_q;
};

// Magnitude rows lie in one ring buffer; offsets from the centre pixel hold for a whole row.
std::array<SectorOffsets, 8> sector_offsets(std::ptrdiff_t to_up, std::ptrdiff_t to_down) {
    auto at = [&](int dx, int dy) { return dx + (dy < 0 ? to_up : dy > 0 ? to_down : 0); };
    std::array<SectorOffsets, 8> offsets{};
    for (std::size_t i = 0; i < 8; ++i) {
        Sector const& s = kSectors[i];
        offsets[i] = SectorOffsets{at(s.px, s.py), at(s.qx, s.qy), at(-s.px, -s.py), at(-s.qx, -s.qy)};
    }
    return offsets;
}

constexpr int kBlock = 8;

// True when some of the 8 bytes at p is at least threshold (1 .. 255).
bool any_at_least(std::uint8_t const* p, int threshold) {
    return detail::bytes_at_least(detail::load_le64(p), static_cast<unsigned>(threshold)) != 0;
}

// Marks the candidates of row y (columns 1 .. width - 3) in the zeroed edge
// row and lists the strong ones in s.strong_columns; returns their number.
// Pixels at or above the lower threshold are gathered first, so the sector
// tests run without branches that depend on the page.
int suppress_row(GradientRow const& row, std::uint8_t const* mid, std::ptrdiff_t to_up, std::ptrdiff_t to_down,
                 int width, int low, int high, Scratch& s, std::uint8_t* edges) {
    int const lowest = std::max(low, 1);
    int* const list = s.columns.data();
    int count = 0;
    for (int x0 = 1; x0 <= width - 3; x0 += kBlock) {
        int const end = std::min(x0 + kBlock, width - 2);
        if (end - x0 == kBlock && lowest <= 255 && !any_at_least(mid + x0, lowest))
            continue;
        for (int x = x0; x < end; ++x) {
            list[count] = x;
            count += mid[x] >= lowest;
        }
    }
    std::array<SectorOffsets, 8> const offsets = sector_offsets(to_up, to_down);
    int* const strong = s.strong_columns.data();
    int n_strong = 0;
    for (int i = 0; i < count; ++i) {
        int const x = list[i];
        int const gx = row.gx[static_cast<std::size_t>(x)];
        int const gy = row.gy[static_cast<std::size_t>(x)];
        int const m = mid[x];
        int const quadrant = (gx < 0) * 2 + (gy < 0);
        int const ax = gx < 0 ? -gx : gx;
        int const ay = gy < 0 ? -gy : gy;
        bool const steep = quadrant == 3 ? ax <= ay : ax < ay;
        std::size_t const sector = static_cast<std::size_t>(quadrant * 2 + steep);
        int const xp = -scaled_quotient(gx, m);
        int const yp = scaled_quotient(gy, m);
        int const alpha = kSectors[sector].alpha_sign * (steep ? xp : yp);
        int const beta = kSectors[sector].beta_sign * (steep ? yp : xp);
        SectorOffsets const& o = offsets[sector];
        std::uint8_t const* const c = mid + x;
        int const mag1 = (c[o.p] - c[o.q]) * alpha + (c[o.q] - m) * beta;
        int const mag2 = (c[o.mirrored_p] - c[o.mirrored_q]) * alpha + (c[o.mirrored_q] - m) * beta;
        bool const candidate = mag1 <= 0 && mag2 < 0;
        std::uint8_t const state = m > low ? kReachable : kLowCandidate;
        edges[x] = candidate ? state : kNone;
        strong[n_strong] = x;
        n_strong += candidate && m >= high;
    }
    return n_strong;
}

// One pass: the gradients of row y + 1 are made just before row y is
// suppressed. Returns the strong candidates in row order.
std::vector<std::ptrdiff_t> mark_candidates(Page page, int low, int high, Scratch& s, EdgeMap edges) {
    int const width = page.width;
    auto magnitudes = [&](int r) { return s.magnitudes.data() + static_cast<std::ptrdiff_t>(r % 3) * width; };
    std::vector<std::ptrdiff_t> strong;
    compute_gradient_row(page, 0, s, s.rows[0], magnitudes(0));
    compute_gradient_row(page, 1, s, s.rows[1], magnitudes(1));
    for (int y = 1; y <= page.height - 3; ++y) {
        compute_gradient_row(page, y + 1, s, s.rows[static_cast<std::size_t>((y + 1) % 3)], magnitudes(y + 1));
        std::uint8_t const* const mid = magnitudes(y);
        std::ptrdiff_t const row_start = edges.row(y) - edges.data;
        int const n = suppress_row(s.rows[static_cast<std::size_t>(y % 3)], mid, magnitudes(y - 1) - mid,
                                   magnitudes(y + 1) - mid, width, low, high, s, edges.row(y));
        for (int i = 0; i < n; ++i)
            strong.push_back(row_start + s.strong_columns[static_cast<std::size_t>(i)]);
    }
    return strong;
}

// Neighbours in following order: left, up-left, up, up-right, right,
// down-right, down, down-left.
struct NeighbourOffsets {
    std::ptrdiff_t d[8];

    explicit NeighbourOffsets(std::ptrdiff_t w) : d{-1, -w - 1, -w, -w + 1, 1, w + 1, w, w - 1} {}
};

bool is_reachable(std::uint8_t state) { return state == kReachable; }

// Bit k set when neighbour k can be reached.
unsigned reachable_neighbours(std::uint8_t const* edges, std::ptrdiff_t at, NeighbourOffsets const& n) {
    unsigned mask = 0;
    for (unsigned k = 0; k < 8; ++k)
        mask |= static_cast<unsigned>(is_reachable(edges[at + n.d[k]])) << k;
    return mask;
}

// Depth-first following from a strong pixel; a pixel reached at depth 65 is
// marked but not followed further. A frame remembers which neighbours were
// reachable when it was entered and checks each again before taking it, as a
// deeper branch may have taken it meanwhile. Candidates lie off the image
// border, so every neighbour is inside the map.
void follow_edge(std::uint8_t* edges, std::ptrdiff_t start, NeighbourOffsets const& n) {
    struct Frame {
        std::ptrdiff_t at;
        unsigned pending;
    };
    std::array<Frame, kMaxFollowDepth + 1> stack;
    int depth = 0;
    stack[0] = Frame{start, reachable_neighbours(edges, start, n)};
    while (depth >= 0) {
        Frame& f = stack[static_cast<std::size_t>(depth)];
        if (f.pending == 0) {
            --depth;
            continue;
        }
        int const k = detail::count_trailing_zeros(f.pending);
        f.pending &= f.pending - 1;
        std::ptrdiff_t const q = f.at + n.d[k];
        if (!is_reachable(edges[q]))
            continue;
        edges[q] = kEdge;
        if (depth < kMaxFollowDepth)
            stack[static_cast<std::size_t>(++depth)] = Frame{q, reachable_neighbours(edges, q, n)};
    }
}

// Chains start in row order from the strong candidates that no earlier chain took.
void apply_hysteresis(EdgeMap map, std::vector<std::ptrdiff_t> const& strong) {
    std::uint8_t* const edges = map.data;
    NeighbourOffsets const n(map.stride);
    for (std::ptrdiff_t at : strong)
        if (edges[at] != kEdge) {
            edges[at] = kEdge;
            follow_edge(edges, at, n);
        }
    for (int y = 0; y < map.height; ++y) {
        std::uint8_t* const row = map.row(y);
        for (int x = 0; x < map.width; ++x)
            row[x] = row[x] == kEdge ? kEdge : kNone;
    }
}

// The map gets a buffer of its own. Out of memory half way, out keeps no
// part of a map.
void detect_edges(int low, int high, Geoimage const& in, Geoimage& out) {
    int const width = in.Width();
    int const height = in.Height();
    Scratch scratch(width);
    out = Geoimage();
    out.reset(height, width, Geoimage::GREY, in.X_Resolution(), in.Y_Resolution());
    if (width < 4 || height < 4)
        return;
    EdgeMap const edges = detail::packed_view(out.obtain_buffer(), width, height);
    try {
        std::vector<std::ptrdiff_t> const strong =
            mark_candidates(detail::packed_view(in.obtain_buffer(), width, height), low, high, scratch, edges);
        apply_hysteresis(edges, strong);
    } catch (std::bad_alloc const&) {
        out = Geoimage();
        throw;
    }
}

}  // namespace

void CannyEdgeDetector::perform_edge_detect(int low, int high, Geoimage const& in, Geoimage& out) {
    detail::require_grey(in);
    detail::produce_apart(in, out,
                          [low, high](Geoimage const& page, Geoimage& edges) { detect_edges(low, high, page, edges); });
}

}  // namespace geometric

#include "velmo/imaging/pixelops/AverageFiltering.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <boost/circular_buffer.hpp>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ConstantDivisor.h"
#include "imaging/detail/ImageView.h"
#include "imaging/detail/Sizes.h"
#include "imaging/pixelops/BoxSums.h"

namespace geometric {

namespace {

using detail::to_size;

// (2 S + N) / (2 N): the window mean rounded half up, for sums of pixels no
// larger than max_pixel.
detail::RoundedMeanDivision rounded_mean(int wx, int wy, std::uint64_t max_pixel) {
    std::uint32_t const n = static_cast<std::uint32_t>(wx) * static_cast<std::uint32_t>(wy);
    detail::ConstantDivisor const divide(2 * n, 2 * max_pixel * n + n);
    return {n, divide.multiplier(), divide.shift()};
}

// 2 S + N of a window of N bytes must fit the 32-bit sums: 511 N < 2^32.
constexpr std::int64_t kLargestWindow = 8405020;

struct Window {
    int wx;
    int wy;
};

// Along a side of one pixel every window sees that pixel alone, whatever its
// size: the window is cut to 1 there, which gives the same means.
Window mean_window(Geoimage const& in, int wx, int wy) {
    detail::require(wx >= 1 && wy >= 1 && wx % 2 == 1 && wy % 2 == 1, "mean filter windows must have odd sizes");
    detail::require_byte_rows(in);
    Window const window{in.Width() == 1 ? 1 : wx, in.Height() == 1 ? 1 : wy};
    detail::require(static_cast<std::int64_t>(window.wx) * window.wy <= kLargestWindow,
                    "mean filter windows must not hold more than 8405020 pixels");
    return window;
}

// Index i of the infinite mirror of 0 .. n - 1 that does not repeat the edge
// (... 2 1 | 0 1 2 ... n-2 n-1 | n-2 ...).
int reflect(int i, int n) {
    if (n == 1)
        return 0;
    int const period = 2 * (n - 1);
    i %= period;
    if (i < 0)
        i += period;
    return i < n ? i : period - i;
}

// A patch of the mirrored image: patch (p, q) = in (reflect (x0 + p), reflect (y0 + q)).
struct Patch {
    int x0;
    int y0;
    int width;
    int height;
};

// The columns of a patch: which input column each one shows, and the stretch
// that lies inside the image (copied as one run).
struct PatchColumns {
    std::vector<int> column;
    int inside_begin;
    int inside_end;

    PatchColumns(Patch const& patch, int width)
        : column(to_size(patch.width)),
          inside_begin(std::clamp(-patch.x0, 0, patch.width)),
          inside_end(std::clamp(width - patch.x0, inside_begin, patch.width)) {
        for (int p = 0; p < patch.width; ++p)
            column[p] = reflect(patch.x0 + p, width);
    }

    // Row q of the patch into o.
    void copy_row(Geoimage const& in, Patch const& patch, int q, unsigned char* o) const {
        // Rows of width bytes, as the other filters read them, whatever the type.
        unsigned char const* row = in.begin() + to_size(reflect(patch.y0 + q, in.Height())) * to_size(in.Width());
        for (int p = 0; p < inside_begin; ++p)
            o[p] = row[column[p]];
        if (inside_end > inside_begin)
            std::memcpy(o + inside_begin, row + patch.x0 + inside_begin, to_size(inside_end - inside_begin));
        for (int p = inside_end; p < static_cast<int>(column.size()); ++p)
            o[p] = row[column[p]];
    }
};

void copy_mirrored(Geoimage const& in, Patch const& patch, unsigned char* dst) {
    detail::ImageView<unsigned char> const out = detail::packed_view(dst, patch.width, patch.height);
    PatchColumns const columns(patch, in.Width());
    for (int q = 0; q < patch.height; ++q)
        columns.copy_row(in, patch, q, out.row(q));
}

// The image with hx mirrored columns on either side and hy mirrored rows
// above and below, as rows made when they are asked for, in increasing
// order; the last `kept` rows asked for stay valid. It stands for the padded
// image without a page-sized copy.
class MirroredRows {
public:
    MirroredRows(Geoimage const& in, int hx, int hy, int kept)
        : width(in.Width() + 2 * hx),
          height(in.Height() + 2 * hy),
          in_(in),
          patch_{-hx, -hy, width, height},
          columns_(patch_, in.Width()),
          kept_(kept),
          rows_(to_size(kept) * to_size(width)),
          made_(to_size(kept), -1) {}

    unsigned char const* row(int q) {
        std::size_t const slot = to_size(q % kept_);
        unsigned char* const o = rows_.data() + slot * to_size(width);
        if (made_[slot] != q) {
            columns_.copy_row(in_, patch_, q, o);
            made_[slot] = q;
        }
        return o;
    }

    int const width;
    int const height;

private:
    Geoimage const& in_;
    Patch const patch_;
    PatchColumns const columns_;
    int const kept_;
    std::vector<unsigned char> rows_;
    std::vector<int> made_;
};

// One output row from the column sums: a running sum of wx columns.
void emit_row(std::uint32_t const* column, int out_width, int wx, detail::RoundedMeanDivision const& mean,
              std::uint32_t* o) {
    std::uint32_t sum = 0;
    for (int j = 0; j < wx; ++j)
        sum += column[j];
    o[0] = mean(sum);
    for (int j = 1; j < out_width; ++j) {
        sum += column[j - 1 + wx] - column[j - 1];
        o[j] = mean(sum);
    }
}

// The block workers: the rounded mean of every window that lies wholly
// inside src, centred at (c, r), goes to pixel (c - ox) of dst's row r - oy.
// This one keeps a rolling summed-area table of wy + 1 rows.
template <class Rows>
void rolling_table_means(Rows&& src, detail::ImageView<unsigned char> dst, int wx, int wy, int ox, int oy) {
    int const hx = wx / 2;
    int const hy = wy / 2;
    if (src.height <= 2 * hy || src.width <= 2 * hx)
        return;
    std::size_t const table_width = to_size(src.width) + 1;
    std::size_t const table_rows = to_size(wy) + 1;
    // Unsigned sums may wrap on large blocks; window sums, as differences,
    // stay exact.
    std::vector<std::uint32_t> table(table_rows * table_width, 0u);
    auto table_row = [&](std::size_t k) { return table.data() + (k % table_rows) * table_width; };
    // T[r + 1][c + 1] = T[r + 1][c] - T[r][c] + src[r][c] + T[r][c + 1], kept
    // as T[r][c + 1] plus the running sum of row r.
    detail::InstructionSet const set = detail::best_instruction_set();
    auto integrate = [&](std::uint32_t const* above, unsigned char const* row, std::uint32_t* t) {
        detail::integrate_row(set, above, row, table_width - 1, t);
    };
    for (int r = 0; r < wy; ++r)
        integrate(table_row(to_size(r)), src.row(r), table_row(to_size(r) + 1));

    detail::RoundedMeanDivision const mean = rounded_mean(wx, wy, 255);
    std::size_t top = 0;
    for (int r = hy; r < src.height - hy; ++r) {
        std::uint32_t* t = table_row(top);
        std::uint32_t const* b = table_row(top + to_size(wy));
        // The window of column c spans table columns c - hx ... c + hx + 1.
        detail::table_row_means(set, t, b, wx, src.width - 2 * hx, mean, dst.row(r - oy) + hx - ox);
        int const entering = r + hy + 1;
        if (entering < src.height)
            integrate(b, src.row(entering), t);
        top = (top + 1) % table_rows;
    }
}

// This one sums every window directly (wx * wy additions per pixel).
void direct_means(detail::ImageView<unsigned char const> src, detail::ImageView<unsigned char> dst, int wx, int wy,
                  int ox, int oy) {
    int const hx = wx / 2;
    int const hy = wy / 2;
    double const n = static_cast<double>(wx) * wy;
    for (int r = hy; r < src.height - hy; ++r)
        for (int c = hx; c < src.width - hx; ++c) {
            unsigned sum = 0;
            for (int y = r - hy; y <= r + hy; ++y) {
                unsigned char const* row = src.row(y);
                for (int x = c - hx; x <= c + hx; ++x)
                    sum += row[x];
            }
            dst.row(r - oy)[c - ox] = static_cast<unsigned char>(static_cast<int>(sum / n + 0.5));
        }
}

// The byte kernel over a source of at least wy rows: row k of out gets the
// means of the windows whose top row is k. Column sums and row means a row at
// a time, in the widest instruction set this processor runs.
template <class Rows>
void box_means(Rows&& src, detail::ImageView<unsigned char> out, int wx, int wy) {
    detail::InstructionSet const set = detail::best_instruction_set();
    std::size_t const width = to_size(src.width);
    std::vector<std::uint32_t> column(width, 0u);
    for (int r = 0; r < wy; ++r)
        detail::add_row_to_columns(set, column.data(), src.row(r), nullptr, width);
    detail::RoundedMeanDivision const mean = rounded_mean(wx, wy, 255);
    std::vector<std::uint32_t> prefix(to_size(out.width) + to_size(wx));
    detail::box_row_means(set, column.data(), out.width, wx, mean, prefix.data(), out.row(0));
    for (int e = wy; e < src.height; ++e) {
        detail::add_row_to_columns(set, column.data(), src.row(e), src.row(e - wy), width);
        detail::box_row_means(set, column.data(), out.width, wx, mean, prefix.data(), out.row(e - wy + 1));
    }
}

// The same for 32-bit pixels. The rows that leave the window are kept in a
// ring, as out may be the source itself.
void box_means(detail::ImageView<std::uint32_t const> src, detail::ImageView<std::uint32_t> out, int wx, int wy) {
    std::size_t const width = to_size(src.width);
    detail::RoundedMeanDivision const mean = rounded_mean(wx, wy, std::numeric_limits<std::uint32_t>::max());
    std::vector<std::uint32_t> column(width, 0u);
    for (int r = 0; r < wy; ++r) {
        std::uint32_t const* row = src.row(r);
        for (std::size_t j = 0; j < width; ++j)
            column[j] += row[j];
    }
    boost::circular_buffer<std::uint32_t> ring(width * to_size(wy));
    for (int r = 0; r < wy; ++r)
        ring.insert(ring.end(), src.row(r), src.row(r) + width);
    emit_row(column.data(), out.width, wx, mean, out.row(0));
    for (int e = wy; e < src.height; ++e) {
        std::uint32_t const* entering = src.row(e);
        for (std::size_t j = 0; j < width; ++j) {
            std::uint32_t const leaving = ring.front();
            ring.push_back(entering[j]);
            column[j] += entering[j] - leaving;
        }
        emit_row(column.data(), out.width, wx, mean, out.row(e - wy + 1));
    }
}

// Runs worker (padded rows, out's rows) over the image with its mirrored
// margins, out made a grey image of in's size. The padded rows are made from
// in as the worker reads them, so an out that shares in's pixels gets its
// own buffer first.
template <typename Worker>
void filter_padded(Geoimage const& in, Geoimage& out, int wx, int wy, int kept_rows, Worker worker) {
    if (in.Width() == 0 || in.Height() == 0) {
        out.new_grey_img(in.Height(), in.Width());
        return;
    }
    // The mirrored page is made a few rows at a time, but its sizes are
    // counted in int and the rows the sums keep grow with it.
    std::int64_t const padded_bytes = (in.Width() + 2 * static_cast<std::int64_t>(wx / 2)) *
                                      (in.Height() + 2 * static_cast<std::int64_t>(wy / 2));
    detail::require(padded_bytes <= std::numeric_limits<int>::max(),
                    "the mirrored page of this mean filter window would be too large");
    detail::produce_apart(in, out, [&](Geoimage const& source, Geoimage& means) {
        int const width = source.Width();
        int const height = source.Height();
        MirroredRows padded(source, wx / 2, wy / 2, kept_rows);
        // The worker writes every pixel: the new image needs no clearing first.
        detail::reset_for_overwrite(means, height, width, Geoimage::GREY);
        worker(padded, detail::packed_view(means.begin(), width, height));
    });
}

// The border bands and corners of the region-by-region mean, each a patch of
// the input with its mirror around the part of the border it serves.
std::vector<Patch> border_patches(int width, int height, int wx, int wy) {
    int const hx = wx / 2;
    int const hy = wy / 2;
    struct Span {
        int start;
        int length;
    };
    Span const left{-hx, 3 * hx + 1};
    Span const full_x{0, width};
    Span const right{width - wx, 3 * hx + 1};
    Span const top{-hy, 3 * hy + 1};
    Span const full_y{0, height};
    Span const bottom{height - wy, 3 * hy + 1};
    auto patch = [](Span x, Span y) { return Patch{x.start, y.start, x.length, y.length}; };
    return {patch(left, top),
            patch(full_x, top),
            patch(right, top),
            patch(left, full_y),
            patch(right, full_y),
            patch(left, bottom),
            patch(full_x, bottom),
            Patch{width - wx + 1, height - wy + 1, 3 * hx, 3 * hy}};
}

// in holds at least one whole window.
void mean_by_regions(Geoimage const& in, Geoimage& out, int wx, int wy) {
    int const width = in.Width();
    int const height = in.Height();
    // The interior and the border regions cover every pixel.
    detail::reset_for_overwrite(out, height, width, Geoimage::GREY);
    detail::ImageView<unsigned char> const means = detail::packed_view(out.begin(), width, height);
    rolling_table_means(detail::packed_view<unsigned char const>(in.begin(), width, height), means, wx, wy, 0, 0);
    std::vector<Patch> const patches = border_patches(width, height, wx, wy);
    std::size_t largest = 0;
    for (Patch const& p : patches)
        largest = std::max(largest, to_size(p.width) * to_size(p.height));
    std::vector<unsigned char> scratch(largest);
    for (Patch const& p : patches) {
        copy_mirrored(in, p, scratch.data());
        rolling_table_means(detail::packed_view<unsigned char const>(scratch.data(), p.width, p.height), means, wx, wy,
                            -p.x0, -p.y0);
    }
}

}  // namespace

void AverageFiltering::use_opencv_algorithm(Geoimage const& in, Geoimage& out, int window_x, int window_y) {
    Window const window = mean_window(in, window_x, window_y);
    int const wx = window.wx;
    int const wy = window.wy;
    // The box sums take a row as it enters and again as it leaves the window.
    filter_padded(in, out, wx, wy, wy + 1, [wx, wy](MirroredRows& padded, detail::ImageView<unsigned char> means) {
        box_means(padded, means, wx, wy);
    });
}

void AverageFiltering::use_summed_area_table(Geoimage const& in, Geoimage& out, int window_x, int window_y) {
    Window const window = mean_window(in, window_x, window_y);
    int const wx = window.wx;
    int const wy = window.wy;
    filter_padded(in, out, wx, wy, 1, [wx, wy](MirroredRows& padded, detail::ImageView<unsigned char> means) {
        rolling_table_means(padded, means, wx, wy, wx / 2, wy / 2);
    });
}

void AverageFiltering::use_native(Geoimage const& in, Geoimage& out, int window_x, int window_y) {
    Window const window = mean_window(in, window_x, window_y);
    int const wx = window.wx;
    int const wy = window.wy;
    // The regions need the image to hold one whole window; a smaller image
    // is filtered as one mirrored patch.
    if (in.Width() < wx || in.Height() < wy) {
        use_summed_area_table(in, out, wx, wy);
        return;
    }
    detail::produce_apart(in, out,
                          [wx, wy](Geoimage const& source, Geoimage& mean) { mean_by_regions(source, mean, wx, wy); });
}

void AverageFiltering::perform_averaging(unsigned char const* src, int src_width, int src_height, unsigned char* dst,
                                         int dst_width, int dst_height, int wx, int wy, int ox, int oy) {
    rolling_table_means(detail::packed_view(src, src_width, src_height), detail::packed_view(dst, dst_width, dst_height),
                        wx, wy, ox, oy);
}

void AverageFiltering::sum_area_table(unsigned char const* src, int src_width, int src_height, unsigned char* dst,
                                      int dst_width, int dst_height, int wx, int wy, int ox, int oy) {
    direct_means(detail::packed_view(src, src_width, src_height), detail::packed_view(dst, dst_width, dst_height), wx,
                 wy, ox, oy);
}

template <typename T>
void perform_box_filtering(T const* src, int src_width, int src_height, T* dst, int out_width, int /*out_height*/,
                           int wx, int wy, int ox, int oy) {
    // Wider output rows would read column sums beyond the source's last column.
    detail::require(out_width <= src_width - wx + 1, "the box filter's output rows are wider than its windows allow");
    if (src_height < wy || out_width < 1)
        return;
    std::ptrdiff_t const first = ox + static_cast<std::ptrdiff_t>(oy) * src_width;
    detail::ImageView<T> const out{dst + first, out_width, src_height - wy + 1,
                                   out_width + 2 * static_cast<std::ptrdiff_t>(ox)};
    box_means(detail::packed_view(src, src_width, src_height), out, wx, wy);
}

template VELMO_API void perform_box_filtering<unsigned char>(unsigned char const*, int, int, unsigned char*, int, int,
                                                             int, int, int, int);
template VELMO_API void perform_box_filtering<std::uint32_t>(std::uint32_t const*, int, int, std::uint32_t*, int,
                                                             int, int, int, int, int);

}  // namespace geometric

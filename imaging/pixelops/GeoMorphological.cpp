#include "velmo/imaging/pixelops/GeoMorphological.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/BitRows.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ImageView.h"
#include "imaging/detail/Sizes.h"
#include "imaging/pixelops/GeoMorphologicalRows.h"
#include "imaging/pixelops/RowDilation.h"

namespace geometric {

void shape_like(Geoimage const& in, Geoimage& out) {
    bool const same = !out.Empty() && out.obtain_type() == Geoimage::BITONAL && out.Height() == in.Height() &&
                      out.Width() == in.Width() && out.byte_width() == in.byte_width();
    if (!same)
        out.new_bi_img(in.Height(), in.Width());
}

namespace {

// a + L, but never beyond limit (a <= limit).
int clip_add(int a, int L, int limit) { return static_cast<long long>(a) + L < limit ? a + L : limit; }

// Columns x0 ... x1 - 1 and rows y0 ... y1 - 1 of packed bitonal rows.
struct Window {
    detail::ImageView<unsigned char> rows;
    int x0;
    int x1;
    int y0;
    int y1;
};

// The raw forms' window: rows of bytes_per_row bytes. Throws for a negative
// length or a window outside the rows; false for an empty window, which
// changes nothing.
bool open_window(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1, Window& window) {
    detail::require(L >= 0, "morphology length must not be negative");
    if (x1 <= x0 || y1 <= y0)
        return false;
    detail::require(data != nullptr && x0 >= 0 && y0 >= 0 && static_cast<long long>(x1) <= 8LL * bytes_per_row,
                    "morphology window does not fit the rows");
    window = Window{detail::ImageView<unsigned char>{data, bytes_per_row, y1, bytes_per_row}, x0, x1, y0, y1};
    return true;
}

// Sets or clears rows from ... to - 1 of columns first ... last.
void paint_rows(Window const& w, int first, int last, int from, int to, bool set) {
    for (int y = from; y < to; ++y)
        detail::set_bit_span(w.rows.row(y), first, last, set);
}

// Calls visit(first, last) for every run of black columns of row y within
// the window.
template <class Visit>
void for_each_black_span(Window const& w, int y, RunsInLine& runs, Visit visit) {
    runs.formulate_runs(w.rows.row(y), w.x0, w.x1 - w.x0);
    for (BinaryRun const& run : runs.runs())
        visit(w.x0 + run.first, w.x0 + run.last);
}

// Calls at(first, last, y) for every run of columns whose value differs
// between rows y - 1 and y (y0 < y < y1), reading the rows as they stand when
// row y is reached.
template <class Transition>
void for_each_transition(Window const& w, Transition at) {
    std::vector<unsigned char> changes(static_cast<std::size_t>(w.rows.width), 0);
    RunsInLine runs;
    int const first_byte = w.x0 / 8;
    int const end_byte = (w.x1 + 7) / 8;
    for (int y = w.y0 + 1; y < w.y1; ++y) {
        unsigned char const* row = w.rows.row(y);
        unsigned char const* above = w.rows.row(y - 1);
        for (int b = first_byte; b < end_byte; ++b)
            changes[static_cast<std::size_t>(b)] = row[b] ^ above[b];
        runs.formulate_runs(changes.data(), w.x0, w.x1 - w.x0);
        for (BinaryRun const& run : runs.runs())
            at(w.x0 + run.first, w.x0 + run.last, y);
    }
}

// Splits columns first ... last into stretches of equal state (state[c - x0])
// and replaces each stretch's state with what step(from, to, state) returns.
// Columns are independent, so a stretch is handled at once.
template <class Step>
void step_stretches(std::vector<int>& state, int x0, int first, int last, Step step) {
    for (int c = first; c <= last;) {
        int const value = state[static_cast<std::size_t>(c - x0)];
        int end = c;
        while (end < last && state[static_cast<std::size_t>(end + 1 - x0)] == value)
            ++end;
        int const next = step(c, end, value);
        std::fill(state.begin() + (c - x0), state.begin() + (end + 1 - x0), next);
        c = end + 1;
    }
}

// Runs every row's runs, scanned before the row changes, through `apply`.
template <class Apply>
void for_each_row_runs(Window const& w, Apply apply) {
    RunsInLine runs;
    for (int y = w.y0; y < w.y1; ++y) {
        unsigned char* row = w.rows.row(y);
        runs.formulate_runs(row, w.x0, w.x1 - w.x0);
        apply(runs, row);
    }
}

// Vertical erosion and opening: black runs of columns first ... last, rows
// start ... end - 1, are handed to close_run(first, last, start, end) as they
// end; runs reaching the last row end at y1.
template <class CloseRun>
void close_column_runs(Window const& w, CloseRun close_run) {
    std::vector<int> start(static_cast<std::size_t>(w.x1 - w.x0), -1);
    RunsInLine runs;
    for_each_black_span(w, w.y0, runs, [&](int first, int last) {
        std::fill(start.begin() + (first - w.x0), start.begin() + (last + 1 - w.x0), w.y0);
    });
    auto at = [&](int first, int last, int y) {
        step_stretches(start, w.x0, first, last, [&](int from, int to, int s) {
            if (s == -1)
                return y;
            close_run(from, to, s, y);
            return -1;
        });
    };
    for_each_transition(w, at);
    for_each_black_span(w, w.y1 - 1, runs, [&](int first, int last) { at(first, last, w.y1); });
}

}  // namespace

void GeoMorphological::set_pixel_based_on_runs_for_erode(RunsInLine const& runs, unsigned char* row, int L, int x0) {
    for (BinaryRun const& run : runs.runs()) {
        int const s = x0 + run.first;
        int const e = x0 + run.last;
        if (static_cast<long long>(s) + L < static_cast<long long>(e) + 1 - L) {
            detail::set_bit_span(row, s, s + L - 1, false);
            detail::set_bit_span(row, e + 1 - L, e, false);
        } else {
            detail::set_bit_span(row, s, e, false);
        }
    }
}

void GeoMorphological::set_pixel_based_on_runs_for_open(RunsInLine const& runs, unsigned char* row, int L, int x0) {
    for (BinaryRun const& run : runs.runs())
        if (run.size() < L)
            detail::set_bit_span(row, x0 + run.first, x0 + run.last, false);
}

void GeoMorphological::dilate_x(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1) {
    Window w;
    if (!open_window(L, data, bytes_per_row, x0, x1, y0, y1, w))
        return;
    // Every run growing by L is the row dilated by L: 64 columns at a time.
    std::vector<std::uint64_t> words;
    for (int y = y0; y < y1; ++y)
        detail::dilate_bit_row(w.rows.row(y), x0, x1, L, words);
}

void GeoMorphological::erode_x(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1) {
    Window w;
    if (open_window(L, data, bytes_per_row, x0, x1, y0, y1, w))
        for_each_row_runs(w, [&](RunsInLine const& runs, unsigned char* row) {
            set_pixel_based_on_runs_for_erode(runs, row, L, x0);
        });
}

void GeoMorphological::open_x(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1) {
    Window w;
    if (open_window(L, data, bytes_per_row, x0, x1, y0, y1, w))
        for_each_row_runs(w, [&](RunsInLine const& runs, unsigned char* row) {
            set_pixel_based_on_runs_for_open(runs, row, L, x0);
        });
}

void GeoMorphological::dilate_y(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1) {
    Window w;
    if (!open_window(L, data, bytes_per_row, x0, x1, y0, y1, w))
        return;
    // gap_start[c - x0]: the row where the current white gap of column c
    // began, -1 while the column is black.
    std::vector<int> gap_start(static_cast<std::size_t>(x1 - x0), y0);
    RunsInLine runs;
    for_each_black_span(w, y0, runs, [&](int first, int last) {
        std::fill(gap_start.begin() + (first - x0), gap_start.begin() + (last + 1 - x0), -1);
    });
    for_each_transition(w, [&](int first, int last, int y) {
        step_stretches(gap_start, x0, first, last, [&](int from, int to, int gap) {
            if (gap == -1)
                return y;
            if (gap > y0 && L > 0)
                paint_rows(w, from, to, gap, clip_add(gap, L, y1), true);
            paint_rows(w, from, to, std::max(y - L, gap), y, true);
            return -1;
        });
    });
    step_stretches(gap_start, x0, x0, x1 - 1, [&](int from, int to, int gap) {
        if (gap > y0)
            paint_rows(w, from, to, gap, clip_add(gap, L, y1), true);
        return gap;
    });
}

void GeoMorphological::erode_y(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1) {
    Window w;
    if (!open_window(L, data, bytes_per_row, x0, x1, y0, y1, w))
        return;
    close_column_runs(w, [&](int first, int last, int start, int end) {
        if (static_cast<long long>(start) + L < static_cast<long long>(end) - L) {
            paint_rows(w, first, last, start, start + L, false);
            paint_rows(w, first, last, end - L, end, false);
        } else {
            paint_rows(w, first, last, start, end, false);
        }
    });
}

void GeoMorphological::open_y(int L, unsigned char* data, int bytes_per_row, int x0, int x1, int y0, int y1) {
    Window w;
    if (!open_window(L, data, bytes_per_row, x0, x1, y0, y1, w))
        return;
    close_column_runs(w, [&](int first, int last, int start, int end) {
        if (end - start < L)
            paint_rows(w, first, last, start, end, false);
    });
}

void GeoMorphological::dilate_x(Geoimage& image, int L) {
    dilate_x(L, image.obtain_buffer(), image.byte_width(), 0, image.Width(), 0, image.Height());
}
void GeoMorphological::erode_x(Geoimage& image, int L) {
    erode_x(L, image.obtain_buffer(), image.byte_width(), 0, image.Width(), 0, image.Height());
}
void GeoMorphological::open_x(Geoimage& image, int L) {
    open_x(L, image.obtain_buffer(), image.byte_width(), 0, image.Width(), 0, image.Height());
}
void GeoMorphological::dilate_y(Geoimage& image, int L) {
    dilate_y(L, image.obtain_buffer(), image.byte_width(), 0, image.Width(), 0, image.Height());
}
void GeoMorphological::erode_y(Geoimage& image, int L) {
    erode_y(L, image.obtain_buffer(), image.byte_width(), 0, image.Width(), 0, image.Height());
}
void GeoMorphological::open_y(Geoimage& image, int L) {
    open_y(L, image.obtain_buffer(), image.byte_width(), 0, image.Width(), 0, image.Height());
}

namespace {

// ORs into every row of out the neighbour mask of the same row of in; the
// rows are whole 32-bit words.
void or_neighbourhood(detail::ImageView<unsigned char const> in, detail::ImageView<unsigned char> out) {
    std::vector<unsigned char> mask(detail::to_size(in.width));
    for (int y = 0; y < in.height; ++y) {
        neighbour_mask(y > 0 ? in.row(y - 1) : nullptr, in.row(y), y + 1 < in.height ? in.row(y + 1) : nullptr,
                       in.width, mask.data());
        unsigned char* target = out.row(y);
        for (int b = 0; b < in.width; ++b)
            target[b] |= mask[static_cast<std::size_t>(b)];
    }
}

}  // namespace

void GeoMorphological::dilate_xy(unsigned char const* in, unsigned char* out, int rows, int bytes_per_row) {
    if (rows <= 0 || bytes_per_row <= 0)
        return;
    detail::require(in != nullptr && out != nullptr, detail::Fact::no_pixels);
    detail::require(bytes_per_row % 4 == 0, detail::Fact::unpadded_rows);
    // Rows written into out would otherwise be read again as in's.
    std::size_t const bytes = detail::to_size(rows) * detail::to_size(bytes_per_row);
    std::vector<unsigned char> apart;
    unsigned char const* const source = detail::bytes_apart(in, out, bytes, apart);
    or_neighbourhood(detail::packed_view(source, bytes_per_row, rows), detail::packed_view(out, bytes_per_row, rows));
}

void GeoMorphological::dilate_xy(Geoimage const& in, Geoimage& out) {
    detail::require_bitonal(in);
    detail::produce_apart(in, out, [](Geoimage const& page, Geoimage& dilated) {
        shape_like(page, dilated);
        dilate_xy(page.obtain_buffer(), dilated.obtain_buffer(), page.Height(), page.byte_width());
    });
}

namespace {

// a op= b over a's bytes, with b of a's layout.
template <class Op>
void combine(Geoimage& a, Geoimage const& b, Op op) {
    detail::require_same_layout(a, b);
    std::size_t const bytes = a.Height() > 0 ? static_cast<std::size_t>(a.byte_width()) * a.Height() : 0;
    detail::require(bytes == 0 || (!a.Empty() && !b.Empty()), detail::Fact::no_pixels);
    detail::produce_apart(b, a, [bytes, op](Geoimage const& other, Geoimage& target) {
        unsigned char* t = target.obtain_buffer();
        unsigned char const* o = other.obtain_buffer();
        for (std::size_t i = 0; i < bytes; ++i)
            t[i] = op(t[i], o[i]);
    });
}

}  // namespace

void GeoMorphological::or2(Geoimage& a, Geoimage const& b) {
    combine(a, b, [](unsigned char x, unsigned char y) { return static_cast<unsigned char>(x | y); });
}

void GeoMorphological::xor2(Geoimage& a, Geoimage const& b) {
    combine(a, b, [](unsigned char x, unsigned char y) { return static_cast<unsigned char>(x ^ y); });
}

void GeoMorphological::remove_denotation(Geoimage& a, Geoimage const& b) {
    combine(a, b, [](unsigned char x, unsigned char y) { return static_cast<unsigned char>(x & ~y); });
}

}  // namespace geometric

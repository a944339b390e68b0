#include "velmo/imaging/pixelops/Transpose.h"

#include <algorithm>
#include <cstddef>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ImageView.h"
#include "imaging/detail/Sizes.h"

namespace geometric {

namespace {

using detail::to_size;

// out must already be the transposed grey image, with rows not shared with
// in. Square tiles keep both the rows read and the rows written in cache.
void transpose_tiles(Geoimage const& in, Geoimage& out) {
    constexpr int tile = 64;
    int const width = in.Width();
    int const height = in.Height();
    detail::ImageView<unsigned char const> const src = detail::packed_view(in.begin(), width, height);
    detail::ImageView<unsigned char> const dst = detail::packed_view(out.begin(), height, width);
    for (int y0 = 0; y0 < height; y0 += tile)
        for (int x0 = 0; x0 < width; x0 += tile) {
            int const y1 = std::min(y0 + tile, height);
            int const x1 = std::min(x0 + tile, width);
            for (int x = x0; x < x1; ++x) {
                unsigned char* o = dst.row(x);
                for (int y = y0; y < y1; ++y)
                    o[y] = src.row(y)[x];
            }
        }
}

// The output bytes in order, the source pointer stepping down a column and
// wrapping to the top of the next one.
void transpose_by_columns(Geoimage const& in, Geoimage& out) {
    std::size_t const width = to_size(in.Width());
    std::size_t const count = width * to_size(in.Height());
    unsigned char const* src = in.begin();
    unsigned char* o = out.begin();
    std::size_t at = 0;
    std::size_t column = 0;
    for (std::size_t k = 0; k < count; ++k) {
        o[k] = src[at];
        at += width;
        if (at >= count)
            at = ++column;
    }
}

bool is_transposed_grey(Geoimage const& in, Geoimage const& out) {
    return !out.Empty() && out.obtain_type() == Geoimage::GREY && out.Width() == in.Height() &&
           out.Height() == in.Width();
}

template <typename Fill>
void transpose_into(Geoimage const& in, Geoimage& out, bool keep_fitting_output, Fill fill) {
    detail::require_byte_rows(in);
    detail::produce_apart(in, out, [&](Geoimage const& source, Geoimage& transposed) {
        if (!keep_fitting_output || !is_transposed_grey(source, transposed))
            transposed.new_grey_img(source.Width(), source.Height());
        fill(source, transposed);
    });
}

}  // namespace

void Transpose::perform_native_transpose(Geoimage const& in, Geoimage& out) {
    transpose_into(in, out, true, transpose_tiles);
}

void Transpose::perform_quick_transpose(Geoimage const& in, Geoimage& out) {
    transpose_into(in, out, false, transpose_by_columns);
}

}  // namespace geometric

#include "velmo/imaging/pixelops/ImageIntegerDownSampling.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "imaging/detail/ConstantDivisor.h"
#include "imaging/detail/ImageView.h"
#include "imaging/detail/Sizes.h"

namespace geometric {

namespace {

using detail::ConstantDivisor;
using detail::to_size;

using Rows = detail::ImageView<unsigned char const>;

// The image's first width x height bytes as packed rows, however its rows
// are laid out.
Rows packed_rows(Geoimage const& image) { return detail::packed_view(image.begin(), image.Width(), image.Height()); }

// Checks the arguments and gives out a grey image of the reduced size, then
// lets reduce fill it.
template <typename Reduce>
void reduce_into(Geoimage const& in, Geoimage& out, int rate, Reduce reduce) {
    detail::require(rate >= 1, "the downsampling rate must be at least 1");
    detail::require_byte_rows(in);
    detail::produce_apart(in, out, [&](Geoimage const& source, Geoimage& reduced) {
        reduced.new_grey_img(source.Height() / rate, source.Width() / rate);
        reduce(source, reduced, rate);
    });
}

// Sums of rate neighbouring column sums, divided by the block area. The
// working rates of large pages get their own unrolled loop, with Rate a
// compile-time constant.
template <typename Rate>
void reduce_row(std::uint32_t const* column, int count, Rate rate, ConstantDivisor divide, unsigned char* o) {
    std::size_t const r = static_cast<std::size_t>(rate);
    for (int i = 0; i < count; ++i, column += r) {
        std::uint32_t sum = 0;
        for (std::size_t k = 0; k < r; ++k)
            sum += column[k];
        o[i] = static_cast<unsigned char>(divide(sum));
    }
}

template <int rate>
using FixedRate = std::integral_constant<int, rate>;

void reduce_row_at_rate(std::uint32_t const* column, int count, int rate, ConstantDivisor const& divide,
                        unsigned char* o) {
    switch (rate) {
    case 3:
        return reduce_row(column, count, FixedRate<3>(), divide, o);
    case 4:
        return reduce_row(column, count, FixedRate<4>(), divide, o);
    default:
        return reduce_row(column, count, rate, divide, o);
    }
}

// Column sums over the band of rate rows, then sums of rate columns.
void block_means(Geoimage const& in, Geoimage& out, int rate) {
    Rows const page = packed_rows(in);
    std::size_t const r = to_size(rate);
    int const width = out.Width();
    std::size_t const span = to_size(width) * r;
    ConstantDivisor const divide(static_cast<std::uint32_t>(rate * rate), 255ull * r * r);
    std::vector<std::uint32_t> column(span);
    for (int j = 0; j < out.Height(); ++j) {
        unsigned char const* row = page.row(j * rate);
        for (std::size_t x = 0; x < span; ++x)
            column[x] = row[x];
        for (int k = 1; k < rate; ++k) {
            row = page.row(j * rate + k);
            for (std::size_t x = 0; x < span; ++x)
                column[x] += row[x];
        }
        reduce_row_at_rate(column.data(), width, rate, divide, out.get_nth_line(j));
    }
}

// Each block summed on its own and stored through the pixel accessor.
void block_means_one_by_one(Geoimage const& in, Geoimage& out, int rate) {
    unsigned const area = static_cast<unsigned>(rate * rate);
    for (int j = 0; j < out.Height(); ++j)
        for (int i = 0; i < out.Width(); ++i) {
            unsigned sum = 0;
            for (int k = 0; k < rate; ++k) {
                unsigned char const* row = in.get_nth_line(j * rate + k) + to_size(i) * to_size(rate);
                for (int l = 0; l < rate; ++l)
                    sum += row[l];
            }
            out.set_pixel(i, j, sum / area);
        }
}

// The last row of the band's summed-area table S(r, x) gives each block sum
// as S(rate - 1, (i + 1) rate - 1) - S(rate - 1, i rate - 1).
void block_means_from_table(Geoimage const& in, Geoimage& out, int rate) {
    Rows const page = packed_rows(in);
    std::size_t const width = to_size(in.Width());
    std::size_t const r = to_size(rate);
    std::uint32_t const area = static_cast<std::uint32_t>(rate * rate);
    std::vector<std::uint32_t> table(r * width);
    std::vector<unsigned char> reduced(to_size(out.Width()));
    for (int j = 0; j < out.Height(); ++j) {
        for (std::size_t k = 0; k < r; ++k) {
            unsigned char const* row = page.row(j * rate + static_cast<int>(k));
            std::uint32_t* s = table.data() + k * width;
            std::uint32_t const* above = k > 0 ? s - width : nullptr;
            std::uint32_t row_sum = 0;
            for (std::size_t x = 0; x < width; ++x) {
                row_sum += row[x];
                s[x] = row_sum + (above ? above[x] : 0u);
            }
        }
        std::uint32_t const* last = table.data() + (r - 1) * width;
        for (std::size_t i = 0; i < reduced.size(); ++i) {
            std::uint32_t const left = i > 0 ? last[i * r - 1] : 0u;
            reduced[i] = static_cast<unsigned char>((last[(i + 1) * r - 1] - left) / area);
        }
        if (!reduced.empty())
            std::memcpy(out.get_nth_line(j), reduced.data(), reduced.size());
    }
}

// 2 x 2 means into out. A buffer that holds the result is kept: the
// input's own when working in place (the output never overtakes the pixels
// still to be read) or a caller's.
void halve(Geoimage const& in, Geoimage& out, bool in_place) {
    Rows const page = packed_rows(in);
    int const width = in.Width() / 2;
    int const height = in.Height() / 2;
    bool const keep = !out.Empty() && (in_place || to_size(out.size()) >= to_size(width) * to_size(height));
    if (keep) {
        out.change_dimension_info(width, height);
        out.color_2_gray_type();
    } else {
        out.new_grey_img(height, width);
    }
    detail::ImageView<unsigned char> const halved = detail::packed_view(out.begin(), width, height);
    for (int j = 0; j < height; ++j) {
        unsigned char const* r0 = page.row(2 * j);
        unsigned char const* r1 = page.row(2 * j + 1);
        unsigned char* o = halved.row(j);
        for (int i = 0; i < width; ++i) {
            unsigned const sum = 0u + r0[2 * i] + r0[2 * i + 1] + r1[2 * i] + r1[2 * i + 1];
            o[i] = static_cast<unsigned char>(sum >> 2);
        }
    }
}

}  // namespace

void ImageIntegerDownSampling::DownSampling2(Geoimage const& in, Geoimage& out) {
    detail::require_byte_rows(in);
    if (detail::same_pixels(in, out))
        halve(in, out, true);
    else
        detail::produce_apart(in, out, [](Geoimage const& source, Geoimage& halved) { halve(source, halved, false); });
}

void ImageIntegerDownSampling::DownSampling2(Geoimage& image) { DownSampling2(image, image); }

void ImageIntegerDownSampling::DownSamplingCombined(Geoimage const& in, Geoimage& out, int rate) {
    if (rate == 2)
        DownSampling2(in, out);
    else
        reduce_into(in, out, rate, block_means);
}

void ImageIntegerDownSampling::DownSamplingN(Geoimage const& in, Geoimage& out, int rate) {
    reduce_into(in, out, rate, block_means_one_by_one);
}

void ImageIntegerDownSampling::DownSamplingSummedAreaTable(Geoimage const& in, Geoimage& out, int rate) {
    reduce_into(in, out, rate, block_means_from_table);
}

}  // namespace geometric

/*
 * Computes a row of source positions by perspective division and fills output pixels by bilinear
 * interpolation, with plain, SSE2 and AVX2 forms chosen by the instruction set.
 * divide_row_positions() gives the positions that interpolate_inside_margin() can then take.
 * Interpolation runs from the left and stops at the first position outside the margin, returning
 * how many pixels it made. The wider forms hand their remainder to the narrower ones, and they
 * repeat the same arithmetic so that the bytes do not depend on the form used.
 */
#include "boundary/correction/BilinearRows.h"

#include <cstdint>
#include <cstring>

#include "boundary/correction/BilinearByte.h"

#if VELMO_X86_KERNELS
#include <immintrin.h>
#endif

namespace geometric {
namespace detail {

namespace {

// Written so that NaN positions are not inside.
bool inside_margin(BilinearSource const& s, double x, double y) {
    // For a width of 100, x may go from 1 up to but not including 98, so the right neighbour is at
    // most column 98 and column 99 stays spare. The vector forms read a few bytes past the
    // neighbour and depend on this spare column and row.
    return x >= 1.0 && x < s.width() - 2.0 && y >= 1.0 && y < s.height() - 2.0;
}

// One pixel as the per-pixel kernel makes it.
void interpolate_pixel(BilinearSource const& s, double x, double y, unsigned char* out) {
    // Positions here are at least 1, so cutting toward zero is the same as rounding down. A
    // fraction just below 1 may become 1.0f as a float; the step then yields the right pixel
    // alone, which is still correct.
    int const ix = static_cast<int>(x);
    int const iy = static_cast<int>(y);
    float const fx = static_cast<float>(x - ix);
    float const fy = static_cast<float>(y - iy);
    unsigned char const* p = s.rows.row(iy) + static_cast<std::ptrdiff_t>(ix) * s.bytes;
    for (int c = 0; c < s.bytes; ++c)
        out[c] = bilinear_byte(p + c, s.bytes, s.rows.stride, fx, fy);
}

// Pixels from `done` on, one at a time, while inside the margin.
int interpolate_plain(BilinearSource const& s, double const* xs, double const* ys, int done, int count,
                      unsigned char* out) {
    // The position is tested before it is used, as the conversion to int is undefined for NaN and
    // for values out of range. The result is the index of the first pixel not made.
    for (; done < count && inside_margin(s, xs[done], ys[done]); ++done)
        interpolate_pixel(s, xs[done], ys[done], out + static_cast<std::ptrdiff_t>(done) * s.bytes);
    return done;
}

void divide_plain(ColumnTerms const& c, double row_x, double row_y, double row_d, int from, int count, double* xs,
                  double* ys) {
    for (int i = from; i < count; ++i) {
        // A zero divisor is not treated specially: it gives an infinity or NaN, which the margin
        // test later turns away.
        double const d = c.d[i] + row_d;
        xs[i] = (c.x[i] + row_x) / d;
        ys[i] = (c.y[i] + row_y) / d;
    }
}

#if VELMO_X86_KERNELS

// Handles pairs and returns how many positions are done; with a count of 7 that is 6, and
// divide_plain() does the last. The lanes add and divide as the plain form does, without an
// approximate reciprocal, so the positions agree.
int divide_sse2(ColumnTerms const& c, double row_x, double row_y, double row_d, int count, double* xs, double* ys) {
    __m128d const rx = _mm_set1_pd(row_x), ry = _mm_set1_pd(row_y), rd = _mm_set1_pd(row_d);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        __m128d const d = _mm_add_pd(_mm_loadu_pd(c.d + i), rd);
        _mm_storeu_pd(xs + i, _mm_div_pd(_mm_add_pd(_mm_loadu_pd(c.x + i), rx), d));
        _mm_storeu_pd(ys + i, _mm_div_pd(_mm_add_pd(_mm_loadu_pd(c.y + i), ry), d));
    }
    return i;
}

VELMO_TARGET_AVX2 int divide_avx2(ColumnTerms const& c, double row_x, double row_y, double row_d, int count,
                                  double* xs, double* ys) {
    __m256d const rx = _mm256_set1_pd(row_x), ry = _mm256_set1_pd(row_y), rd = _mm256_set1_pd(row_d);
    int i = 0;
    // Four positions at a time: a count of 11 leaves 3 to the plain loop. The unaligned loads and
    // stores put no demand on the arrays' addresses.
    for (; i + 4 <= count; i += 4) {
        __m256d const d = _mm256_add_pd(_mm256_loadu_pd(c.d + i), rd);
        _mm256_storeu_pd(xs + i, _mm256_div_pd(_mm256_add_pd(_mm256_loadu_pd(c.x + i), rx), d));
        _mm256_storeu_pd(ys + i, _mm256_div_pd(_mm256_add_pd(_mm256_loadu_pd(c.y + i), ry), d));
    }
    return i;
}

// The bilinear steps on four lanes: p1 * f + (1 - f) * p0, cut toward zero.
__m128 linear_step_sse2(__m128 p0, __m128 p1, __m128 f, __m128 one_minus_f) {
    // The value is cut to an integer and turned back into a float because the rows are cut to
    // bytes before they are blended. With 10, 13 and f = 0.5 the sum 11.5 becomes 11; carrying
    // 11.5 on could change the final byte.
    return _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(p1, f), _mm_mul_ps(one_minus_f, p0))));
}

__m128 bytes_to_floats(std::uint32_t four_bytes) {
    __m128i const zero = _mm_setzero_si128();
    __m128i const bytes = _mm_cvtsi32_si128(static_cast<int>(four_bytes));
    // Interleaving with zeros widens the bytes to 16 and then to 32 bits, which keeps them
    // unsigned, as the conversion to float needs.
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

std::uint32_t load32(unsigned char const* p) {
    std::uint32_t v;
    // Copying through memcpy allows any address; reading through a cast pointer would break the
    // alignment and aliasing rules.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Four grey pixels; the four lanes are four pixels.
void grey_block_sse2(BilinearSource const& s, double const* xs, double const* ys, unsigned char* out) {
    float fx[4], fy[4];
    float top_left[4], top_right[4], bottom_left[4], bottom_right[4];
    // SSE2 has no gather instruction, so the four neighbours of each pixel are collected one by
    // one and just the blending runs in parallel.
    for (int k = 0; k < 4; ++k) {
        int const ix = static_cast<int>(xs[k]);
        int const iy = static_cast<int>(ys[k]);
        fx[k] = static_cast<float>(xs[k] - ix);
        fy[k] = static_cast<float>(ys[k] - iy);
        unsigned char const* p = s.rows.row(iy) + ix;
        top_left[k] = p[0];
        top_right[k] = p[1];
        bottom_left[k] = p[s.rows.stride];
        bottom_right[k] = p[s.rows.stride + 1];
    }
    __m128 const one = _mm_set1_ps(1.0f);
    __m128 const f = _mm_loadu_ps(fx), g = _mm_loadu_ps(fy);
    __m128 const one_minus_f = _mm_sub_ps(one, f), one_minus_g = _mm_sub_ps(one, g);
    __m128 const top = linear_step_sse2(_mm_loadu_ps(top_left), _mm_loadu_ps(top_right), f, one_minus_f);
    __m128 const bottom = linear_step_sse2(_mm_loadu_ps(bottom_left), _mm_loadu_ps(bottom_right), f, one_minus_f);
    __m128i const value = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(bottom, g), _mm_mul_ps(one_minus_g, top)));
    // The packing instructions saturate, which changes nothing for values from 0 to 255. After
    // both steps the four bytes lie in the low 32 bits.
    __m128i const words = _mm_packs_epi32(value, value);
    __m128i const packed = _mm_packus_epi16(words, words);
    std::uint32_t const four = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
    std::memcpy(out, &four, 4);
}

// One colour or four-byte pixel; the lanes are its bytes (a colour pixel's
// fourth lane holds the next pixel's first byte and is not stored).
void pixel_lanes_sse2(BilinearSource const& s, double x, double y, unsigned char* out) {
    int const ix = static_cast<int>(x);
    int const iy = static_cast<int>(y);
    float const fx = static_cast<float>(x - ix);
    float const fy = static_cast<float>(y - iy);
    unsigned char const* p = s.rows.row(iy) + static_cast<std::ptrdiff_t>(ix) * s.bytes;
    __m128 const f = _mm_set1_ps(fx), one_minus_f = _mm_set1_ps(1.0f - fx);
    // For colour, the load at the right pixel takes one byte of the pixel after it. The margin's
    // spare column keeps that byte within the row.
    __m128 const top = linear_step_sse2(bytes_to_floats(load32(p)), bytes_to_floats(load32(p + s.bytes)), f,
                                        one_minus_f);
    __m128 const bottom = linear_step_sse2(bytes_to_floats(load32(p + s.rows.stride)),
                                           bytes_to_floats(load32(p + s.rows.stride + s.bytes)), f, one_minus_f);
    __m128i const value = _mm_cvttps_epi32(
        _mm_add_ps(_mm_mul_ps(bottom, _mm_set1_ps(fy)), _mm_mul_ps(_mm_set1_ps(1.0f - fy), top)));
    __m128i const words = _mm_packs_epi32(value, value);
    __m128i const packed = _mm_packus_epi16(words, words);
    std::uint32_t const bytes = static_cast<std::uint32_t>(_mm_cvtsi128_si32(packed));
    // Copies 3 or 4 bytes, so a colour pixel's unused fourth lane does not spill into the next
    // output pixel.
    std::memcpy(out, &bytes, static_cast<std::size_t>(s.bytes));
}

bool block_inside_sse2(BilinearSource const& s, double const* xs, double const* ys, int n) {
    __m128d const one = _mm_set1_pd(1.0);
    __m128d const x_end = _mm_set1_pd(s.width() - 2.0), y_end = _mm_set1_pd(s.height() - 2.0);
    for (int k = 0; k < n; k += 2) {
        __m128d const x = _mm_loadu_pd(xs + k), y = _mm_loadu_pd(ys + k);
        __m128d const in = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(x, one), _mm_cmplt_pd(x, x_end)),
                                      _mm_and_pd(_mm_cmpge_pd(y, one), _mm_cmplt_pd(y, y_end)));
        // The mask has one bit per lane, so 3 means that both positions passed. Comparisons with
        // NaN are false and clear the bit. Positions are taken in pairs, so n has to be even.
        if (_mm_movemask_pd(in) != 3)
            return false;
    }
    return true;
}

int interpolate_sse2(BilinearSource const& s, double const* xs, double const* ys, int count, unsigned char* out) {
    int done = 0;
    if (s.bytes == 1) {
        for (; done + 4 <= count && block_inside_sse2(s, xs + done, ys + done, 4); done += 4)
            grey_block_sse2(s, xs + done, ys + done, out + done);
        // A block is refused as a whole if one position is outside, so the plain loop still makes
        // the pixels before it. With positions 0 to 5 inside and 6 outside, the first block makes
        // 0 to 3, the plain loop 4 and 5, and the result is 6.
        return interpolate_plain(s, xs, ys, done, count, out);
    }
    for (; done < count && inside_margin(s, xs[done], ys[done]); ++done)
        pixel_lanes_sse2(s, xs[done], ys[done], out + static_cast<std::ptrdiff_t>(done) * s.bytes);
    return done;
}

// Eight pixels, one per lane.
struct Lanes {
    __m256i ix, iy;
    __m256 fx, fy, one_minus_fx, one_minus_fy;
};

// False unless all eight positions are inside the margin.
VELMO_TARGET_AVX2 bool load_lanes_avx2(BilinearSource const& s, double const* xs, double const* ys, Lanes& lanes) {
    __m256d const one = _mm256_set1_pd(1.0);
    __m256d const x_end = _mm256_set1_pd(s.width() - 2.0), y_end = _mm256_set1_pd(s.height() - 2.0);
    __m128i ix[2], iy[2];
    __m128 fx[2], fy[2];
    // A register holds four doubles, so eight positions take two halves. The output lanes are
    // written after both have passed, and conversion to int follows the test.
    for (int h = 0; h < 2; ++h) {
        __m256d const x = _mm256_loadu_pd(xs + 4 * h), y = _mm256_loadu_pd(ys + 4 * h);
        __m256d const in =
            _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(x, one, _CMP_GE_OQ), _mm256_cmp_pd(x, x_end, _CMP_LT_OQ)),
                          _mm256_and_pd(_mm256_cmp_pd(y, one, _CMP_GE_OQ), _mm256_cmp_pd(y, y_end, _CMP_LT_OQ)));
        if (_mm256_movemask_pd(in) != 15)
            return false;
        ix[h] = _mm256_cvttpd_epi32(x);
        iy[h] = _mm256_cvttpd_epi32(y);
        // The subtraction is done in double and then narrowed, in the same order as in
        // interpolate_pixel(), so that the fractions are identical.
        fx[h] = _mm256_cvtpd_ps(_mm256_sub_pd(x, _mm256_cvtepi32_pd(ix[h])));
        fy[h] = _mm256_cvtpd_ps(_mm256_sub_pd(y, _mm256_cvtepi32_pd(iy[h])));
    }
    lanes.ix = _mm256_set_m128i(ix[1], ix[0]);
    lanes.iy = _mm256_set_m128i(iy[1], iy[0]);
    lanes.fx = _mm256_set_m128(fx[1], fx[0]);
    lanes.fy = _mm256_set_m128(fy[1], fy[0]);
    lanes.one_minus_fx = _mm256_sub_ps(_mm256_set1_ps(1.0f), lanes.fx);
    lanes.one_minus_fy = _mm256_sub_ps(_mm256_set1_ps(1.0f), lanes.fy);
    return true;
}

VELMO_TARGET_AVX2 __m256 linear_step_avx2(__m256 p0, __m256 p1, __m256 f, __m256 one_minus_f) {
    // Product and sum stay separate instructions. A fused multiply-add would round once instead of
    // twice and could give a different byte than the other forms.
    return _mm256_cvtepi32_ps(
        _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(p1, f), _mm256_mul_ps(one_minus_f, p0))));
}

// Byte `shift / 8` of each gathered word as a float.
VELMO_TARGET_AVX2 __m256 byte_of(__m256i words, int shift) {
    // With the word 0x04030201, a shift of 8 brings 0x02 to the bottom and the mask removes the
    // bytes above it, giving 2.0.
    return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srlv_epi32(words, _mm256_set1_epi32(shift)),
                                               _mm256_set1_epi32(0xff)));
}

// One byte of eight pixels: the words hold the left and the right pixel of
// each lane's top and bottom row.
struct Corners4 {
    __m256i top_left, top_right, bottom_left, bottom_right;
};

VELMO_TARGET_AVX2 __m256i channel_avx2(Corners4 const& w, int shift, Lanes const& lanes) {
    __m256 const top = linear_step_avx2(byte_of(w.top_left, shift), byte_of(w.top_right, shift), lanes.fx,
                                        lanes.one_minus_fx);
    __m256 const bottom = linear_step_avx2(byte_of(w.bottom_left, shift), byte_of(w.bottom_right, shift), lanes.fx,
                                           lanes.one_minus_fx);
    return _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(bottom, lanes.fy), _mm256_mul_ps(lanes.one_minus_fy, top)));
}

// The words at the lanes' source pixels and `right` bytes further, in the
// pixel's row and the row below.
VELMO_TARGET_AVX2 Corners4 gather_corners(BilinearSource const& s, Lanes const& lanes, int right) {
    // Offsets are in bytes: with a stride of 12000 and 3 bytes per pixel, row 2, column 5 gives
    // 24015. They are computed in 32 bits, so the image's byte offsets have to fit in an int.
    __m256i const offset = _mm256_add_epi32(
        _mm256_mullo_epi32(lanes.iy, _mm256_set1_epi32(static_cast<int>(s.rows.stride))),
        _mm256_mullo_epi32(lanes.ix, _mm256_set1_epi32(s.bytes)));
    int const* top = reinterpret_cast<int const*>(s.rows.data);
    // Starting one row lower lets the bottom row use the same offsets. A grey gather near the
    // row's end may run into the next row; the margin's spare row leaves one to read.
    int const* bottom = reinterpret_cast<int const*>(s.rows.row(1));
    __m256i const offset_right = _mm256_add_epi32(offset, _mm256_set1_epi32(right));
    return Corners4{_mm256_i32gather_epi32(top, offset, 1), _mm256_i32gather_epi32(top, offset_right, 1),
                    _mm256_i32gather_epi32(bottom, offset, 1), _mm256_i32gather_epi32(bottom, offset_right, 1)};
}

// Eight values 0 ... 255, one per lane, as eight bytes.
VELMO_TARGET_AVX2 __m128i pack_lanes(__m256i values) {
    // The 256-bit packing instruction would work within each half and mix up the order, so the
    // halves are packed as two 128-bit operands.
    __m128i const words = _mm_packs_epi32(_mm256_castsi256_si128(values), _mm256_extracti128_si256(values, 1));
    return _mm_packus_epi16(words, words);
}

VELMO_TARGET_AVX2 void block_avx2(BilinearSource const& s, Lanes const& lanes, unsigned char* out) {
    if (s.bytes == 1) {
        // The gathered words hold four grey pixels each, but shift 0 uses just the lowest byte,
        // the pixel itself.
        Corners4 const w = gather_corners(s, lanes, 1);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), pack_lanes(channel_avx2(w, 0, lanes)));
        return;
    }
    // Channel c of every lane into byte c of its word.
    Corners4 const w = gather_corners(s, lanes, s.bytes);
    // Each channel's value fits in 8 bits, so shifted to its own byte it does not overlap the
    // others and a bitwise or can combine them.
    __m256i pixels = channel_avx2(w, 0, lanes);
    for (int c = 1; c < s.bytes; ++c)
        pixels = _mm256_or_si256(pixels, _mm256_slli_epi32(channel_avx2(w, 8 * c, lanes), 8 * c));
    if (s.bytes == 4) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pixels);
        return;
    }
    // Colour: the three low bytes of each word, packed.
    __m256i const packed = _mm256_shuffle_epi8(
        pixels, _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8, 9, 10,
                                 12, 13, 14, -1, -1, -1, -1));
    __m128i const low = _mm256_castsi256_si128(packed), high = _mm256_extracti128_si256(packed, 1);
    // The shuffle leaves 12 useful bytes in each half. They are stored as 8 and 4, so exactly 24
    // bytes are written; a full 16-byte store of the upper half would overwrite 4 bytes beyond the
    // eight pixels.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), low);
    std::uint32_t const low_tail = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(low, 8)));
    std::memcpy(out + 8, &low_tail, 4);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 12), high);
    std::uint32_t const high_tail = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(high, 8)));
    std::memcpy(out + 20, &high_tail, 4);
}

VELMO_TARGET_AVX2 int interpolate_avx2(BilinearSource const& s, double const* xs, double const* ys, int count,
                                       unsigned char* out) {
    int done = 0;
    Lanes lanes;
    for (; done + 8 <= count && load_lanes_avx2(s, xs + done, ys + done, lanes); done += 8)
        block_avx2(s, lanes, out + static_cast<std::ptrdiff_t>(done) * s.bytes);
    // The SSE2 form continues from the first pixel not done, whether too few were left or a block
    // touched the margin. Its count is relative to that point, so done is added. For 21 grey
    // pixels inside, that is 16 + 5.
    return interpolate_sse2(s, xs + done, ys + done, count - done, out + static_cast<std::ptrdiff_t>(done) * s.bytes) +
           done;
}

#endif

}  // namespace

void divide_row_positions(InstructionSet set, ColumnTerms const& columns, double row_x, double row_y, double row_d,
                          int count, double* xs, double* ys) {
    // Stays 0 when no vector form applies, and the plain loop then does the whole row.
    int done = 0;
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        done = divide_avx2(columns, row_x, row_y, row_d, count, xs, ys);
    else if (set == InstructionSet::sse2)
        done = divide_sse2(columns, row_x, row_y, row_d, count, xs, ys);
#else
    (void)set;
#endif
    divide_plain(columns, row_x, row_y, row_d, done, count, xs, ys);
}

// Gives the number of leading pixels written, 0 if the first position is already outside. Output
// from that pixel on is left untouched, and later positions are not tried even if they lie inside
// again.
int interpolate_inside_margin(InstructionSet set, BilinearSource const& source, double const* xs, double const* ys,
                              int count, unsigned char* out) {
#if VELMO_X86_KERNELS
    if (set == InstructionSet::avx2)
        return interpolate_avx2(source, xs, ys, count, out);
    if (set == InstructionSet::sse2)
        return interpolate_sse2(source, xs, ys, count, out);
#else
    (void)set;
#endif
    return interpolate_plain(source, xs, ys, 0, count, out);
}

}  // namespace detail
}  // namespace geometric

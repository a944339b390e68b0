#ifndef VELMO_FUZZ_SUPPORT_FUZZPAGES_H
#define VELMO_FUZZ_SUPPORT_FUZZPAGES_H

#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/velmo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "support/FuzzInput.h"

namespace velmo_fuzz {

using geometric::Geoimage;

// Bytes a header's rows take by the construction rule, in 64 bits; -1 for a
// negative width or height; saturated at INT64_MAX.
inline std::int64_t claimed_bytes(GeoImageHeader const& h) {
    if (h.width < 0 || h.height < 0)
        return -1;
    std::int64_t const w = h.width;
    std::int64_t row = w;
    if (h.channels == 3)
        row = 3 * w;
    else if (h.two_level == 1)
        row = (w + 31) / 32 * 4;
    else if (h.channels == 4)
        row = 4 * w;
    if (h.height > 0 && row > INT64_MAX / h.height)
        return INT64_MAX;
    return row * h.height;
}

// A caller's page behind a flat header: rows in a guarded buffer, or a
// header the library must refuse without reading it.
struct FlatPage {
    GeoImageHeader header{};
    GuardedBuffer rows;
    std::vector<std::uint8_t> original;
    bool null_header = false;
    // A header whose rows cannot be held (no pixels, a size below 1, more
    // than INT_MAX bytes): every flat function refuses it.
    bool refusable = false;

    GeoImageHeader const* pointer() const { return null_header ? nullptr : &header; }
    bool unchanged() const { return rows.guards_intact() && rows.contents() == original; }
};

inline void describe_format(FuzzInput& in, GeoImageHeader& h) {
    static int const channels[] = {1, 3, 4, 2, 5, 0, 1, 1};
    h.channels = channels[in.byte() % 8];
    h.two_level = in.byte() % 4 == 0 ? 1 : 0;
    h.x_resolution = in.in_range(-1, 600);
    h.y_resolution = in.in_range(-1, 600);
}

inline std::unique_ptr<FlatPage> flat_page(FuzzInput& in, int max_side) {
    auto page = std::make_unique<FlatPage>();
    GeoImageHeader& h = page->header;
    describe_format(in, h);
    std::uint8_t const mode = in.byte() % 16;
    if (mode == 0) {
        page->null_header = true;
        page->refusable = true;
        return page;
    }
    if (mode <= 2) {
        // Sizes at the edges of the int range over a buffer of one byte.
        h.width = in.hostile_int(max_side);
        h.height = in.hostile_int(max_side);
        std::int64_t const bytes = claimed_bytes(h);
        bool const unreadable = h.width < 1 || h.height < 1 || bytes > INT_MAX;
        if (unreadable || bytes <= 1) {
            page->rows = GuardedBuffer(1);
            page->rows.fill(in);
            h.data = mode == 1 ? nullptr : page->rows.data();
            page->refusable = unreadable || h.data == nullptr;
            page->original = page->rows.contents();
            return page;
        }
    }
    h.width = in.in_range(0, max_side);
    h.height = in.in_range(0, max_side);
    std::int64_t const bytes = claimed_bytes(h);
    page->rows = GuardedBuffer(static_cast<std::size_t>(bytes));
    page->rows.fill(in);
    page->original = page->rows.contents();
    bool const no_pixels = mode == 3;
    h.data = no_pixels ? nullptr : page->rows.data();
    page->refusable = no_pixels || h.width < 1 || h.height < 1;
    return page;
}

// A page of the class library: a caller's rows wrapped by a Geoimage, or an
// image that claims a size but holds no pixels.
struct ClassPage {
    GuardedBuffer rows;
    std::vector<std::uint8_t> original;
    std::unique_ptr<Geoimage> image;

    bool unchanged() const { return rows.guards_intact() && rows.contents() == original; }
};

// One type among the allowed ones (bit per Geoimage::ImageType).
inline Geoimage::ImageType pick_type(FuzzInput& in, unsigned allowed) {
    Geoimage::ImageType types[5];
    int n = 0;
    for (int t = 0; t <= 4; ++t)
        if (allowed >> t & 1u)
            types[n++] = static_cast<Geoimage::ImageType>(t);
    return types[in.byte() % n];
}

constexpr unsigned kAllTypes = 0x1f;
constexpr unsigned kPixelTypes = 0x1e;
constexpr unsigned kBitonal = 1u << Geoimage::BITONAL;
constexpr unsigned kGrey = 1u << Geoimage::GREY;

inline std::unique_ptr<ClassPage> class_page(FuzzInput& in, unsigned allowed, int max_side) {
    auto page = std::make_unique<ClassPage>();
    Geoimage::ImageType const type = pick_type(in, allowed);
    int const width = in.in_range(0, max_side);
    int const height = in.in_range(0, max_side);
    int const size = Geoimage::buffer_size_of(type, width, height);
    page->rows = GuardedBuffer(static_cast<std::size_t>(size));
    page->rows.fill(in);
    page->original = page->rows.contents();
    bool const without_pixels = in.byte() % 32 == 0;
    int const x_res = in.in_range(1, 600);
    int const y_res = in.in_range(1, 600);
    page->image =
        std::make_unique<Geoimage>(height, width, type, x_res, y_res, without_pixels ? nullptr : page->rows.data());
    return page;
}

// Everything a caller can observe of an image.
inline void describe(Outcome& out, Geoimage const& image) {
    out.add(image.obtain_type());
    out.add(image.Width());
    out.add(image.Height());
    out.add(image.byte_width());
    out.add(image.X_Resolution());
    out.add(image.Y_Resolution());
    out.add(image.size());
    out.add(image.Empty());
    if (!image.Empty())
        out.add(image.begin(), static_cast<std::size_t>(image.size()));
}

// Where an operation writes its result: a fresh image, a caller's buffer of
// some type and size, an image that already holds pixels, or the input itself
// (as the same object or as another image over its rows).
struct Output {
    std::unique_ptr<ClassPage> caller;
    std::unique_ptr<Geoimage> own;
    Geoimage* image = nullptr;
    bool shares_input = false;
};

inline Output output_for(FuzzInput& in, ClassPage& input, unsigned types, int max_side) {
    Output out;
    switch (in.byte() % 6) {
    case 0:
        out.image = input.image.get();
        out.shares_input = true;
        break;
    case 1:
        out.own = std::make_unique<Geoimage>();
        out.own->shallow_copy_from(*input.image);
        out.image = out.own.get();
        out.shares_input = true;
        break;
    case 2:
    case 3:
        out.caller = class_page(in, types, max_side);
        out.image = out.caller->image.get();
        break;
    case 4: {
        Geoimage::ImageType const type = pick_type(in, kPixelTypes);
        int const height = in.in_range(0, max_side);
        int const width = in.in_range(0, max_side);
        out.own = std::make_unique<Geoimage>(height, width, type);
        out.image = out.own.get();
        break;
    }
    default:
        out.own = std::make_unique<Geoimage>();
        out.image = out.own.get();
        break;
    }
    return out;
}

// The input's rows are unchanged unless the output was allowed to share them,
// and no guard byte of either was written.
inline void check_buffers(ClassPage const& input, Output const& out) {
    VELMO_FUZZ_CHECK(input.rows.guards_intact());
    if (!out.shares_input)
        VELMO_FUZZ_CHECK(input.unchanged());
    if (out.caller)
        VELMO_FUZZ_CHECK(out.caller->rows.guards_intact());
}

// The checks of check_buffers, then what the output holds added to out.
inline Outcome checked(Outcome out, ClassPage const& input, Output const& output) {
    check_buffers(input, output);
    describe(out, *output.image);
    return out;
}

// Calls f; a refusal by Geometricexception is a result like any other, every
// other exception escapes to the fuzzer.
template <typename F>
void capture(Outcome& out, F f) {
    try {
        f();
        out.add(0);
    } catch (geometric::Geometricexception const& e) {
        out.add(1);
        out.add(std::string(e.what()));
    }
}

}  // namespace velmo_fuzz

#endif

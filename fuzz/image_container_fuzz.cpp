// The image container under a sequence of a caller's operations: hostile
// dimensions, wrapping, views into its own buffer, copies, shallow copies,
// reshaping, pixel access, whole-image operations, bitonal images and the
// type transformer.
#include <velmo/imaging/image/GeoBinaryImage.h>
#include <velmo/imaging/image/GeoimageTypeTransformer.h>

#include <climits>
#include <vector>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;
using geometric::GeoimageTypeTransformer;

// A header over rows that lie inside the image's own buffer.
GeoImageHeader view_into(Geoimage const& image, FuzzInput& in) {
    // describe_format leaves the size and the data pointer alone, so they start at zero and null
    // and are set below.
    GeoImageHeader h{};
    describe_format(in, h);
    // Construction and assignment type channels 4 with two_level 1 apart:
    // the view must hold the rows of either.
    if (h.channels == 4)
        h.two_level = 0;
    h.width = in.in_range(0, 40);
    h.height = in.in_range(0, 40);
    std::int64_t const bytes = claimed_bytes(h);
    // This test also keeps the range of the offset below from turning negative.
    if (image.Empty() || bytes > image.size()) {
        h.width = h.height = 0;
        h.data = image.begin();
        return h;
    }
    // The largest offset puts the view's last byte at the end of the buffer. In an image of 100
    // bytes, a grey view of 10 by 6 takes 60 and may start at 0 to 40.
    h.data = image.begin() + in.in_range(0, static_cast<int>(image.size() - bytes));
    return h;
}

// Dimensions at the edges of the int range are refused; legal ones are kept
// small enough to allocate, and images without columns or rows short enough
// that the operations' loops over their other side stay brief.
void dimensions(FuzzInput& in, Geoimage::ImageType type, int& width, int& height) {
    width = in.hostile_int(40);
    height = in.hostile_int(40);
    int const size = Geoimage::buffer_size_of(type, width, height);
    // A negative size passes through unchanged, so the library itself meets the hostile sides. The
    // second half catches sizes such as 0 by 2000000000, which need no bytes but still have a very
    // long side.
    if (size > (1 << 16) || (size >= 0 && (width > (1 << 16) || height > (1 << 16)))) {
        width = in.in_range(0, 40);
        height = in.in_range(0, 40);
    }
}

// pages are only read; scratch rows may be written through the image once it
// aliases them.
void step(Outcome& out, Geoimage& image, std::vector<std::unique_ptr<ClassPage>>& pages, ClassPage& scratch,
          FuzzInput& in) {
    // The page, the type and the operation are drawn in this order at every step, whether or not
    // the chosen operation uses the first two.
    ClassPage& page = *pages[in.byte() % pages.size()];
    Geoimage::ImageType const type = pick_type(in, kAllTypes);
    int width = 0, height = 0;
    switch (in.byte() % 20) {
    case 0:
        dimensions(in, type, width, height);
        // Geoimage takes the height first, while dimensions() fills the width first. If the
        // constructor throws, the assignment is never reached and image keeps its earlier state.
        capture(out, [&] { image = Geoimage(height, width, type); });
        break;
    case 1:
        // Later steps write through image while run still requires every page to be unchanged, so
        // this assignment must not leave image sharing the page's rows.
        capture(out, [&] { image = *page.image; });
        break;
    case 2:
        capture(out, [&] { image = Geoimage(*page.image); });
        break;
    case 3: {
        // Hostile sizes over a buffer of one byte must be refused; the
        // others wrap the image's own rows.
        GeoImageHeader h = view_into(image, in);
        if (in.byte() % 4 == 0) {
            h.width = in.hostile_int(40);
            h.height = in.hostile_int(40);
            // Sizes that could be held are reduced to none, which leaves those that are negative
            // or above INT_MAX. A grey 46340 by 46340 is 2147395600 bytes and is zeroed; 46341 by
            // 46341 is 2147488281 and stays.
            if (claimed_bytes(h) >= 0 && claimed_bytes(h) <= INT_MAX)
                h.width = h.height = 0;
        }
        capture(out, [&] {
            if (in.flag())
                image = h;
            else
                image = Geoimage(h);
        });
        break;
    }
    case 4: {
        GeoImageHeader const h = view_into(image, in);
        // Built outside capture, so a refusal here would escape to the fuzzer: view_into must
        // return only headers that the constructor accepts.
        Geoimage const view(h);
        capture(out, [&] {
            // The second flag is read only when the first is false, so assignment gets half of the
            // cases and each shallow copy a quarter.
            if (in.flag())
                image = view;
            else if (in.flag())
                image.shallow_copy_from(view);
            else
                view.shallow_copy_to(image);
        });
        break;
    }
    case 5:
        image.shallow_copy_from(*scratch.image);
        break;
    case 6:
        dimensions(in, type, width, height);
        capture(out, [&] { image.reset(height, width, type, 300, 200); });
        break;
    case 7: {
        dimensions(in, type, width, height);
        // From the image's own rows when they hold enough bytes.
        std::int64_t const needed =
            type == Geoimage::BITONAL ? static_cast<std::int64_t>(width) * height : Geoimage::buffer_size_of(type, width, height);
        // A bitonal image is counted at one byte per pixel here, not by its packed rows: 40 by 10
        // needs 400 bytes, where claimed_bytes gives 80 for a two-level header. Without enough
        // bytes the call gets a null pointer.
        unsigned char const* pixels = !image.Empty() && needed >= 0 && needed <= image.size() ? image.begin() : nullptr;
        capture(out, [&] { image.create_image(height, width, type, 100, 100, pixels); });
        break;
    }
    case 8:
        height = in.in_range(0, 40);
        width = in.in_range(0, 40);
        capture(out, [&] {
            switch (in.byte() % 4) {
            case 0:
                image.new_bi_img(height, width);
                break;
            case 1:
                image.new_grey_img(height, width);
                break;
            case 2:
                image.new_color_img(height, width);
                break;
            default:
                image.new_bgra_image(height, width);
                break;
            }
        });
        break;
    case 9:
        // Without this test a width of 0 would ask for in_range(0, -1), whose span wraps to 0 and
        // which then returns any int instead of a valid column.
        if (!image.Empty() && image.Width() > 0 && image.Height() > 0) {
            int const x = in.in_range(0, image.Width() - 1);
            int const y = in.in_range(0, image.Height() - 1);
            image.set_pixel(x, y, in.word());
            capture(out, [&] { out.add(image.obtain_pixel(x, y, in.in_range(1, 3))); });
            // Only whether the pointer is null is recorded, because addresses may differ between
            // the two runs that are compared.
            out.add(image.obtain_pixel_pointer(x, y) != nullptr);
        }
        break;
    case 10: {
        // The known start value makes the recorded band predictable even when the call refuses and
        // leaves it alone.
        std::vector<unsigned char> band(3, 7);
        capture(out, [&] { image.obtain_band_data(band, in.in_range(1, 3)); });
        out.add(band.data(), band.size());
        break;
    }
    case 11:
        // Each call has its own capture, so a refusal by max() does not skip min().
        capture(out, [&] { out.add(image.max()); });
        capture(out, [&] { out.add(image.min()); });
        break;
    case 12:
        // Neither call is captured, so both must take whatever image the earlier steps left, an
        // empty one included, without throwing.
        image.reverse_pixels();
        image.set_all_pixels_to_white();
        break;
    case 13:
        capture(out, [&] { out.add(image == *page.image); });
        break;
    case 14:
        if (image.obtain_type() == Geoimage::COLOR)
            image.color_2_gray_type();
        else if (image.obtain_type() == Geoimage::GREY && image.Width() > 0 && image.Height() > 0)
        {
            // The new sides never exceed the present ones, so the image cannot claim more rows or
            // columns than it had; 0 is possible.
            width = in.in_range(0, image.Width());
            height = in.in_range(0, image.Height());
            capture(out, [&] { image.change_dimension_info(width, height); });
        }
        break;
    case 15:
        if (image.obtain_type() == Geoimage::BITONAL) {
            geometric::GeoBinaryImage const bitonal(image);
            capture(out, [&] { out.add(bitonal.is_image_bordring_contain_texts()); });
            std::vector<int> xs, ys;
            capture(out, [&] { bitonal.obtain_object_coordinates(xs, ys); });
            // Only the number of coordinates enters the outcome, not their values.
            out.add(static_cast<std::int64_t>(xs.size()));
            geometric::GeoBinaryImage const copy(bitonal);
            out.add(copy.size());
        }
        break;
    case 16:
        capture(out, [&] { GeoimageTypeTransformer::transform_geo_binary_2_gray(*page.image, image); });
        break;
    case 17:
        // The second branch passes image as both source and destination, so the conversion has to
        // cope with overwriting its own input.
        capture(out, [&] {
            if (in.flag())
                GeoimageTypeTransformer::transform_geo_gray_2_binary(*page.image, image);
            else
                GeoimageTypeTransformer::transform_geo_binary_2_gray(image, image);
        });
        break;
    case 18: {
        GeoImageHeader h{};
        GeoimageTypeTransformer::transform_2_header_image(image, h);
        out.add(h.channels);
        out.add(h.two_level);
        // Recorded as a comparison, since the address itself need not repeat in the second run.
        out.add(h.data == image.begin());
        break;
    }
    default:
        capture(out, [&] { GeoimageTypeTransformer::transform_geo_gray_2_binary(image, image); });
        break;
    }
}

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::vector<std::unique_ptr<ClassPage>> pages;
    pages.push_back(class_page(in, kAllTypes, 40));
    pages.push_back(class_page(in, kAllTypes, 40));
    // Declared before image and so destroyed after it, because image may still point into these
    // rows when run ends.
    std::unique_ptr<ClassPage> const scratch = class_page(in, kAllTypes, 40);
    Outcome out;
    Geoimage image;
    // Stops once the bytes are used up: every further choice would be 0, and each step would only
    // build the same image of size 0 by 0 again.
    for (int n = in.in_range(1, 12); n > 0 && in.remaining() > 0; --n) {
        step(out, image, pages, *scratch, in);
        describe(out, image);
        // describe does not cover ownership, which tells a shallow copy from a deep one with equal
        // pixels.
        out.add(image.owns_buffer());
        for (auto const& page : pages)
            VELMO_FUZZ_CHECK(page->unchanged());
        // Only the guards are checked, as a step may rightly write to the scratch rows through
        // image.
        VELMO_FUZZ_CHECK(scratch->rows.guards_intact());
    }
    return out;
}

}  // namespace

VELMO_FUZZ_TARGET(run)

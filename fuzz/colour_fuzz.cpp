// Colour conversion, colour transforms, histograms, ranges and stretching of
// any page.
#include <velmo/imaging/pixelops/Color2gray.h>
#include <velmo/imaging/pixelops/ColorTransform.h>
#include <velmo/imaging/pixelops/EnhanceStretchLinear.h>
#include <velmo/imaging/pixelops/GeoHistogram.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;

// Bytes below 200 give ordinary fractions from 0 to 0.4975 (199 / 400). The others pick from the
// odd values: 200 % 7 is 4, which gives 2.0.
double fraction(FuzzInput& in) {
    static double const odd[] = {std::numeric_limits<double>::quiet_NaN(), -1.0, 0.0, 1.0, 2.0, 1e300,
                                 -std::numeric_limits<double>::infinity()};
    std::uint8_t const pick = in.byte();
    return pick < 200 ? pick / 400.0 : odd[pick % 7];
}

// The input is consumed in order: page, output, operation, then that operation's own arguments.
// Moving a read changes what an existing input exercises.
Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::unique_ptr<ClassPage> const page = class_page(in, kAllTypes, 40);
    Output const output = output_for(in, *page, kPixelTypes, 40);
    Outcome out;
    switch (in.byte() % 8) {
    case 0:
        capture(out, [&] { geometric::Color2gray().transform_color_gray(*page->image, *output.image); });
        break;
    case 1:
        // In place: the page's own rows change.
        capture(out, [&] { geometric::Color2gray().transform_color_gray(*output.image); });
        break;
    case 2:
        // Both conversions work in place on the same image, so the second starts from whatever the
        // first left there.
        capture(out, [&] { geometric::ColorTransform::trans_RGB2YUV(*output.image); });
        capture(out, [&] { geometric::ColorTransform::trans_YUV2RGB(*output.image); });
        break;
    case 3: {
        std::vector<unsigned> hist;
        capture(out, [&] { geometric::GeoHistogram::calculate_histogram(*page->image, hist); });
        for (unsigned h : hist)
            out.add(h);
        break;
    }
    case 4: {
        // Zeroed first, so the values added below are defined even when the call writes neither.
        unsigned char low = 0, high = 0;
        capture(out, [&] { out.add(geometric::GeoHistogram::calculate_range(*page->image, &low, &high, fraction(in))); });
        out.add(low);
        out.add(high);
        break;
    }
    // Two of the eight selector values lead here, and the remaining value 7 falls to the default
    // branch.
    case 5:
    case 6: {
        double const f = fraction(in);
        capture(out, [&] { geometric::EnhanceStretchLinear::perform_linear_stretch(*page->image, *output.image, f); });
        break;
    }
    default: {
        int const n = in.in_range(-2, 12);
        // Each colour takes three bytes, so n = 4 needs 12. A zero or negative n gets an empty
        // buffer, yet the calls below still receive n itself.
        GuardedBuffer colours(static_cast<std::size_t>(n > 0 ? 3 * n : 0));
        colours.fill(in);
        unsigned char pick[3] = {0, 0, 0};
        capture(out, [&] { geometric::Color2gray::find_bright_color(n, colours.data(), pick); });
        capture(out, [&] { geometric::Color2gray::find_above_median_color(n, colours.data(), pick); });
        out.add(pick, 3);
        // The guards around the buffer show whether either call wrote outside the colours it was
        // given.
        VELMO_FUZZ_CHECK(colours.guards_intact());
        break;
    }
    }
    return checked(out, *page, output);
}

}  // namespace

VELMO_FUZZ_TARGET(run)

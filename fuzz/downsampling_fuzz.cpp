// Downsampling, the working rate and transposition of any page, with hostile
// rates and limits.
#include <velmo/imaging/pixelops/ImageDownsamplingRateCalculator.h>
#include <velmo/imaging/pixelops/ImageIntegerDownSampling.h>
#include <velmo/imaging/pixelops/Transpose.h>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;
using geometric::ImageIntegerDownSampling;

// Draws a page, an output and a rate, then lets one byte pick one of eight calls. The draws come
// in a fixed order, so the same bytes always lead to the same call.
Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::unique_ptr<ClassPage> const page = class_page(in, in.byte() % 4 == 0 ? kAllTypes : kGrey, 48);
    // The output may be the page's own image or another image over its rows, so the two-image
    // calls below also run in place. It is declared after page and thus destroyed before it.
    Output const output = output_for(in, *page, kPixelTypes, 48);
    // The usual range includes -1 and 0. The rate is drawn even for the calls that take none.
    int const rate = in.byte() % 4 == 0 ? in.hostile_int(64) : in.in_range(-1, 9);
    Outcome out;
    switch (in.byte() % 8) {
    case 0:
        capture(out, [&] { ImageIntegerDownSampling::DownSampling2(*page->image, *output.image); });
        break;
    case 1:
        capture(out, [&] { ImageIntegerDownSampling::DownSampling2(*output.image); });
        break;
    case 2:
        capture(out, [&] { ImageIntegerDownSampling::DownSamplingCombined(*page->image, *output.image, rate); });
        break;
    case 3:
        capture(out, [&] { ImageIntegerDownSampling::DownSamplingN(*page->image, *output.image, rate); });
        break;
    case 4:
        capture(out, [&] { ImageIntegerDownSampling::DownSamplingSummedAreaTable(*page->image, *output.image, rate); });
        break;
    case 5:
        capture(out, [&] { geometric::Transpose::perform_native_transpose(*page->image, *output.image); });
        break;
    case 6:
        capture(out, [&] { geometric::Transpose::perform_quick_transpose(*page->image, *output.image); });
        break;
    default:
        capture(out, [&] {
            // The rate is computed before anything is added: a normal call records the rate and
            // then 0, a refused one records 1 and the message.
            out.add(geometric::ImageDownsamplingRateCalculator::calculate_downsampling_rate(*page->image,
                                                                                            in.hostile_int(64)));
        });
        break;
    }
    // Reached after a refusal too, since capture swallows it, so the guards, the page and the
    // output are checked in both cases.
    return checked(out, *page, output);
}

}  // namespace

VELMO_FUZZ_TARGET(run)

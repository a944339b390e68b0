// Canny edges of any page into any output, with hostile thresholds.
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    // One byte value in four admits every page type; the rest keep to grey pages.
    std::unique_ptr<ClassPage> const page = class_page(in, in.byte() % 4 == 0 ? kAllTypes : kGrey, 48);
    Output const output = output_for(in, *page, kPixelTypes, 48);
    // The two thresholds are drawn independently, so low may exceed high, as with 70 and 20. Each
    // has its own one-in-four chance of a hostile value.
    int const low = in.byte() % 4 == 0 ? in.hostile_int(255) : in.in_range(0, 80);
    int const high = in.byte() % 4 == 0 ? in.hostile_int(255) : in.in_range(0, 160);
    Outcome out;
    capture(out, [&] { geometric::CannyEdgeDetector::perform_edge_detect(low, high, *page->image, *output.image); });
    return checked(out, *page, output);
}

}  // namespace

VELMO_FUZZ_TARGET(run)

// The three mean filters and the weighted filters with hostile windows; the
// mean filters agree with each other.
#include <velmo/imaging/pixelops/AverageFiltering.h>
#include <velmo/imaging/pixelops/WeightedFiltering.h>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;
using geometric::AverageFiltering;

// Windows whose mirrored page is far larger than the page cost time in
// proportion and are left out; those beyond any buffer must be refused.
int window(FuzzInput& in, int side) {
    int const w = in.byte() % 4 == 0 ? in.hostile_int(99) : in.in_range(-1, 21);
    std::int64_t const padded = static_cast<std::int64_t>(side) + w;
    return side > 1 && padded > (1 << 12) && padded < (std::int64_t{1} << 31) ? 1 : w;
}

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::unique_ptr<ClassPage> const page = class_page(in, in.byte() % 4 == 0 ? kAllTypes : kGrey, 40);
    Output const output = output_for(in, *page, kPixelTypes, 40);
    int const wx = window(in, page->image->Width());
    int const wy = window(in, page->image->Height());
    Outcome out;
    if (in.flag()) {
        int const w = in.hostile_int(16);
        capture(out, [&] {
            if (in.flag())
                geometric::WeightedFiltering::perform_filtering_3_by_3(*page->image, *output.image, w);
            else
                geometric::WeightedFiltering::perform_filtering_5_by_5(*page->image, *output.image, w);
        });
        return checked(out, *page, output);
    }
    using Filter = void (*)(geometric::Geoimage const&, geometric::Geoimage&, int, int);
    Filter const filters[] = {AverageFiltering::use_opencv_algorithm, AverageFiltering::use_summed_area_table,
                              AverageFiltering::use_native};
    if (output.shares_input) {
        capture(out, [&] { filters[in.byte() % 3](*page->image, *output.image, wx, wy); });
        return checked(out, *page, output);
    }
    Outcome results[3];
    for (int f = 0; f < 3; ++f) {
        Geoimage separate;
        capture(results[f], [&] { filters[f](*page->image, f == 0 ? *output.image : separate, wx, wy); });
        describe(results[f], f == 0 ? *output.image : separate);
        check_buffers(*page, output);
    }
    // A caller's buffer may keep its resolution; the others start fresh.
    if (!output.caller && !output.own)
        VELMO_FUZZ_CHECK(results[0] == results[1]);
    VELMO_FUZZ_CHECK(results[1] == results[2]);
    return results[0];
}

}  // namespace

VELMO_FUZZ_TARGET(run)

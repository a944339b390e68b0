// obtain_output_image_dimension and perform_projective_correction with
// hostile corners and headers.
#include <velmo/velmo.h>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;

// One draw in four goes through hostile_int, which gives 0 to 64 or an edge value such as INT_MIN;
// the others span -24 to 72, so corners also fall outside a page of at most 40 pixels a side. Once
// the input has run out each corner is 0.
int corner(FuzzInput& in) {
    return in.byte() % 4 == 0 ? in.hostile_int(64) : in.in_range(-24, 72);
}

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    ControlPointCorners corners;
    for (int i = 0; i < 4; ++i) {
        corners.x[i] = corner(in);
        corners.y[i] = corner(in);
    }
    Outcome out;
    // No accepted call can give -7, since sizes must be at least 1, so the checks below can tell
    // that a refusal left both values alone.
    int width = -7, height = -7;
    int const dimension = obtain_output_image_dimension(&corners, &width, &height);
    VELMO_FUZZ_CHECK(dimension == 0 || dimension == -1);
    VELMO_FUZZ_CHECK(dimension == 0 || (width == -7 && height == -7));
    VELMO_FUZZ_CHECK(dimension != 0 || (width >= 1 && height >= 1));
    out.add(dimension);
    out.add(width);
    out.add(height);

    std::unique_ptr<FlatPage> const source = flat_page(in, 40);
    std::unique_ptr<FlatPage> destination;
    // The product is taken in 64 bits because two valid ints can overflow: 50000 by 50000 is
    // 2.5e9. The flag byte is read only if the size passes.
    bool const fitting = dimension == 0 && static_cast<std::int64_t>(width) * height <= 4096 && in.flag();
    if (fitting) {
        // A destination of the corrected size, mostly in the source's format.
        destination = std::make_unique<FlatPage>();
        GeoImageHeader& h = destination->header;
        h = source->header;
        if (in.byte() % 4 == 0)
            describe_format(in, h);
        // The copied header still has the source's size, so both sides must be replaced before
        // claimed_bytes measures the rows.
        h.width = width;
        h.height = height;
        destination->rows = GuardedBuffer(static_cast<std::size_t>(claimed_bytes(h)));
        destination->rows.fill(in);
        // The snapshot follows the fill and precedes the call, as unchanged() compares against it.
        destination->original = destination->rows.contents();
        h.data = destination->rows.data();
    } else {
        destination = flat_page(in, 40);
    }
    bool const null_corners = in.byte() % 16 == 0;
    // The caller may hand the same rows as source and destination.
    bool const same_rows = !source->null_header && !destination->null_header && source->header.data != nullptr &&
                           in.byte() % 8 == 0 && destination->rows.size() <= source->rows.size();
    // Only the header's pointer moves; destination->rows keeps its own bytes.
    if (same_rows)
        destination->header.data = source->header.data;

    int const result =
        perform_projective_correction(null_corners ? nullptr : &corners, source->pointer(), destination->pointer());
    VELMO_FUZZ_CHECK(result == 0 || result == -1);
    VELMO_FUZZ_CHECK(source->rows.guards_intact() && destination->rows.guards_intact());
    // With shared rows a write to the destination also lands in the source, so neither snapshot
    // need match then.
    if (!same_rows) {
        VELMO_FUZZ_CHECK(source->unchanged());
        if (result != 0)
            VELMO_FUZZ_CHECK(destination->unchanged());
    }
    if (null_corners || source->refusable || destination->refusable || dimension != 0)
        VELMO_FUZZ_CHECK(result == -1);
    // Success is allowed only for a destination of exactly the size computed above.
    if (result == 0)
        VELMO_FUZZ_CHECK(destination->header.width == width && destination->header.height == height);
    out.add(result);
    out.add(destination->rows.data(), destination->rows.size());
    out.add(source->rows.data(), source->rows.size());
    return out;
}

}  // namespace

VELMO_FUZZ_TARGET(run)

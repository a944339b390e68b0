// lsd_create, search_for_line_segments, clean_lines and destroy_lsd with
// hostile headers; a reused handle against a fresh one.
#include <velmo/velmo.h>

#include <cmath>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;

void add_search(Outcome& out, void* handle, FlatPage const& page, bool null_count) {
    // The start value shows whether the call sets the count: a refusal must turn -5 into 0.
    int count = -5;
    double* const lines = search_for_line_segments(handle, page.pointer(), null_count ? nullptr : &count);
    VELMO_FUZZ_CHECK(page.unchanged());
    // A refused search gives no lines to release and adds nothing to the outcome.
    if (null_count || handle == nullptr || page.refusable) {
        VELMO_FUZZ_CHECK(lines == nullptr);
        VELMO_FUZZ_CHECK(null_count || count == 0);
        return;
    }
    // Channel counts 0, 2 and 5 pass as grey too, in line with claimed_bytes, which gives them one
    // byte per pixel.
    bool const grey = page.header.channels != 3 && page.header.channels != 4 && page.header.two_level != 1;
    VELMO_FUZZ_CHECK(grey == (lines != nullptr));
    VELMO_FUZZ_CHECK(count >= 0 && (lines != nullptr || count == 0));
    out.add(count);
    for (int i = 0; i < 7 * count; ++i) {
        // Each line takes seven doubles. The NaN test must come before llround, which has no
        // defined result for NaN.
        VELMO_FUZZ_CHECK(!std::isnan(lines[i]));
        // Values are kept in steps of 1/1024, so 12.5 is stored as 12800.
        out.add(static_cast<std::int64_t>(std::llround(lines[i] * 1024.0)));
    }
    clean_lines(lines);
}

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::unique_ptr<FlatPage> const first = flat_page(in, 48);
    std::unique_ptr<FlatPage> const second = flat_page(in, 48);
    bool const null_handle = in.byte() % 32 == 0;
    bool const null_count = in.byte() % 32 == 0;
    Outcome reused;
    Outcome fresh;
    // This handle serves both pages in turn, while the loop below gives each page a new one, in
    // the same order. Equal outcomes mean that the first search left nothing in the handle that
    // alters the second.
    void* const handle = null_handle ? nullptr : lsd_create();
    add_search(reused, handle, *first, null_count);
    add_search(reused, handle, *second, null_count);
    destroy_lsd(handle);
    for (FlatPage const* page : {first.get(), second.get()}) {
        void* const own = null_handle ? nullptr : lsd_create();
        add_search(fresh, own, *page, null_count);
        destroy_lsd(own);
    }
    VELMO_FUZZ_CHECK(reused == fresh);
    clean_lines(nullptr);
    destroy_lsd(nullptr);
    return reused;
}

}  // namespace

VELMO_FUZZ_TARGET(run)

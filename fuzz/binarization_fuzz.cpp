// Otsu binarization through the binarization frame: any page type, outputs
// apart from or over the input, one binarizer reused for a second page.
#include <velmo/imaging/binarization/OtsuBinarization.h>

#include "support/FuzzInput.h"
#include "support/FuzzPages.h"

namespace {

using namespace velmo_fuzz;
using geometric::OtsuBinarization;

void binarize(Outcome& out, OtsuBinarization& otsu, Geoimage const* input, Geoimage* output) {
    otsu.input_image = input;
    otsu.output_image = output;
    capture(out, [&] { out.add(otsu.run_binarization()); });
    describe(out, *output);
    Geoimage* grey = nullptr;
    otsu.obtain_grayscale_img(&grey);
    // The grey image is the input itself or one converted from it.
    VELMO_FUZZ_CHECK(grey == input || grey == otsu.grey_image.get());
    if (grey != input)
        VELMO_FUZZ_CHECK(grey->Width() == input->Width() && grey->Height() == input->Height());
}

Outcome run(std::uint8_t const* data, std::size_t size) {
    FuzzInput in(data, size);
    std::unique_ptr<ClassPage> const first = class_page(in, kAllTypes, 40);
    std::unique_ptr<ClassPage> const second = class_page(in, kAllTypes, 40);
    Output const output = output_for(in, *first, kPixelTypes, 40);
    OtsuBinarization reused(first->image.get(), output.image);
    reused.reverse_flag = in.flag();
    reused.despeckle_flag = in.flag();
    Outcome out;
    binarize(out, reused, first->image.get(), output.image);
    check_buffers(*first, output);

    // A binarizer that ran on another page gives what a fresh one gives.
    OtsuBinarization fresh = reused;
    fresh.grey_image.reset();
    Geoimage reused_output;
    Geoimage fresh_output;
    Outcome from_reused;
    Outcome from_fresh;
    binarize(from_reused, reused, second->image.get(), &reused_output);
    binarize(from_fresh, fresh, second->image.get(), &fresh_output);
    VELMO_FUZZ_CHECK(from_reused == from_fresh);
    VELMO_FUZZ_CHECK(second->unchanged());

    capture(out, [&] {
        unsigned char threshold = 0;
        OtsuBinarization::obtain_threshold(*first->image, threshold);
        out.add(threshold);
    });
    return out;
}

}  // namespace

VELMO_FUZZ_TARGET(run)

#include "velmo/imaging/binarization/Binarization.h"

#include <boost/make_shared.hpp>

#include "imaging/detail/Aliasing.h"
#include "imaging/detail/Checks.h"
#include "velmo/imaging/pixelops/Color2gray.h"
#include "velmo/imaging/pixelops/GeoDespeckle.h"

namespace geometric {

Binarization::Binarization(Geoimage const* input, Geoimage* output) : input_image(input), output_image(output) {
    detail::require(output != nullptr, detail::Fact::no_output);
}

Binarization::~Binarization() = default;

void Binarization::require_images() const {
    detail::require(output_image != nullptr, detail::Fact::no_output);
    detail::require(input_image != nullptr, detail::Fact::no_input);
    detail::require(input_image->obtain_type() != Geoimage::NONE, detail::Fact::unknown_type);
    detail::require(!(input_image->Empty() && input_image->size() > 0), detail::Fact::no_pixels);
}

void Binarization::transform_grayscale_img(Geoimage** grey) {
    release_earlier_grey();
    require_images();
    Geoimage const& input = *input_image;
    // Writing the output would overwrite the page before it is read.
    bool const aliased = detail::shares_pixels(input, *output_image);
    switch (input.obtain_type()) {
    case Geoimage::BITONAL:
        *output_image = aliased ? Geoimage(input) : input;
        *grey = nullptr;
        return;
    case Geoimage::GREY:
        if (aliased) {
            grey_image = boost::make_shared<Geoimage>(input);
            *grey = grey_image.get();
        } else {
            // Only read by the methods.
            *grey = const_cast<Geoimage*>(&input);
        }
        break;
    default:
        grey_image = boost::make_shared<Geoimage>();
        Color2gray().transform_color_gray(input, *grey_image);
        *grey = grey_image.get();
        break;
    }
    prepare_output();
}

// A grey image converted for an earlier page is not this page's, also when
// this run fails; the input itself may be that image and then stays.
void Binarization::release_earlier_grey() {
    if (grey_image.get() != input_image)
        grey_image.reset();
}

// An output that already holds a bitonal page of this size keeps its buffer
// (reset zeroes it in place); an output of another type is reshaped, as its
// rows need not hold packed bitonal rows.
void Binarization::prepare_output() {
    Geoimage const& input = *input_image;
    output_image->reset(input.Height(), input.Width(), Geoimage::BITONAL, input.X_Resolution(),
                        input.Y_Resolution());
}

bool Binarization::perform_pre_processing(Geoimage** grey) {
    transform_grayscale_img(grey);
    return *grey != nullptr;
}

void Binarization::obtain_grayscale_img(Geoimage** grey) {
    *grey = grey_image ? grey_image.get() : const_cast<Geoimage*>(input_image);
}

void Binarization::perform_despeckling() {
    if (!despeckle_flag)
        return;
    detail::require(output_image != nullptr, detail::Fact::no_output);
    GeoDespeckle::removeIsolatedPixel(*output_image, *output_image);
}

bool Binarization::run_binarization() {
    Geoimage* grey = nullptr;
    if (!perform_pre_processing(&grey))
        return true;
    if (!run_binarization_imp(grey))
        return false;
    perform_despeckling();
    return true;
}

}  // namespace geometric

/*
 * Chooses an interpolation from the input's pixel type and prepares the image pair for a
 * correction. The constructor notes the output's buffer ownership and the input's type before it
 * turns a bitonal input into grey, so later steps can still tell that the page began as bitonal.
 */
#include "velmo/boundary/correction/Correction.h"

#include "imaging/detail/Checks.h"
#include "velmo/imaging/image/GeoimageTypeTransformer.h"

namespace geometric {

CorrectionPara::CorrectionPara(Geoimage const* input) {
    // The Correction constructor builds its parameters before its body checks the pointers, so a
    // null input has to pass through here.
    if (!input)
        return;
    switch (input->obtain_type()) {
    case Geoimage::BITONAL:
        interpolation_type = INTERPOLATION_NEAREST;
        break;
    case Geoimage::GREY:
    case Geoimage::BGRA:
        interpolation_type = INTERPOLATION_BILINEAR;
        break;
    case Geoimage::COLOR:
        interpolation_type = INTERPOLATION_COLOR_BILINEAR;
        break;
    case Geoimage::NONE:
        break;
    }
}

namespace {

// The bitonal input becomes grey 0/1 in a buffer of its own, so that rows it
// only wrapped are never written.
void make_grey_in_place(Geoimage& input) {
    Geoimage grey;
    GeoimageTypeTransformer::transform_geo_binary_2_gray(input, grey);
    input.create_image(grey.Height(), grey.Width(), Geoimage::GREY, input.X_Resolution(),
                       input.Y_Resolution(), grey.obtain_buffer());
}

}  // namespace

Correction::Correction(Geoimage* input, Geoimage* output)
    : para_(input), output_owns_buffer_(false), input_type_(Geoimage::NONE), input_(input), output_(output) {
    detail::require(input != nullptr && output != nullptr, "a correction needs an input and an output image");
    output_owns_buffer_ = output->owns_buffer();
    input_type_ = input->obtain_type();
    // An empty bitonal input has no pixels to convert and keeps its type.
    if (input_type_ == Geoimage::BITONAL && !input->Empty())
        make_grey_in_place(*input);
}

}  // namespace geometric

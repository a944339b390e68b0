/*
 * Binarizes a grey page by Sauvola's local threshold, as the step the base class calls once the
 * grey page and a white bitonal output are ready. The page is smoothed first if the parameters ask
 * for it, then the engine sets the black pixels. Buffers in workspace_ carry over between runs, so
 * one object must not run on two threads at once.
 */
#include "velmo/imaging/binarization/SauvolaBinarization.h"

#include <exception>

#include <boost/make_shared.hpp>

#include "imaging/binarization/FastSauvolaEngine.h"
#include "imaging/binarization/SauvolaSmoothing.h"
#include "imaging/detail/Checks.h"
#include "velmo/imaging/image/Geometricexception.h"

namespace geometric {

SauvolaBinarization::SauvolaBinarization(Geoimage const* input, Geoimage* output)
    : Binarization(input, output), workspace_(std::make_unique<SauvolaWorkspace>()) {}

// A copy gets an empty workspace of its own, so the two objects never write to the same scratch
// buffers.
SauvolaBinarization::SauvolaBinarization(SauvolaBinarization const& other)
    : Binarization(other), para(other.para), workspace_(std::make_unique<SauvolaWorkspace>()) {}

SauvolaBinarization& SauvolaBinarization::operator=(SauvolaBinarization const& other) {
    Binarization::operator=(other);
    para = other.para;
    return *this;
}

// Defined here because destroying workspace_ needs the complete SauvolaWorkspace type.
SauvolaBinarization::~SauvolaBinarization() = default;

bool SauvolaBinarization::run_binarization_imp(Geoimage* grey) { return perform_quick_sauvola_binarization(grey); }

bool SauvolaBinarization::perform_quick_sauvola_binarization(Geoimage* grey) {
    detail::require(grey != nullptr && grey->obtain_type() == Geoimage::GREY, detail::Fact::needs_grey);
    detail::require(!(grey->Empty() && grey->size() > 0), detail::Fact::no_pixels);
    detail::require(output_image != nullptr, detail::Fact::no_output);
    detail::require(output_image->obtain_type() == Geoimage::BITONAL && output_image->Width() == grey->Width() &&
                        output_image->Height() == grey->Height(),
                    detail::Fact::layouts_differ);
    try {
        // The argument is evaluated before the engine starts, so a negative smoothing weight ends
        // as false with the output untouched.
        run_fast_sauvola(smoothed_page(grey), *output_image, para, *workspace_);
        return true;
    } catch (std::exception const&) {
        // A page the run cannot binarize, or no memory: the output keeps
        // what was set.
        return false;
    }
}

Geoimage const& SauvolaBinarization::smoothed_page(Geoimage* grey) {
    if (!para.smoothing_flag)
        return *grey;
    if (para.smoothing_weight < 0)
        throw Geometricexception("Wrong weighting parameter for smoothing");
    // The kernels need three rows and columns; smaller pages fail the window
    // check anyway.
    if (grey->Width() < 3 || grey->Height() < 3)
        return *grey;
    std::vector<std::uint16_t>& row_sums = workspace_->row_sums;
    // A page converted from colour is the binarizer's own.
    if (grey == grey_image.get()) {
        // The copy the base class makes of a grey input sharing pixels with the output also comes
        // this way.
        smooth_grey_page(*grey, *grey, para.smoothing_weight, row_sums);
        return *grey;
    }
    // The earlier copy is reused unless someone else still holds it.
    boost::shared_ptr<Geoimage>& copy = workspace_->smoothed;
    // The workspace holds one reference, and grey_image a second if it still points here after a
    // direct call. With both, a count of 3 means an outside holder, whose pixels must not change.
    long const holders = grey_image == copy ? 2 : 1;
    if (!copy || copy.get() == grey || copy.use_count() != holders)
        copy = boost::make_shared<Geoimage>();
    bool const same_layout = copy->obtain_type() == Geoimage::GREY && copy->Width() == grey->Width() &&
                             copy->Height() == grey->Height() && copy->X_Resolution() == grey->X_Resolution() &&
                             copy->Y_Resolution() == grey->Y_Resolution() && !copy->Empty();
    if (!same_layout)
        copy->reset(grey->Height(), grey->Width(), Geoimage::GREY, grey->X_Resolution(), grey->Y_Resolution());
    smooth_grey_page(*grey, *copy, para.smoothing_weight, row_sums);
    // Makes obtain_grayscale_img return the smoothed page; the base class normally drops this
    // reference when its next run starts.
    grey_image = copy;
    return *copy;
}

}  // namespace geometric

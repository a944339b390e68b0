#ifndef VELMO_IMAGING_BINARIZATION_BINARIZATION_H
#define VELMO_IMAGING_BINARIZATION_BINARIZATION_H

#include <boost/shared_ptr.hpp>

#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The frame every binarizer runs in: a page of any type becomes a bitonal
// image of its size (1 black, most significant bit first, rows padded to 32
// bits). Colour and four-byte pages are first converted to grey, a grey page
// is used as it is, a bitonal page is copied to the output unchanged. The
// method sees the grey image through run_binarization_imp and only reads it;
// isolated black pixels can be removed afterwards.
//
// Settings are public fields that callers set before run_binarization. The
// output may be the input itself: the page is then copied before the output
// is overwritten.
class VELMO_API Binarization {
public:
    // Both images null, despeckling on.
    Binarization() = default;
    // Throws Geometricexception "the output image is empty" for a null output.
    Binarization(Geoimage const* input, Geoimage* output);
    // Copies share the converted grey image.
    Binarization(Binarization const& other) = default;
    Binarization& operator=(Binarization const& other) = default;
    virtual ~Binarization();

    // False only when the method reports a failure. Throws Geometricexception
    // for a null input or output, an input of unknown type, or an input whose
    // pixels are missing.
    bool run_binarization();

    // The grey image converted from the last input when there was one, else
    // the input.
    void obtain_grayscale_img(Geoimage** grey);
    // Removes isolated black pixels of the output in place, when the
    // despeckle flag is set.
    void perform_despeckling();

    Geoimage const* input_image = nullptr;  // not owned
    Geoimage* output_image = nullptr;       // not owned; receives the result
    bool despeckle_flag = true;
    boost::shared_ptr<Geoimage> grey_image;  // null until a conversion or copy was needed

protected:
    // Sets *grey to the grey page (null for a bitonal input, which is copied
    // to the output instead) and makes the output a white bitonal image of
    // the input's size and resolution, keeping its buffer when it already is
    // one of that size.
    void transform_grayscale_img(Geoimage** grey);
    // transform_grayscale_img; true when there is a grey image to binarize.
    bool perform_pre_processing(Geoimage** grey);

    // Sets the black pixels of the prepared output from the grey page.
    virtual bool run_binarization_imp(Geoimage* grey) = 0;

private:
    void require_images() const;
    void release_earlier_grey();
    void prepare_output();
};

}  // namespace geometric

#endif

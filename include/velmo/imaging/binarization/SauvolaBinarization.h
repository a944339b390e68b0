#ifndef VELMO_IMAGING_BINARIZATION_SAUVOLABINARIZATION_H
#define VELMO_IMAGING_BINARIZATION_SAUVOLABINARIZATION_H

#include <memory>

#include "velmo/export.h"
#include "velmo/imaging/binarization/Binarization.h"
#include "velmo/imaging/binarization/SauvolaPara.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

class SauvolaWorkspace;

// Sauvola binarization over integral sums kept in a ring of rows: a pixel is
// black when its grey level is at most m (1 + k (s / 128 - 1)), m and s being
// the mean and deviation of the window around it. Grey levels below the low
// level are black and above the high level white at once.
//
// With the smoothing flag the page is first smoothed by a 3 x 3 kernel. The
// caller's grey page is never changed: it is smoothed into a copy, which then
// becomes the binarizer's grey image (obtain_grayscale_img gives the grey
// that was thresholded); a page converted from colour is smoothed in place.
// Buffers are kept between runs, so a binarizer reused on pages of one size
// allocates nothing after its first run.
class VELMO_API SauvolaBinarization : public Binarization {
public:
    // Throws Geometricexception "the output image is empty" for a null output.
    SauvolaBinarization(Geoimage const* input, Geoimage* output);
    // Copies take the images and the settings, not the buffers.
    SauvolaBinarization(SauvolaBinarization const& other);
    SauvolaBinarization& operator=(SauvolaBinarization const& other);
    ~SauvolaBinarization() override;

    // Sets the black pixels of the output, which must be a white bitonal
    // image of the grey page's size. False when the run cannot binarize the
    // page: a negative smoothing weight (with smoothing on), a window too
    // large for the page (pages under 16 pixels a side with the border flag,
    // under 4 without), or no memory; the output then keeps the pixels set
    // so far. Throws Geometricexception for a null or non-grey page or an
    // output that does not fit it.
    bool perform_quick_sauvola_binarization(Geoimage* grey);

    SauvolaPara para;

protected:
    bool run_binarization_imp(Geoimage* grey) override;

private:
    // The page to threshold: grey itself, or grey smoothed.
    Geoimage const& smoothed_page(Geoimage* grey);

    std::unique_ptr<SauvolaWorkspace> workspace_;
};

}  // namespace geometric

#endif

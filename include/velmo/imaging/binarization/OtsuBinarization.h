#ifndef VELMO_IMAGING_BINARIZATION_OTSUBINARIZATION_H
#define VELMO_IMAGING_BINARIZATION_OTSUBINARIZATION_H

#include <cstddef>

#include "velmo/export.h"
#include "velmo/imaging/binarization/Binarization.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// Global-threshold binarization: the grey level that maximises the
// between-class variance of the page's histogram splits dark from bright.
// Pixels brighter than the threshold are set, except in the outermost rows
// and columns, which are never thresholded. With the reverse flag (the
// default) every byte of the output is then inverted: dark pixels become
// black, and so does that one-pixel frame (and the row padding).
class VELMO_API OtsuBinarization : public Binarization {
public:
    // Throws Geometricexception "the output image is empty" for a null output.
    OtsuBinarization(Geoimage const* input, Geoimage* output);

    // The threshold of the first height * width bytes of the image (0 for a
    // single grey level or no pixels). Throws Geometricexception when the
    // buffer holds fewer bytes.
    static void obtain_threshold(Geoimage const& image, unsigned char& threshold);

    bool reverse_flag = true;

protected:
    bool run_binarization_imp(Geoimage* grey) override;

private:
    static unsigned char calculate_otsu_threshold(unsigned char const* pixels, std::size_t count);
};

}  // namespace geometric

#endif

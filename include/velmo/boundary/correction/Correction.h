#ifndef VELMO_BOUNDARY_CORRECTION_CORRECTION_H
#define VELMO_BOUNDARY_CORRECTION_CORRECTION_H

#include "velmo/boundary/correction/Sampling.h"
#include "velmo/export.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

// The interpolation a page type is resampled with: bitonal nearest, grey and
// four-byte bilinear, colour bilinear on its three bytes.
struct VELMO_API CorrectionPara {
    explicit CorrectionPara(Geoimage const* input);

    InterpolationType interpolation_type = INTERPOLATION_NEAREST;
};

// Resamples an input image into an output image. Neither image is owned. A
// bitonal input is turned into grey in place (1 black, 0 white) in a buffer
// the input image then owns; a caller's rows it wrapped stay as they were.
class VELMO_API Correction {
public:
    // Throws Geometricexception for a null image.
    Correction(Geoimage* input, Geoimage* output);
    virtual ~Correction() = default;
    Correction(Correction const&) = default;
    Correction& operator=(Correction const&) = default;

    virtual bool run_correction() = 0;
    virtual void obtain_output_img_dimension(int& width, int& height) = 0;

    CorrectionPara const& correction_para() const { return para_; }
    // The input's type before a bitonal input became grey.
    Geoimage::ImageType input_type() const { return input_type_; }

protected:
    CorrectionPara para_;
    bool output_owns_buffer_;
    Geoimage::ImageType input_type_;
    Geoimage* input_;
    Geoimage* output_;
};

}  // namespace geometric

#endif

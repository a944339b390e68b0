#ifndef VELMO_ANALYSIS_LSD_GAUSSIANSAMPLING_H
#define VELMO_ANALYSIS_LSD_GAUSSIANSAMPLING_H

#include <vector>

#include "velmo/analysis/lsd/ImageObject.h"

namespace geometric {

// kernel[i] = exp(-0.5 ((i - mean) / sigma)^2) for i < kernel.size(), divided
// by the sum when the sum is not negative.
void generate_gaussian_kernel(std::vector<double>& kernel, double sigma, double mean);

// Resamples the image to ceil(width * scale) x ceil(height * scale) through a
// separable Gaussian with mirrored borders; sigma = sigma_scale / scale below
// scale 1, else sigma_scale. Throws for a scale that is not positive.
void perform_gaussian_sampling(ImageObject<unsigned char> const& image, double scale, double sigma_scale,
                               ImageObject<double>& sampled);

}  // namespace geometric

#endif

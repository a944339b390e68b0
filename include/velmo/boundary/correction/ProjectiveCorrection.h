#ifndef VELMO_BOUNDARY_CORRECTION_PROJECTIVECORRECTION_H
#define VELMO_BOUNDARY_CORRECTION_PROJECTIVECORRECTION_H

#include <array>
#include <vector>

#include "velmo/boundary/correction/Correction.h"
#include "velmo/export.h"
#include "velmo/imaging/geometry/Geocoordinate.h"

namespace geometric {

// Resamples the page quadrilateral given by four control points (top-left,
// top-right, bottom-right, bottom-left, in input pixels) into an upright
// image of calculate_quadrangle_dimension's size. Output pixels that map
// outside the input get the fill: estimated from the page just inside its
// sides while automatic fill is 1, else the fill bytes as set. The fill is
// R, G, B for colour and four-byte pages (whose fill alpha is 255) and its
// first byte for grey pages; a bitonal page is resampled as grey 0/1, where
// a fill of 0 is white.
class VELMO_API ProjectiveCorrection : public Correction {
public:
    ProjectiveCorrection(Geoimage* input, Geoimage* output);

    void set_control_points(std::vector<Geocoordinate<float>> const& points);
    std::vector<Geocoordinate<float>> const& control_points() const { return control_points_; }

    int automatic_fill() const { return automatic_fill_; }
    void set_automatic_fill(int automatic) { automatic_fill_ = automatic; }
    std::array<unsigned char, 3> const& fill() const { return fill_; }
    // Sets the first `count` (at most three) fill bytes.
    void set_fill(unsigned char const* bytes, int count);

    // Throws Geometricexception with fewer than four control points.
    void obtain_output_img_dimension(int& width, int& height) override;
    // An owning output is reshaped to the corrected size; a caller's output
    // must already have that size and the input's type (bitonal or grey for a
    // bitonal input), else nothing is written and the result is false. False
    // as well for an input without pixels. Throws Geometricexception with
    // fewer than four control points. An output that shares the input's rows
    // gets the same result as a separate one.
    bool run_correction() override;

private:
    bool correct();
    bool output_matches(int width, int height) const;
    void resample_into(unsigned char* destination, int width, int height);
    void deliver_bitonal(unsigned char const* grey, int width, int height);

    void calculate_filling_pixel();
    void obtain_pixels_on_hor_line(Geocoordinate<float> const& from, Geocoordinate<float> const& to,
                                   bool inward_down, std::vector<unsigned char>& samples) const;
    void obtain_pixels_on_ver_line(Geocoordinate<float> const& from, Geocoordinate<float> const& to,
                                   bool inward_left, std::vector<unsigned char>& samples) const;
    void append_sample(int x, int y, std::vector<unsigned char>& samples) const;
    void perspective_transformation_general(unsigned char const* input, unsigned char* output,
                                            int input_width, int input_height, int output_width,
                                            int output_height,
                                            std::vector<Geocoordinate<float>> const& points);

    std::vector<Geocoordinate<float>> control_points_;
    int automatic_fill_;
    std::array<unsigned char, 3> fill_;
};

}  // namespace geometric

#endif

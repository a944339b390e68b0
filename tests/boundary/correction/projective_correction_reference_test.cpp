// The correction against the step-by-step reference map on random pages and
// page photos, at output widths around every vector width, with and without
// pixels outside the input.
#include <velmo/boundary/correction/ProjectiveCorrection.h>
#include <velmo/boundary/correction/QuadrangleDimension.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/CorrectionReference.h"
#include "support/SyntheticPage.h"

namespace {

using geometric::Geoimage;
using velmo_test::Band;
using velmo_test::Corners;
using velmo_test::Position;

// Every output byte: the bilinear value inside the one-pixel margin, the
// floor pixel on the frame, and one fill for every pixel outside the input.
void expect_reference_output(Geoimage const& page, Corners const& q, std::string const& what) {
    Geoimage input = page;
    Geoimage output;
    geometric::ProjectiveCorrection correction(&input, &output);
    correction.set_control_points(velmo_test::as_points(q));
    ASSERT_TRUE(correction.run_correction()) << what;
    int width = 0, height = 0;
    geometric::calculate_quadrangle_dimension(velmo_test::as_points(q), width, height);
    ASSERT_EQ(output.Width(), width) << what;
    ASSERT_EQ(output.Height(), height) << what;
    std::vector<Position> const positions = velmo_test::source_positions(q, width, height);
    int const bytes = velmo_test::bytes_per_pixel(page.obtain_type());
    unsigned char const* fill = nullptr;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        unsigned char const* pixel = output.obtain_buffer() + k * bytes;
        Band const band = velmo_test::band_of(positions[k], page.Width(), page.Height());
        if (band == Band::outside) {
            if (fill == nullptr)
                fill = pixel;
            for (int c = 0; c < bytes; ++c)
                ASSERT_EQ(pixel[c], fill[c]) << what << ": outside pixel " << k << " byte " << c;
            continue;
        }
        for (int c = 0; c < bytes; ++c) {
            int const expected = band == Band::interior ? velmo_test::bilinear(page, positions[k], c)
                                                        : velmo_test::floor_pixel(page, positions[k], c);
            ASSERT_EQ(pixel[c], expected) << what << ": pixel " << k << " (" << k % width << ", " << k / width
                                          << ") byte " << c;
        }
    }
}

Geoimage::ImageType const types[] = {Geoimage::GREY, Geoimage::COLOR, Geoimage::BGRA};

velmo_test::PixelFormat format_of(Geoimage::ImageType type) {
    return type == Geoimage::GREY    ? velmo_test::PixelFormat::grey
           : type == Geoimage::COLOR ? velmo_test::PixelFormat::colour
                                     : velmo_test::PixelFormat::bgra;
}

TEST(ProjectiveCorrectionReference, OutputWidthsAroundEveryVectorWidth) {
    for (Geoimage::ImageType type : types) {
        Geoimage const page = velmo_test::make_image(53, 41, type, velmo_test::scrambled);
        for (int w = 1; w <= 40; ++w) {
            // A trapezoid whose output is about w wide, inside the page and
            // then sticking out of it on the right and at the bottom.
            float const x0 = 2.5f, right = x0 + static_cast<float>(w);
            Corners const inside = {{{x0, 1.25f}, {right, 3.0f}, {right - 0.75f, 37.5f}, {x0 + 1.0f, 36.0f}}};
            Corners const out = {{{x0, 1.25f}, {right + 20.0f, 3.0f}, {right + 18.0f, 47.5f}, {x0 + 1.0f, 46.0f}}};
            expect_reference_output(page, inside, "type " + std::to_string(type) + " width " + std::to_string(w));
            expect_reference_output(page, out, "type " + std::to_string(type) + " outside " + std::to_string(w));
        }
    }
}

TEST(ProjectiveCorrectionReference, PagePhotosOfOddSizesByTheirCorners) {
    for (Geoimage::ImageType type : types)
        for (int width : {131, 301}) {
            velmo_test::SyntheticPage const page = velmo_test::make_page_photo(width, width * 4 / 3 + 1);
            Geoimage const photo = velmo_test::convert_grey(page.photo, format_of(type));
            // In quarter pixels, whose single-precision differences are
            // exact, as the reference takes them in double.
            Corners q;
            for (int k = 0; k < 4; ++k)
                q[k] = {std::round(static_cast<float>(page.corners[k].x) * 4.0f) / 4.0f,
                        std::round(static_cast<float>(page.corners[k].y) * 4.0f) / 4.0f};
            expect_reference_output(photo, q, "photo " + std::to_string(width) + " type " + std::to_string(type));
            // Corners beyond the photo: the fill meets the page.
            float const low = static_cast<float>(width * 7 / 5), lower = static_cast<float>(width * 3 / 2);
            Corners const wide = {{{-9.5f, -7.0f}, {width + 6.0f, -3.0f}, {width + 2.0f, low}, {-4.0f, lower}}};
            expect_reference_output(photo, wide, "wide photo " + std::to_string(width) + " type " + std::to_string(type));
        }
}

}  // namespace

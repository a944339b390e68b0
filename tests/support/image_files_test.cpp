// The examples read pages as PNG or JPEG, told apart by their first bytes.
#include "support/Jpeg.h"
#include "support/Png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "support/ImageAssertions.h"
#include "support/TestImages.h"

using geometric::Geoimage;

namespace {

// Tests run in parallel processes: the process id keeps their files apart.
std::string temporary_path(std::string const& name) {
    // Without TMPDIR in the environment the files go to /tmp.
    char const* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/velmo_" + std::to_string(::getpid()) + "_" + name;
}

// Averages over the bytes of the rows, padding included. Both images must have the same height and
// byte width, since a's sizes index b too, and a must not be empty.
double mean_difference(Geoimage const& a, Geoimage const& b) {
    double sum = 0.0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.byte_width(); ++x)
            sum += std::abs(a.get_nth_line(y)[x] - b.get_nth_line(y)[x]);
    return sum / (static_cast<double>(a.Height()) * a.byte_width());
}

}  // namespace

TEST(ImageFiles, PngAndJpegPagesReadBackInTheirFormat) {
    for (Geoimage::ImageType type : {Geoimage::GREY, Geoimage::COLOR}) {
        // The largest value is 40 + 89 + 59 + 40 = 228, so no channel wraps at 255 and the ramp
        // stays smooth enough for JPEG to keep closely.
        Geoimage const page = velmo_test::make_image(90, 60, type, [](int x, int y, int c) { return 40 + x + y + 20 * c; });
        std::string const png = temporary_path("page.png");
        std::string const jpeg = temporary_path("page.jpg");
        velmo_test::write_png(png, page);
        velmo_test::write_jpeg(jpeg, page, 95);
        Geoimage const from_png = velmo_test::read_image(png);
        Geoimage const from_jpeg = velmo_test::read_image(jpeg);
        // The files go before the checks, because a failing ASSERT leaves the test at once.
        std::remove(png.c_str());
        std::remove(jpeg.c_str());
        EXPECT_SAME_IMAGE(page, from_png);
        // Type and size must hold before mean_difference may walk both images, hence ASSERT and
        // not EXPECT.
        ASSERT_EQ(from_jpeg.obtain_type(), type);
        ASSERT_EQ(from_jpeg.Width(), 90);
        ASSERT_EQ(from_jpeg.Height(), 60);
        EXPECT_LT(mean_difference(page, from_jpeg), 2.0);
    }
}

TEST(ImageFiles, OtherFilesAreRefused) {
    std::string const text = temporary_path("page.txt");
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // read_image opens it.
    std::ofstream(text) << "not a picture at all";
    EXPECT_THROW(velmo_test::read_image(text), std::runtime_error);
    // Replaces the text with the opening bytes of a JPEG, so that a failure past the signature
    // must also arrive as a runtime_error.
    std::ofstream(text, std::ios::binary) << "\xFF\xD8\xFF\xE0 and then nothing a JPEG decoder could use";
    EXPECT_THROW(velmo_test::read_image(text), std::runtime_error);
    std::remove(text.c_str());
    EXPECT_THROW(velmo_test::read_image(temporary_path("missing.png")), std::runtime_error);
}

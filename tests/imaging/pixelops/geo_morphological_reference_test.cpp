// Row and column dilation against a pixel-by-pixel reading of their rules,
// on random pages of every width around the word widths: every byte of the
// rows, padding included, must come out as the rules give it.
#include <velmo/imaging/pixelops/GeoMorphological.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "support/TestImages.h"

namespace {

using geometric::Geoimage;
using geometric::GeoMorphological;

struct Window {
    int x0, x1, y0, y1;
};

bool get(Geoimage const& image, int x, int y) { return image.fast_get_pixel_binary_image(x, y) != 0; }
void set(Geoimage& image, int x, int y) { image.fast_set_pixel_binary_image(image.get_nth_line(y), x, 1); }

// Every black run of the window's columns grows by L to either side.
Geoimage reference_dilate_x(Geoimage const& before, int L, Window w) {
    Geoimage after = before;
    for (int y = w.y0; y < w.y1; ++y)
        for (int x = w.x0; x < w.x1; ++x)
            if (get(before, x, y))
                for (int c = std::max(x - L, w.x0); c <= std::min(x + L, w.x1 - 1); ++c)
                    set(after, c, y);
    return after;
}

// The column rule step by step: each transition is read from the rows as
// they stand, after what earlier transitions painted.
Geoimage reference_dilate_y(Geoimage const& before, int L, Window w) {
    Geoimage image = before;
    auto paint = [&](int x, int from, int to) {
        for (int y = from; y < to; ++y)
            set(image, x, y);
    };
    for (int x = w.x0; x < w.x1; ++x) {
        int last = get(image, x, w.y0) ? -1 : w.y0;
        for (int y = w.y0 + 1; y < w.y1; ++y) {
            if (get(image, x, y) == get(image, x, y - 1))
                continue;
            if (last != -1) {
                if (last > w.y0 && L > 0)
                    paint(x, last, std::min(last + L, w.y1));
                paint(x, std::max(y - L, last), y);
                last = -1;
            } else {
                last = y;
            }
        }
        if (last > w.y0)
            paint(x, last, std::min(last + L, w.y1));
    }
    return image;
}

using RawOp = void (GeoMorphological::*)(int, unsigned char*, int, int, int, int, int);
using Reference = Geoimage (*)(Geoimage const&, int, Window);

void expect_reference(RawOp op, Reference reference, char const* name) {
    std::mt19937 random(11);
    std::vector<int> widths;
    for (int w = 1; w <= 70; ++w)
        widths.push_back(w);
    for (int w : {127, 129, 200})
        widths.push_back(w);
    for (int width : widths)
        for (double black : {0.08, 0.5}) {
            int const height = 1 + static_cast<int>(random() % 40);
            Geoimage const before = velmo_test::random_bitonal(height, width, black, random);
            for (int L : {0, 1, 3, 7}) {
                // The whole page, then a window inside it.
                int const x0 = static_cast<int>(random() % static_cast<unsigned>(width));
                int const y0 = static_cast<int>(random() % static_cast<unsigned>(height));
                for (Window w : {Window{0, width, 0, height},
                                 Window{x0, x0 + 1 + static_cast<int>(random() % (width - x0)), y0,
                                        y0 + 1 + static_cast<int>(random() % (height - y0))}}) {
                    Geoimage after = before;
                    (GeoMorphological().*op)(L, after.obtain_buffer(), after.byte_width(), w.x0, w.x1, w.y0, w.y1);
                    ASSERT_EQ(velmo_test::bytes_of(after), velmo_test::bytes_of(reference(before, L, w)))
                        << name << " " << width << " x " << height << " L " << L << " window " << w.x0 << ".."
                        << w.x1 << ", " << w.y0 << ".." << w.y1;
                }
            }
        }
}

TEST(GeoMorphologicalReference, RowDilationGrowsEveryRunWithinItsWindow) {
    expect_reference(&GeoMorphological::dilate_x, reference_dilate_x, "dilate_x");
}

TEST(GeoMorphologicalReference, ColumnDilationFollowsTheTransitionsAsTheyStand) {
    expect_reference(&GeoMorphological::dilate_y, reference_dilate_y, "dilate_y");
}

}  // namespace

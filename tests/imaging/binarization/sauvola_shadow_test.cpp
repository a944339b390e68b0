/*
 * Binarizes a synthetic page photo twice, once as it is and once with a computed shadow laid over
 * it, and compares the results. Character-sized blobs of the plain run that show ink on the flat
 * page form the reference, and each is looked for by its box among the blobs of the shadowed run.
 * Then clear paper under the shadow is scanned for black pixels. Callers pass photo coordinates
 * throughout; the page lookup alone turns them into flat page pixels.
 */
#include <velmo/imaging/binarization/SauvolaBinarization.h>
#include <velmo/imaging/components/BinaryConnectedComponent.h>
#include <velmo/imaging/components/ConnectedComponentCalculator.h>
#include <velmo/imaging/geometry/Geobox.h>
#include <velmo/imaging/image/Geoimage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "support/SyntheticPage.h"

using geometric::Geobox;
using geometric::Geoimage;

namespace {

// A soft band of shadow across the page, from its left edge to its right:
// the light falls to `depth` of its level inside, with 40-pixel penumbras.
class Shadow {
public:
    Shadow(int width, int height) : width_(width), height_(height) {}

    // The smoothstep of t blends from full light to kDepth without a hard edge that could itself
    // binarize as a line. For a height of 1000, half is 160: the factor is 0.5 up to d = 140, 0.75
    // at d = 160 and 1 from d = 180.
    double factor(double x, double y) const {
        // Distance from the band's centre line, which climbs to the right.
        double const d = std::fabs((y - 0.55 * height_) + 0.25 * (x - 0.5 * width_)) / std::hypot(1.0, 0.25);
        double const half = 0.16 * height_;
        double const t = std::min(std::max((half + 20.0 - d) / 40.0, 0.0), 1.0);
        return 1.0 - (1.0 - kDepth) * t * t * (3.0 - 2.0 * t);
    }

    // Darkens a copy, so the plain photo stays usable for the reference run. The loops use the
    // size given to the constructor, which must not exceed that of the photo.
    Geoimage cast_on(Geoimage const& photo) const {
        Geoimage out = photo;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                unsigned char& p = out.get_nth_line(y)[x];
                // Adding 0.5 rounds to the nearest level. The factor is at most 1, so 255 becomes
                // at most 255.5 and still truncates to 255.
                p = static_cast<unsigned char>(p * factor(x, y) + 0.5);
            }
        return out;
    }

private:
    static constexpr double kDepth = 0.5;
    int width_;
    int height_;
};

Geoimage binarize(Geoimage const& photo) {
    Geoimage out;
    geometric::SauvolaBinarization sauvola(&photo, &out);
    // EXPECT, not ASSERT: a failed ASSERT returns without a value, which a function returning an
    // image cannot do.
    EXPECT_TRUE(sauvola.run_binarization());
    return out;
}

// The flat page's grey at the page point a photo pixel shows, or -1 off the page.
class PageLookup {
public:
    // Keeps a reference to the page, which must therefore outlive the lookup; the homography is
    // inverted just once, here.
    explicit PageLookup(velmo_test::SyntheticPage const& page)
        : page_(page), to_page_(page.page_to_photo.inverse()) {}

    int flat_grey(int x, int y, int margin) const {
        velmo_test::Point const p = to_page_.apply(velmo_test::Point(x, y));
        int const u = static_cast<int>(std::lround(p.x));
        int const v = static_cast<int>(std::lround(p.y));
        if (u < margin || v < margin || u >= page_.flat.Width() - margin || v >= page_.flat.Height() - margin)
            return -1;
        return page_.flat.get_nth_line(v)[u];
    }

    // The lightest flat grey within two page pixels is paper, the darkest
    // too: no ink or picture nearby.
    bool on_clear_paper(int x, int y) const {
        velmo_test::Point const p = to_page_.apply(velmo_test::Point(x, y));
        int const u = static_cast<int>(std::lround(p.x));
        int const v = static_cast<int>(std::lround(p.y));
        // Staying 8 pixels off the page edge also keeps the 5 x 5 window below inside the flat
        // image.
        if (u < 8 || v < 8 || u >= page_.flat.Width() - 8 || v >= page_.flat.Height() - 8)
            return false;
        for (int dv = -2; dv <= 2; ++dv)
            for (int du = -2; du <= 2; ++du)
                if (page_.flat.get_nth_line(v + dv)[u + du] < 180)
                    return false;
        return true;
    }

private:
    velmo_test::SyntheticPage const& page_;
    velmo_test::Homography to_page_;
};

// Character-sized components most of whose pixels show ink on the page.
std::vector<Geobox<int>> text_blobs(Geoimage const& binary, PageLookup const& lookup) {
    geometric::ConnectedComponentCalculator components;
    components.formulate_connected_components(binary);
    std::vector<Geobox<int>> boxes;
    for (geometric::BinaryConnectedComponentIterator it = components.begin(); it != components.end(); ++it) {
        Geobox<int> const box = it->get_bounding_box();
        if (box.width() < 2 || box.height() < 4 || box.width() > 40 || box.height() > 40)
            continue;
        // Declared inside the loop because get_element_coordinates appends: reused vectors would
        // carry the pixels of earlier components along.
        std::vector<int> xs;
        std::vector<int> ys;
        it->get_element_coordinates(xs, ys);
        std::size_t ink = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            int const g = lookup.flat_grey(xs[i], ys[i], 2);
            // The test for g >= 0 keeps the -1 of points off the page from counting as dark ink.
            ink += g >= 0 && g <= 40 ? 1 : 0;
        }
        // At least 8 pixels, 60 percent of them ink, in integers: of 10 pixels, 6 pass (60 >= 60)
        // and 5 do not.
        if (xs.size() >= 8 && ink * 10 >= xs.size() * 6)
            boxes.push_back(box);
    }
    return boxes;
}

// Compares all four sides, so a character that merged with its neighbour or broke apart finds no
// twin once a side moves by more than 2 pixels.
bool has_twin(Geobox<int> const& box, std::vector<Geobox<int>> const& others) {
    return std::any_of(others.begin(), others.end(), [&](Geobox<int> const& o) {
        return std::abs(o.min_x - box.min_x) <= 2 && std::abs(o.max_x - box.max_x) <= 2 &&
               std::abs(o.min_y - box.min_y) <= 2 && std::abs(o.max_y - box.max_y) <= 2;
    });
}

}  // namespace

// A shadow across a page photo keeps its text and leaves its paper white.
TEST(SauvolaShadow, TextKeptAndShadowedPaperWhite) {
    velmo_test::SyntheticPage const page = velmo_test::make_page_photo(1000, 1333);
    int const width = page.photo.Width();
    int const height = page.photo.Height();
    Shadow const shadow(width, height);
    Geoimage const shadowed_photo = shadow.cast_on(page.photo);
    Geoimage const plain = binarize(page.photo);
    Geoimage const shadowed = binarize(shadowed_photo);
    PageLookup const lookup(page);

    std::vector<Geobox<int>> const expected = text_blobs(plain, lookup);
    std::vector<Geobox<int>> const found = text_blobs(shadowed, lookup);
    // Without a minimum, an empty reference would satisfy the percentage checks below with 0 >= 0.
    ASSERT_GT(expected.size(), 300u);
    std::size_t kept = 0;
    std::size_t in_shadow = 0;
    std::size_t kept_in_shadow = 0;
    for (Geobox<int> const& box : expected) {
        bool const twin = has_twin(box, found);
        kept += twin ? 1 : 0;
        // Judged at the box centre. Below 0.6 the smoothstep is above 0.8, so this takes the core
        // of the band and the inner part of its penumbras.
        if (shadow.factor(0.5 * (box.min_x + box.max_x), 0.5 * (box.min_y + box.max_y)) < 0.6) {
            ++in_shadow;
            kept_in_shadow += twin ? 1 : 0;
        }
    }
    ASSERT_GT(in_shadow, 100u);
    EXPECT_GE(kept, expected.size() * 95 / 100) << kept << " of " << expected.size();
    EXPECT_GE(kept_in_shadow, in_shadow * 95 / 100) << kept_in_shadow << " of " << in_shadow;

    // Paper under the shadow and its penumbras.
    std::size_t paper = 0;
    std::size_t black = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Skips pixels that lose less than 5 percent of their light, so a good result on
            // unshaded paper cannot hide black specks in the shadow.
            if (shadow.factor(x, y) > 0.95 || !lookup.on_clear_paper(x, y))
                continue;
            ++paper;
            black += shadowed.fast_get_pixel_binary_image(x, y) ? 1 : 0;
        }
    ASSERT_GT(paper, 100000u);
    // Less than 1 percent may be black: of 100001 paper pixels, 1000 pass and 1001 fail.
    EXPECT_LT(black * 100, paper) << black << " black of " << paper;
}

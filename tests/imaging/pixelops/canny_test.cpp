/*
 * Checks the Canny edge detector from three sides: small drawn pages whose edge maps can be worked
 * out by hand, a slow per-pixel reference that must give the same map, and synthetic page photos
 * where the edges must follow the page sides. Most tests go through detect, which runs the
 * detector into a new image, and compare pixels read back with at or pixels_of. The ownership and
 * refusal tests call the detector directly, because there the output image itself matters. The
 * last two tests leave the detector aside and compare its gradient and magnitude row steps across
 * instruction sets.
 */
#include <velmo/imaging/image/Geoimage.h>
#include <velmo/imaging/image/Geometricexception.h>
#include <velmo/imaging/pixelops/CannyEdgeDetector.h>

#include <gtest/gtest.h>

#include "support/TestImages.h"

#include "support/LineDistances.h"
#include "support/SyntheticPage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>
#include "imaging/pixelops/CannyGradients.h"

using geometric::CannyEdgeDetector;
using geometric::Geoimage;

namespace {

Geoimage detect(int low, int high, Geoimage const& in) {
    Geoimage out;
    CannyEdgeDetector::perform_edge_detect(low, high, in, out);
    return out;
}

int at(Geoimage const& img, int x, int y) { return img.obtain_pixel(x, y, 1); }

// A direct per-pixel reading of the detector: clamped pixel access, per-pixel
// gradients and recursive following. The library's row-rolling pass must agree.
class ReferenceCanny {
public:
    // edge_ starts at 255 everywhere, also on the border that suppression never visits; run has to
    // clear that border before 255 can mean an edge. Only a reference to the page is kept, so the
    // page must outlive this object.
    ReferenceCanny(Geoimage const& in, int low, int high)
        : w_(in.Width()), h_(in.Height()), in_(in), low_(low), high_(high),
          gx_(w_ * h_), gy_(w_ * h_), m_(w_ * h_), edge_(w_ * h_, 255) {}

    // The stages depend on each other: suppression reads the magnitudes of neighbours, so all
    // gradients come first, and following needs the complete set of candidates. In edge_, 128
    // marks a candidate and 255 an accepted edge.
    std::vector<int> run() {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                gradient(x, y);
        // Row 0, column 0 and the last two rows and columns never hold a candidate. A side of 3 or
        // less therefore leaves nothing to visit, and a side of 4 leaves just index 1.
        for (int y = 1; y <= h_ - 3; ++y)
            for (int x = 1; x <= w_ - 3; ++x)
                edge_[idx(x, y)] = suppressed(x, y);
        // Clears the 255 left on the border, which the last pass would otherwise report as edges.
        for (int& e : edge_)
            e = e == 128 ? 128 : 0;
        // The scan order matters because following is limited in depth. A strong pixel that an
        // earlier chain has reached is already 255 and starts no chain of its own.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (edge_[idx(x, y)] == 128 && m_[idx(x, y)] >= high_) {
                    edge_[idx(x, y)] = 255;
                    follow(x, y, 0);
                }
        // Candidates still at 128 were neither strong nor linked to a strong pixel, so they are
        // dropped.
        for (int& e : edge_)
            e = e == 255 ? 255 : 0;
        return edge_;
    }

private:
    int idx(int x, int y) const { return y * w_ + x; }
    // Coordinates outside the page read the nearest border pixel, so the gradients need no bounds
    // checks, even on a page one pixel wide.
    int p(int x, int y) const {
        return at(in_, std::min(std::max(x, 0), w_ - 1), std::min(std::max(y, 0), h_ - 1));
    }
    // With both components within 127, the sum of squares is at most 32258 and the magnitude at
    // most 180. The products with 65536 in suppressed then stay well inside an int.
    static int clamp(int v) { return std::min(std::max(v, -127), 127); }

    // Central differences are smoothed across three rows or columns with weights 1, 2, 1. On the
    // first and last line only two lines are used, at weight 2 each, so the divisor stays 4. The
    // division truncates towards zero. A vertical step from 0 to 200 gives (200 + 400 + 200) / 4 =
    // 200 in the columns on both sides of it, clamped to 127.
    void gradient(int x, int y) {
        auto dx = [&](int r) { return p(x + 1, r) - p(x - 1, r); };
        auto dy = [&](int c) { return p(c, y + 1) - p(c, y - 1); };
        int gx, gy;
        if (y == 0)
            gx = (2 * (dx(0) + dx(1))) / 4;
        else if (y == h_ - 1)
            gx = (2 * (dx(y) + dx(y - 1))) / 4;
        else
            gx = (dx(y - 1) + 2 * dx(y) + dx(y + 1)) / 4;
        if (x == 0)
            gy = (2 * (dy(0) + dy(1))) / 4;
        else if (x == w_ - 1)
            gy = (2 * (dy(x) + dy(x - 1))) / 4;
        else
            gy = (dy(x - 1) + 2 * dy(x) + dy(x + 1)) / 4;
        gx_[idx(x, y)] = clamp(gx);
        gy_[idx(x, y)] = clamp(gy);
        m_[idx(x, y)] = static_cast<int>(std::lround(std::sqrt(double(clamp(gx) * clamp(gx) + clamp(gy) * clamp(gy)))));
    }

    // Returns 128 when the pixel is a local maximum along its gradient, else 0. Neighbours can be
    // read unchecked because run calls this only for pixels inside the border.
    int suppressed(int x, int y) const {
        int const m = m_[idx(x, y)];
        // The test for zero matters when low is 0: the next step divides by m.
        if (m < low_ || m == 0)
            return 0;
        int const gx = gx_[idx(x, y)], gy = gy_[idx(x, y)];
        // The gradient direction in 16-bit fixed point, with the sign of x turned. For gx = 127
        // and gy = 0, m is 127, xp is -65536 and yp is 0.
        int const xp = -(gx * 65536) / m, yp = (gy * 65536) / m;
        auto M = [&](int dx, int dy) { return m_[idx(x + dx, y + dy)]; };
        int mag1, mag2;
        // The eight cases are the octants of the gradient. Each compares m with the magnitude
        // where the gradient line passes between a straight and a diagonal neighbour; mag1 looks
        // to the darker side, mag2 to the brighter, and a positive value means that side is
        // larger. For gx = -30 and gy = 60, m is 67, xp 29344 and yp 58688, so mag1 is positive
        // when the average of M(1, -1) and M(0, -1) exceeds m.
        if (gx < 0 && gy >= 0 && -gx < gy) {
            mag1 = (M(1, -1) - M(0, -1)) * xp + (M(0, -1) - m) * yp;
            mag2 = (M(-1, 1) - M(0, 1)) * xp + (M(0, 1) - m) * yp;
        } else if (gx < 0 && gy >= 0) {
            mag1 = (M(1, -1) - M(1, 0)) * yp + (M(1, 0) - m) * xp;
            mag2 = (M(-1, 1) - M(-1, 0)) * yp + (M(-1, 0) - m) * xp;
        } else if (gx < 0 && -gx > -gy) {
            mag1 = (M(1, 0) - M(1, 1)) * yp + (M(1, 0) - m) * xp;
            mag2 = (M(-1, 0) - M(-1, -1)) * yp + (M(-1, 0) - m) * xp;
        } else if (gx < 0) {
            mag1 = (M(1, 1) - M(0, 1)) * xp + (m - M(0, 1)) * yp;
            mag2 = (M(-1, -1) - M(0, -1)) * xp + (m - M(0, -1)) * yp;
        } else if (gy < 0 && gx >= -gy) {
            mag1 = (M(-1, 0) - M(-1, 1)) * yp + (m - M(-1, 0)) * xp;
            mag2 = (M(1, 0) - M(1, -1)) * yp + (m - M(1, 0)) * xp;
        } else if (gy < 0) {
            mag1 = (M(0, 1) - M(-1, 1)) * xp + (m - M(0, 1)) * yp;
            mag2 = (M(0, -1) - M(1, -1)) * xp + (m - M(0, -1)) * yp;
        } else if (gx < gy) {
            mag1 = (M(0, -1) - M(-1, -1)) * xp + (M(0, -1) - m) * yp;
            mag2 = (M(0, 1) - M(1, 1)) * xp + (M(0, 1) - m) * yp;
        } else {
            mag1 = (M(-1, -1) - M(-1, 0)) * yp + (m - M(-1, 0)) * xp;
            mag2 = (M(1, 1) - M(1, 0)) * yp + (m - M(1, 0)) * xp;
        }
        // Ties are settled by mag2: equality on the darker side is allowed, equality on the
        // brighter side is not. A step gives two neighbouring columns of 127; the dark one has
        // mag2 = 0 and goes, the bright one has mag1 = 0 and mag2 below 0 and stays. That keeps
        // the line one pixel wide.
        if (mag1 <= 0 && mag2 <= 0)
            return mag2 != 0 ? 128 : 0;
        return 0;
    }

    // Calls at depths 0 to 64 look at neighbours, so a pixel can still be marked from depth 64,
    // but the call made for it returns at once. Such a pixel is 255 already and the scan in run
    // will not start from it either.
    void follow(int x, int y, int depth) {
        if (depth > 64)
            return;
        // Left first, then clockwise on the page. Because the depth is limited, this order decides
        // which path a chain takes and so which pixels it reaches.
        static int const nx[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
        static int const ny[8] = {0, -1, -1, -1, 0, 1, 1, 1};
        for (int k = 0; k < 8; ++k) {
            int const qx = x + nx[k], qy = y + ny[k];
            // Following needs a magnitude strictly above low, while suppression also admits one
            // equal to low. Such a pixel is an edge only if it also passes high. Candidates never
            // lie on the border, so qx and qy stay on the page.
            if (edge_[idx(qx, qy)] == 128 && m_[idx(qx, qy)] > low_) {
                edge_[idx(qx, qy)] = 255;
                follow(qx, qy, depth + 1);
            }
        }
    }

    // w_ and h_ must stay declared before the vectors, since members are initialised in this order
    // and the vector sizes are computed from them.
    int w_, h_;
    Geoimage const& in_;
    int low_, high_;
    std::vector<int> gx_, gy_, m_, edge_;
};

// Row by row, the same layout as the vector ReferenceCanny::run returns, so the two compare
// directly.
std::vector<int> pixels_of(Geoimage const& img) {
    std::vector<int> v;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            v.push_back(at(img, x, y));
    return v;
}

// Left of column k black, right of it a ramp that fades down the page:
// magnitude 120 - y along column k.
int fading_edge(int x, int y, int k) { return x < k ? 0 : 120 - y; }

}  // namespace

TEST(CannyEdgeDetector, StepEdgeGivesOneLineOnTheBrightSide) {
    int const w = 12, h = 9;
    for (bool vertical : {true, false})
        for (int k : {2, 5, (vertical ? w : h) - 4}) {
            // The step of 200 is clamped to a magnitude of 127, exactly the high threshold used
            // below, so this also pins that high is inclusive.
            Geoimage const in = velmo_test::grey_image(w, h, [&](int x, int y) { return (vertical ? x : y) < k ? 0 : 200; });
            Geoimage const out = detect(20, 127, in);
            ASSERT_EQ(out.obtain_type(), Geoimage::GREY);
            ASSERT_EQ(out.Width(), w);
            ASSERT_EQ(out.Height(), h);
            EXPECT_TRUE(out.owns_buffer());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The line stops at row or column 1 and two short of the far side, where the
                    // detector leaves its border empty.
                    bool const on_line = vertical ? (x == k && y >= 1 && y <= h - 3) : (y == k && x >= 1 && x <= w - 3);
                    EXPECT_EQ(at(out, x, y), on_line ? 255 : 0)
                        << (vertical ? "vertical" : "horizontal") << " k=" << k << " at " << x << "," << y;
                }
        }
}

TEST(CannyEdgeDetector, WeakPixelsSurviveOnlyWhenLinkedAboveLowToAStrongOne) {
    // Column 5 fades from magnitude 119 (strong) downwards; column 14 is a
    // constant weak step of 60 that no strong pixel reaches.
    int const w = 24, h = 30;
    // The vertical slope of the ramp adds a gradient of only -1 or -2, too small to change the
    // rounded magnitudes: 120 - y on column 5 and 60 on column 14. With low 50 column 14 holds
    // candidates but none reaches 119; with low 100 it has none.
    Geoimage const in = velmo_test::grey_image(w, h, [](int x, int y) { return fading_edge(x, y, 5) + (x < 14 ? 0 : 60); });
    struct Case {
        int low, last_row;
    } const cases[] = {
        {50, h - 3},  // the whole fading column is linked
        {100, 19},    // row 20 has magnitude exactly low: a candidate, but not followed
    };
    for (Case const& c : cases) {
        Geoimage const out = detect(c.low, 119, in);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(at(out, x, y), x == 5 && y >= 1 && y <= c.last_row ? 255 : 0)
                    << "low " << c.low << " at " << x << "," << y;
    }
}

TEST(CannyEdgeDetector, FollowingStopsSixtyFiveStepsFromItsStart) {
    // Column 5 has magnitude 120 - y; the chain starts at row 1.
    int const w = 12, h = 100;
    Geoimage const in = velmo_test::grey_image(w, h, [](int x, int y) { return fading_edge(x, y, 5); });
    struct Case {
        int high, last_row;
    } const cases[] = {
        {119, 66},    // only row 1 is strong: rows 1 .. 66 are depths 0 .. 65
        {54, 66},     // row 66 is strong but was reached at the last depth: it starts nothing
        {53, h - 3},  // row 67 is strong and unreached: it starts a chain of its own
    };
    // Low is 10 and row 97 still has magnitude 23, so only the depth limit can break the chain.
    // With high 53, row 67 has 120 - 67 = 53 and carries the line on to the last allowed row.
    for (Case const& c : cases) {
        Geoimage const out = detect(10, c.high, in);
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(at(out, 5, y), y >= 1 && y <= c.last_row ? 255 : 0) << "high " << c.high << " row " << y;
    }
}

TEST(CannyEdgeDetector, TinyPagesAndZeroThresholdsGiveQuietMaps) {
    struct Case {
        int w, h, low, high;
    } const cases[] = {{3, 10, 0, 0}, {10, 3, 0, 0}, {1, 1, 0, 0}, {2, 2, 5, 10}, {0, 0, 5, 10}};
    // The checkerboard has strong contrast, so an empty map comes from the size alone. For the 0
    // by 0 page the check on the bytes holds trivially and the size checks do the work.
    for (Case const& c : cases) {
        Geoimage const in = velmo_test::grey_image(c.w, c.h, [](int x, int y) { return (x + y) % 2 ? 0 : 255; });
        Geoimage const out = detect(c.low, c.high, in);
        EXPECT_EQ(out.Width(), c.w);
        EXPECT_EQ(out.Height(), c.h);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned char b) { return b == 0; })) << c.w << "x" << c.h;
    }
    // A flat page has magnitude 0 everywhere, which must not count as an edge even though it meets
    // both thresholds of 0.
    Geoimage const flat = velmo_test::grey_image(8, 8, [](int, int) { return 90; });
    Geoimage const flat_edges = detect(0, 0, flat);
    EXPECT_TRUE(std::all_of(flat_edges.begin(), flat_edges.end(), [](unsigned char b) { return b == 0; }));
    // The step page has only the magnitudes 0 and 127, so both threshold pairs select the same
    // pixels.
    Geoimage const step = velmo_test::grey_image(8, 8, [](int x, int) { return x < 4 ? 0 : 200; });
    EXPECT_EQ(pixels_of(detect(0, 0, step)), pixels_of(detect(20, 127, step)));
}

TEST(CannyEdgeDetector, AgreesWithADirectPerPixelReading) {
    std::mt19937 rng(7);
    struct Size {
        int w, h;
    } const sizes[] = {{4, 4}, {5, 4}, {4, 6}, {7, 5}, {23, 17}, {40, 31}, {64, 48}};
    for (Size const& size : sizes)
        for (int trial = 0; trial < 9; ++trial) {
            // Smooth blobs, blobs with noise and plain noise: long chains and dense candidates.
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            double const fx = 0.1 + unit(rng) * 0.5, fy = 0.1 + unit(rng) * 0.5, phase = unit(rng) * 6.0;
            // Noise cycles through 0, 8 and 16. With the wave of 100 around 128 the values stay
            // within 12 to 244, so they fit a byte without wrapping; the plain noise of trials 6
            // to 8 spans 0 to 255.
            int const noise = trial % 3 * 8;
            double const wave = trial >= 6 ? 0.0 : 100.0;
            Geoimage const in = velmo_test::grey_image(size.w, size.h, [&](int x, int y) {
                int const jitter = trial >= 6 ? static_cast<int>(rng() % 256) - 128
                                   : noise > 0 ? static_cast<int>(rng() % (2 * noise + 1)) - noise
                                               : 0;
                return static_cast<int>(128 + wave * std::sin(fx * x + phase) * std::cos(fy * y)) + jitter;
            });
            // Trial 8 sets low between 120 and 139. Above 127 only pixels with both gradient
            // components large can pass, since each one is clamped to 127.
            int const low = static_cast<int>(trial == 8 ? 120 + rng() % 20 : rng() % 30);
            // Trials 3 and 7 put high at half of low, so each candidate is strong by itself.
            int const high = trial % 4 == 3 ? low / 2 : low + static_cast<int>(rng() % 60);
            EXPECT_EQ(pixels_of(detect(low, high, in)), ReferenceCanny(in, low, high).run())
                << size.w << "x" << size.h << " trial " << trial << " low " << low << " high " << high;
        }
}

// Page photos whose widths are no multiple of a vector width, with the
// thresholds the corner search picks and a pair above the background.
TEST(CannyEdgeDetector, AgreesWithTheDirectReadingOnPagePhotosOfOddSizes) {
    struct Case {
        int w, h;
    } const sizes[] = {{71, 53}, {130, 97}, {257, 131}};
    for (Case const& size : sizes) {
        Geoimage const photo = velmo_test::make_page_photo(size.w, size.h).photo;
        for (auto thresholds : {std::pair<int, int>{6, 12}, {20, 60}})
            EXPECT_EQ(pixels_of(detect(thresholds.first, thresholds.second, photo)),
                      ReferenceCanny(photo, thresholds.first, thresholds.second).run())
                << size.w << "x" << size.h << " low " << thresholds.first;
    }
}

TEST(CannyEdgeDetector, OutGetsAFreshOwnedMapAndMayBeTheInput) {
    Geoimage const page = velmo_test::grey_image(16, 12, [](int x, int y) { return (x - 8) * (x - 8) + (y - 6) * (y - 6) < 20 ? 220 : 30; });
    Geoimage const expected = detect(20, 60, page);

    // Input and output are one object here, so the detector must finish reading the page before it
    // replaces the pixels.
    Geoimage same(page);
    CannyEdgeDetector::perform_edge_detect(20, 60, same, same);
    EXPECT_EQ(pixels_of(same), pixels_of(expected));

    std::vector<unsigned char> caller(16 * 12, 77);
    // 12 by 16 takes the same 192 bytes as the 16 by 12 page, so the caller's buffer would be
    // large enough; the detector must still leave it untouched and allocate its own.
    Geoimage wrapped(12, 16, Geoimage::GREY, 300, 300, caller.data());
    CannyEdgeDetector::perform_edge_detect(20, 60, page, wrapped);
    EXPECT_TRUE(wrapped.owns_buffer());
    EXPECT_NE(wrapped.obtain_buffer(), caller.data());
    EXPECT_TRUE(std::all_of(caller.begin(), caller.end(), [](unsigned char b) { return b == 77; }));
    EXPECT_EQ(pixels_of(wrapped), pixels_of(expected));

    // A page that only shares out's pixels is read before out lets them go.
    Geoimage owner(page);
    Geoimage alias;
    alias.shallow_copy_from(owner);
    CannyEdgeDetector::perform_edge_detect(20, 60, alias, owner);
    EXPECT_EQ(pixels_of(owner), pixels_of(expected));
}

TEST(CannyEdgeDetector, RefusesPagesThatAreNotGrey) {
    Geoimage out;
    for (Geoimage::ImageType type : {Geoimage::BITONAL, Geoimage::COLOR, Geoimage::BGRA, Geoimage::NONE}) {
        // Built outside the EXPECT_THROW, so only a refusal by the detector satisfies the test,
        // not one by the constructor.
        Geoimage const in(8, 8, type);
        EXPECT_THROW(CannyEdgeDetector::perform_edge_detect(10, 20, in, out), geometric::Geometricexception);
    }
}

namespace {

// Searches a square of side 2 * radius + 1 around the rounded point, cut off at the page borders.
// A point farther outside than radius leaves the loops empty and gives false.
bool edge_near(Geoimage const& edges, double cx, double cy, int radius) {
    int const x0 = static_cast<int>(std::lround(cx)), y0 = static_cast<int>(std::lround(cy));
    for (int y = std::max(y0 - radius, 0); y <= std::min(y0 + radius, edges.Height() - 1); ++y)
        for (int x = std::max(x0 - radius, 0); x <= std::min(x0 + radius, edges.Width() - 1); ++x)
            if (at(edges, x, y) == 255)
                return true;
    return false;
}

}  // namespace

TEST(CannyEdgeDetector, FindsThePageSidesOfAPhotoAndIgnoresTheTexturedBackground) {
    velmo_test::SyntheticPagePara para;
    velmo_test::SyntheticPage const page = velmo_test::make_synthetic_page(para);
    Geoimage const edges = detect(20, 60, page.photo);

    for (int side = 0; side < 4; ++side) {
        velmo_test::Point const a = page.corners[side], b = page.corners[(side + 1) % 4];
        int const samples = 200;
        int found = 0;
        // Leave the corners out: the sides meet there at a sharp angle.
        for (int i = 5; i < samples - 5; ++i) {
            double const t = double(i) / samples;
            found += edge_near(edges, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 2);
        }
        EXPECT_GE(found, 0.9 * (samples - 10)) << "side " << side;
    }

    // The background outside the page is texture whose gradients stay below low.
    int background = 0, background_edges = 0;
    for (int y = 0; y < edges.Height(); ++y)
        for (int x = 0; x < edges.Width(); ++x) {
            velmo_test::Point const p(x, y);
            bool inside = true;
            double nearest = 1e9;
            for (int side = 0; side < 4; ++side) {
                velmo_test::Point const a = page.corners[side], b = page.corners[(side + 1) % 4];
                // The cross product is at least 0 on the inner side of each side when the corners
                // run clockwise on the page, with y pointing down. Other corner orders would turn
                // inside and outside around.
                inside = inside && (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0;
                nearest = std::min(nearest, velmo_test::segment_distance(p, a, b));
            }
            // The band of 3 pixels around the sides is skipped, because edges of the page itself
            // may fall just outside its outline.
            if (inside || nearest <= 3.0)
                continue;
            ++background;
            background_edges += at(edges, x, y) == 255;
        }
    // Without enough background pixels, the count of zero edges below would prove nothing.
    EXPECT_GT(background, 10000);
    EXPECT_EQ(background_edges, 0);
}

// Canny's gradient rows and magnitudes give, in every instruction set this
// processor runs, the values of the plain loops.

namespace {

using geometric::detail::available_instruction_sets;
using geometric::detail::GradientRows;
using geometric::detail::InstructionSet;

// The gradients clamped to 127 give squares of at most 32258, so these 32768 inputs include each
// value the detector can produce.
TEST(CannyGradients, EveryMagnitudeIsTheRoundedRootInEveryInstructionSet) {
    std::vector<std::uint16_t> squares(32768);
    for (int i = 0; i < 32768; ++i)
        squares[i] = static_cast<std::uint16_t>(i);
    for (InstructionSet set : available_instruction_sets()) {
        std::vector<std::uint8_t> roots(32768);
        canny_magnitudes(set, squares.data(), 32768, roots.data());
        for (int i = 0; i < 32768; ++i)
            ASSERT_EQ(roots[i], static_cast<int>(std::lround(std::sqrt(static_cast<double>(i)))))
                << static_cast<int>(set) << " " << i;
    }
}

TEST(CannyGradients, EveryInstructionSetGivesThePlainGradients) {
    for (int width = 4; width <= 80; ++width)
        for (int trial = 0; trial < 4; ++trial) {
            // Full swings between 0 and 255 reach the clamps.
            std::vector<unsigned char> rows[4];
            // In trial 3 the rows hold only 0 and 255, so weighted differences can reach 255,
            // twice the clamp; random bytes alone would seldom get there.
            for (int k = 0; k < 4; ++k) {
                rows[k] = velmo_test::random_bytes(static_cast<std::size_t>(width), 1000u * width + 10u * trial + k);
                if (trial == 3)
                    for (unsigned char& b : rows[k])
                        b = b < 128 ? 0 : 255;
            }
            GradientRows const r{rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data()};
            auto run = [&](InstructionSet set) {
                std::vector<std::int8_t> gx(width, 99), gy(width, 99);
                std::vector<std::uint16_t> squared(width, 9999);
                canny_gradient_row(set, r, width, gx.data(), gy.data(), squared.data());
                return std::make_tuple(gx, gy, squared);
            };
            // Plain runs once per set of rows, and each available set must match all three
            // outputs, fill values included.
            auto const expected = run(InstructionSet::plain);
            for (InstructionSet set : available_instruction_sets())
                ASSERT_EQ(run(set), expected) << static_cast<int>(set) << " width " << width << " trial " << trial;
        }
}

}  // namespace

/*
 * Measures a component against the grey page it came from, in two passes over its pixels.
 * fore_back_neighbor() first yields the mean grey levels of the interior, the whole component and
 * the surrounding background; compression_cost() then takes these means and sums squared
 * deviations from them. Both go through ComponentSurroundings, which checks the images once, and
 * for_each_pixel(), which classifies each pixel as contour or interior. The passes start at the
 * piece they are called on and need strokes that kept their runs.
 */
#include <cstdint>

#include "imaging/detail/Checks.h"
#include "velmo/imaging/components/BinaryConnectedComponent.h"
#include "velmo/imaging/geometry/Geobox.h"
#include "velmo/imaging/image/BinaryImageOperator.h"
#include "velmo/imaging/image/Geoimage.h"

namespace geometric {

namespace {

bool box_inside(Geobox<int> const& box, Geoimage const& image) {
    // Box limits are inclusive, so max_x may be at most Width() - 1. An empty box fits in any
    // image.
    return box.is_empty() ||
           (box.min_x >= 0 && box.min_y >= 0 && box.max_x < image.Width() && box.max_y < image.Height());
}

// An image of the type (else the fact) with its pixels, whatever its size.
void require_image(Geoimage const& image, Geoimage::ImageType type, detail::Fact wrong_type) {
    detail::require(image.obtain_type() == type, wrong_type);
    detail::require(!image.Empty(), detail::Fact::no_pixels);
}

// The bitonal image the component was found in.
void require_holding(Geoimage const& binary, Geobox<int> const& box) {
    require_image(binary, Geoimage::BITONAL, detail::Fact::needs_bitonal);
    detail::require(box_inside(box, binary), detail::Fact::outside_image);
}

void require_like(Geoimage const& image, Geoimage::ImageType type, detail::Fact wrong_type, Geoimage const& binary) {
    require_image(image, type, wrong_type);
    detail::require(image.Width() == binary.Width() && image.Height() == binary.Height(),
                    detail::Fact::layouts_differ);
}

// The three images a component's grey statistics read, checked to share
// the size of the bitonal image the component was found in.
class ComponentSurroundings {
public:
    // All size and type checks happen here, so the accessors below can index rows without testing.
    // Only references are kept: the images must outlive this object. A window of 15 gives a radius
    // of 7.
    ComponentSurroundings(BinaryConnectedComponent const& component, Geoimage const& binary, Geoimage const& mask,
                          Geoimage const& grey, int window)
        : binary_(binary), mask_(mask), grey_(grey), radius_(window / 2) {
        require_holding(binary, component.get_bounding_box());
        require_like(mask, Geoimage::BITONAL, detail::Fact::needs_bitonal, binary);
        require_like(grey, Geoimage::GREY, detail::Fact::needs_grey, binary);
        detail::require(window >= 0, "the window must not be negative");
    }

    int width() const { return binary_.Width(); }
    int height() const { return binary_.Height(); }
    int grey(int x, int y) const { return grey_.get_nth_line(y)[x]; }
    // Uses the bitonal image itself, while background_average() takes its row from the separate
    // mask.
    bool on_contour(int x, int y) const {
        return BinaryImageOperator::in_the_blob_contour(binary_.get_nth_line(y), x, y, height(), width(),
                                                        binary_.byte_width());
    }
    // Mean grey of the background pixels around the pixel, -1 when none.
    int background_average(int x, int y) const {
        return BinaryImageOperator::calculate_background_average(mask_.get_nth_line(y), grey_.get_nth_line(y), x, y,
                                                                 height(), width(), mask_.byte_width(), radius_);
    }

private:
    Geoimage const& binary_;
    Geoimage const& mask_;
    Geoimage const& grey_;
    int radius_;
};

// What the statistics know of one pixel: its grey level and, for a pixel on
// the component's contour, the background average around it (-1 when there
// is none or the pixel is inside).
struct PixelSample {
    int x;
    int y;
    int grey;
    bool contour;
    int background;
};

// Visits the pixels of a piece and the pieces after it: piece by piece, run
// entry by run entry, x increasing.
template <class Visit>
void for_each_pixel(BinaryConnectedComponent const& first, ComponentSurroundings const& images, Visit visit) {
    for (BinaryConnectedComponent const* piece = &first; piece != nullptr; piece = piece->next())
        for (BinaryStroke::RunEntry const& entry : piece->stroke().run_entries()) {
            int const y = entry.row;
            for (int x = entry.run->first; x <= entry.run->last; ++x) {
                bool const contour = images.on_contour(x, y);
                // The window average is computed only for contour pixels; interior ones get -1
                // without that work.
                visit(PixelSample{x, y, images.grey(x, y), contour, contour ? images.background_average(x, y) : -1});
            }
        }
}

// Truncates, so 605 / 4 gives 151. With no samples the result is 0, which cannot be told apart
// from a true mean of 0.
int mean_of(std::int64_t sum, std::int64_t count) { return count > 0 ? static_cast<int>(sum / count) : 0; }

double squared(std::int64_t difference) { return static_cast<double>(difference * difference); }

// Squared difference between the pixel and the integer mean of the
// neighbours that lie in the image; 0 when none does.
class NeighbourMean {
public:
    void add(int value) {
        sum_ += value;
        ++count_;
    }
    // The mean is truncated before the difference is taken: neighbours 100, 101 and 101 average to
    // 100, and a grey of 90 then yields 100.
    double deviation_from(int grey) const { return count_ > 0 ? squared(sum_ / count_ - grey) : 0.0; }

private:
    std::int64_t sum_ = 0;
    std::int64_t count_ = 0;
};

// Adds how far a pixel lies from its neighbours before it (left, up,
// up-left) and then from those after it (right, down, down-right).
void add_neighbour_deviation(ComponentSurroundings const& images, PixelSample const& p, double& cost) {
    NeighbourMean before;
    if (p.x > 0)
        before.add(images.grey(p.x - 1, p.y));
    if (p.y > 0)
        before.add(images.grey(p.x, p.y - 1));
    if (p.x > 0 && p.y > 0)
        before.add(images.grey(p.x - 1, p.y - 1));
    cost += before.deviation_from(p.grey);
    NeighbourMean after;
    bool const right = p.x < images.width() - 1;
    bool const down = p.y < images.height() - 1;
    if (right)
        after.add(images.grey(p.x + 1, p.y));
    if (down)
        after.add(images.grey(p.x, p.y + 1));
    if (right && down)
        after.add(images.grey(p.x + 1, p.y + 1));
    cost += after.deviation_from(p.grey);
}

}  // namespace

// Stops at the first run that check_black_run() accepts; a component without kept runs gives
// false.
bool BinaryConnectedComponent::is_thick_blob(Geoimage const& image) const {
    require_holding(image, get_bounding_box());
    for (BinaryConnectedComponent const* piece = this; piece != nullptr; piece = piece->next())
        for (BinaryStroke::RunEntry const& entry : piece->stroke().run_entries())
            if (BinaryImageOperator::check_black_run(image.get_nth_line(entry.row), entry.run->first,
                                                     entry.run->size()))
                return true;
    return false;
}

void BinaryConnectedComponent::fore_back_neighbor(Geoimage const& binary, Geoimage const& background_mask,
                                                  Geoimage const& grey, int window,
                                                  BlobNeighborForeBack& out) const {
    ComponentSurroundings const images(*this, binary, background_mask, grey, window);
    std::int64_t interior_sum = 0, interior_count = 0;
    std::int64_t whole_sum = 0, whole_count = 0;
    std::int64_t background_sum = 0, background_count = 0;
    for_each_pixel(*this, images, [&](PixelSample const& p) {
        whole_sum += p.grey;
        ++whole_count;
        // A contour pixel adds its grey only to the whole mean. If it has a background average,
        // that average goes into the background mean; if not, it adds to neither of the other two.
        if (!p.contour) {
            interior_sum += p.grey;
            ++interior_count;
        } else if (p.background != -1) {
            background_sum += p.background;
            ++background_count;
        }
    });
    out.interior_mean = mean_of(interior_sum, interior_count);
    out.whole_mean = mean_of(whole_sum, whole_count);
    out.background_mean = mean_of(background_sum, background_count);
}

// The means are expected from fore_back_neighbor() on the same images. neighbor_cost is added to,
// not set, so the caller must initialise it. background_cost is written only when some contour
// pixel has a background average and otherwise keeps the caller's value.
void BinaryConnectedComponent::compression_cost(Geoimage const& binary, Geoimage const& background_mask,
                                                Geoimage const& grey, int window, BlobNeighborForeBack const& means,
                                                BlobNeighborCost& out) const {
    ComponentSurroundings const images(*this, binary, background_mask, grey, window);
    double whole_deviation = 0.0;
    double foreground_deviation = 0.0;
    double background_deviation = 0.0;
    std::int64_t interior_count = 0;
    std::int64_t background_count = 0;
    for_each_pixel(*this, images, [&](PixelSample const& p) {
        whole_deviation += squared(p.grey - static_cast<std::int64_t>(means.whole_mean));
        // Unlike in fore_back_neighbor(), a contour pixel without a background average counts as
        // interior here, so interior_count can be larger than the number of pixels behind
        // interior_mean.
        if (p.contour && p.background != -1) {
            background_deviation += squared(p.background - static_cast<std::int64_t>(means.background_mean));
            ++background_count;
        } else {
            foreground_deviation += squared(p.grey - static_cast<std::int64_t>(means.interior_mean));
            ++interior_count;
        }
        add_neighbour_deviation(images, p, out.neighbor_cost);
    });

    // This counts the whole chain, whereas the sums above start at this piece; the two cover the
    // same pixels only when the call is made on the first piece.
    double const pixels = count_pixel();
    // With more than four samples the mean deviation is scaled up to all pixels: a sum of 50 over
    // 10 samples in a component of 20 pixels costs 100. One to four samples cost half their plain
    // sum, and with none a quarter of the deviation from the whole mean stands in, which also
    // avoids dividing by zero.
    if (interior_count > 4)
        out.foreground_cost = pixels * foreground_deviation / static_cast<double>(interior_count);
    else if (interior_count >= 1)
        out.foreground_cost = foreground_deviation * 0.5;
    else
        out.foreground_cost = whole_deviation * 0.25;
    out.background_count = static_cast<double>(background_count);
    // Scaled in the same way, from contour samples to the full pixel count; the test keeps the
    // divisor from being 0.
    if (background_count >= 1)
        out.background_cost = pixels * background_deviation / out.background_count;
}

}  // namespace geometric
